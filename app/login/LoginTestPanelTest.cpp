#include "app/login/LoginTestPanel.h"

#include <gtest/gtest.h>

#include "app/root/AppTest.h"
#include "appbase/services/AppHooks.h"
#include "engine/popups/PopupScenes.h"
#include "platform/input/Input.h"
#include "platform/runtime/Log.h"
#include "platform/scene/Screen.h"

namespace {

class LoginOverlayTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    Engine::Screen::SetResolution(1000, 800);
    Engine::DebugGui::Install();
    auto& hooks = AppHooks::Current();
    hooks.loginManagerInit = [this](int type) { manager = type; };
    hooks.loginManagerExists = [this] { return manager >= 0; };
    hooks.loginManagerDestroy = [this] {
      manager = -1;
      ++destroyed;
    };
    hooks.loginManagerSignIn = [this](auto onSuccess, auto onFailure) {
      ++signIns;
      if (succeed)
        onSuccess("Mina");
      else
        onFailure(12501, "canceled");
    };
    hooks.loginManagerSignOut = [this] { ++signOuts; };
  }
  void TearDown() override {
    AppHooks::Current() = {};
    AppTest::TearDown();
  }
  // The labels of the buttons drawn in the last pass.
  static std::vector<std::string> Buttons() {
    std::vector<std::string> labels;
    for (const auto& command : Engine::DebugGui::commands())
      if (command.kind == Engine::GuiCommand::Kind::Button) labels.push_back(command.text);
    return labels;
  }
  // Taps the button with that label (GUI y runs down, screen y up).
  void Press(const std::string& label) {
    for (const auto& command : Engine::DebugGui::commands()) {
      if (command.text != label) continue;
      Engine::Vector2 centre{
          command.rect.x + command.rect.width / 2,
          static_cast<float>(Engine::Screen::height()) - (command.rect.y + command.rect.height / 2)};
      Engine::Input::TouchDown(0, centre);
      Engine::Input::TouchUp(0);
      StepFrames(2);
      return;
    }
    ADD_FAILURE() << "no button " << label;
  }

  int manager = -1;
  int destroyed = 0, signIns = 0, signOuts = 0;
  bool succeed = true;
};

TEST_F(LoginOverlayTest, SelectSkipsTheProviderThePlatformLacksAndDropsTheManager) {
  auto* overlay = Engine::GameObject::Create("Overlay")->AddComponent<LoginTest>();
  Step();
  EXPECT_EQ(overlay->platformName, "Google");  // Android
  EXPECT_EQ(Buttons(), (std::vector<std::string>{"Select", "Google Init"}));
  auto select = Engine::DebugGui::commands().front().rect;
  EXPECT_FLOAT_EQ(select.width, 100);
  EXPECT_FLOAT_EQ(select.height, 32);
  EXPECT_FLOAT_EQ(select.y, 800 - 32);
  Press("Google Init");
  EXPECT_EQ(manager, 0);
  Step();
  EXPECT_EQ(Buttons(), (std::vector<std::string>{"Select", "Google SignIn", "Google SignOut"}));
  Press("Select");
  EXPECT_EQ(overlay->platformName, "FaceBook");  // no Apple sign-in on Android
  EXPECT_EQ(destroyed, 1);
  Step();
  EXPECT_EQ(Buttons(), (std::vector<std::string>{"Select", "FaceBook Init"}));
  Press("Select");
  EXPECT_EQ(overlay->platformName, "Google");
  EXPECT_EQ(destroyed, 1);  // nothing to drop
}

TEST_F(LoginOverlayTest, SignInShowsTheNameAndSignOutSignsOut) {
  Engine::GameObject::Create("Overlay")->AddComponent<LoginTest>();
  Step();
  Press("Google Init");
  Step();
  Press("Google SignIn");
  ASSERT_TRUE(StepUntil([] { return MessageBoxPopup::IsShowing(); }));
  EXPECT_EQ(BoxText(), "Name : Mina");
  MessageBoxPopup::ClickYesButton();
  StepFrames(3);
  succeed = false;
  Press("Google SignIn");
  StepFrames(3);
  EXPECT_FALSE(MessageBoxPopup::IsShowing());
  EXPECT_EQ(signIns, 2);
  Press("Google SignOut");
  EXPECT_EQ(signOuts, 1);
}

TEST_F(LoginOverlayTest, RootObjectAddsTheOverlayOnlyWhileTheLoggerIsOn) {
  for (bool logging : {false, true}) {
    SetUp();
    // The root object switches the logger off; a debug build's log manager switches it on.
    if (logging) AppHooks::Current().createLogManager = [] { Engine::Log::SetEnabled(true); };
    AppScenes::Root().useLoginTest = true;
    StartApp(false);
    EXPECT_EQ(App()->GetComponent<LoginTest>() != nullptr, logging) << logging;
  }
  Engine::Log::SetEnabled(false);
}

}  // namespace

#include "app/login/LoginTestPanel.h"

#include <gtest/gtest.h>

#include "accounts/service/LoginManager.h"
#include "app/root/AppTest.h"
#include "engine/popups/PopupScenes.h"
#include "platform/device/Application.h"
#include "platform/device/SignIn.h"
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
    Answer(true);
  }
  void TearDown() override {
    if (Common::LoginManager::Instance()) Common::LoginManager::Destroy();
    AppTest::TearDown();
  }
  // What the platform's Google sign-in answers next.
  static void Answer(bool succeed) {
    Engine::SignInResult result;
    result.outcome = succeed ? Engine::SignInOutcome::Success : Engine::SignInOutcome::Canceled;
    result.user.displayName = "Mina";
    Engine::SignIn::Configure(Engine::SignInProvider::Google, result);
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
  EXPECT_NE(Common::LoginManager::Instance(), nullptr);
  Step();
  EXPECT_EQ(Buttons(), (std::vector<std::string>{"Select", "Google SignIn", "Google SignOut"}));
  Press("Select");
  EXPECT_EQ(overlay->platformName, "FaceBook");  // no Apple sign-in on Android
  EXPECT_EQ(Common::LoginManager::Instance(), nullptr);
  Step();
  EXPECT_EQ(Buttons(), (std::vector<std::string>{"Select", "FaceBook Init"}));
  // There is no Facebook sign-in manager.
  Press("FaceBook Init");
  EXPECT_EQ(Common::LoginManager::Instance(), nullptr);
  Press("Select");
  EXPECT_EQ(overlay->platformName, "Google");
}

TEST_F(LoginOverlayTest, SignInShowsTheNameAndSignOutSignsOut) {
  // The providers answer through the main-thread scheduler, which the running app drives; the
  // overlay sits on the root object, as the root object adds it.
  StartApp(false);
  ASSERT_TRUE(WaitForLogin());
  App()->gameObject()->AddComponent<LoginTest>();
  Step();
  Press("Google Init");
  Step();
  Press("Google SignIn");
  ASSERT_TRUE(StepUntil([] { return MessageBoxPopup::IsShowing(); }));
  EXPECT_EQ(BoxText(), "Name : Mina");
  MessageBoxPopup::ClickYesButton();
  StepFrames(3);
  ASSERT_TRUE(Common::LoginManager::Instance()->IsSignIn());
  Press("Google SignOut");
  EXPECT_FALSE(Common::LoginManager::Instance()->IsSignIn());
  // A refusal shows no box.
  Answer(false);
  Press("Google SignIn");
  StepFrames(3);
  EXPECT_FALSE(MessageBoxPopup::IsShowing());
  EXPECT_FALSE(Common::LoginManager::Instance()->IsSignIn());
  EXPECT_EQ(Engine::SignIn::SignInCount(Engine::SignInProvider::Google), 2);
}

TEST_F(LoginOverlayTest, RootObjectAddsTheOverlayOnlyWhileTheLoggerIsOnOrInTheEditor) {
  struct Case {
    bool useLoginTest, logging, editor, shown;
  } cases[] = {
      {true, false, false, false}, {true, true, false, true},  {true, false, true, true},
      {true, true, true, true},    {false, true, true, false}, {false, false, false, false},
  };
  for (const auto& c : cases) {
    SetUp();
    // The root object switches the logger off; a debug build switches it on again while the root
    // object starts (here: as the learning manager is added).
    if (c.logging)
      AppScenes::Root().makeLearningManager = [](Engine::GameObject* root) {
        Engine::Log::SetEnabled(true);
        return root->AddComponent<LearningManagerBase>();
      };
    Engine::Application::SetIsEditor(c.editor);
    AppScenes::Root().useLoginTest = c.useLoginTest;
    StartApp(false);
    EXPECT_EQ(App()->GetComponent<LoginTest>() != nullptr, c.shown)
        << c.useLoginTest << c.logging << c.editor;
    Engine::Application::SetIsEditor(false);
    Engine::Log::SetEnabled(false);
  }
}

}  // namespace

// The information box, the input box, the Bluetooth prompt, the waiting dots and the back key.
#include <gtest/gtest.h>

#include "engine/popups/BackButtonKeyBinding.h"
#include "engine/popups/BluetoothPopup.h"
#include "engine/popups/InformationBoxPopup.h"
#include "engine/popups/InputPopup.h"
#include "engine/popups/PopupSceneKit.h"
#include "engine/popups/PopupSceneTest.h"
#include "engine/popups/PopupTextAni.h"
#include "engine/state/CommonGlobalStateData.h"

namespace {

using Engine::KeyCode;

class SmallPopupsTest : public PopupTest {};

TEST_F(SmallPopupsTest, InformationBoxShowsItsTextAndExitHidesIt) {
  InformationBoxPopup::ShowMessageBox("network_error");
  Settle();
  ASSERT_TRUE(InformationBoxPopup::IsShowing());
  EXPECT_EQ(TextAt("InformationPopupScene/Panel/MessageText"),
            "Cannot connect to the network.\nPlease check your connection.");
  InformationBoxPopup::ShowMessageBox("STORAGE_FULL");
  EXPECT_FALSE(InformationBoxPopup::IsShowing());
  Settle();
  EXPECT_EQ(TextAt("InformationPopupScene/Panel/MessageText"), "There is not enough storage space.");
  Tap("InformationPopupScene/Panel/ExitButton");
  EXPECT_FALSE(InformationBoxPopup::IsShowing());
  Settle();
  EXPECT_FALSE(Loaded("InformationPopupScene"));
}

TEST_F(SmallPopupsTest, InputBoxYesTellsTheEditionAndNoCallsBack) {
  std::vector<std::string> calls;
  *CommonGlobalStateData::identification = "Ombrans";
  InputPopup::Show([&](bool flag) { calls.push_back(flag ? "yes Ombrans" : "yes"); },
                   [&] { calls.push_back("no"); });
  Settle();
  Tap("InputPopupScene/Panel/YesButton");
  Settle();
  EXPECT_FALSE(Loaded("InputPopupScene"));
  *CommonGlobalStateData::identification = "Songs";
  InputPopup::Show([&](bool flag) { calls.push_back(flag ? "yes Ombrans" : "yes"); },
                   [&] { calls.push_back("no"); });
  Settle();
  Tap("InputPopupScene/Panel/NoButton");
  EXPECT_EQ(calls, (std::vector<std::string>{"yes Ombrans", "no"}));
}

TEST_F(SmallPopupsTest, BluetoothPromptCallsOnLoadThenNo) {
  std::vector<std::string> calls;
  BluetoothPopup::Show([&] { calls.push_back("load"); }, [&] { calls.push_back("no"); });
  Settle();
  EXPECT_EQ(calls, std::vector<std::string>{"load"});
  Tap("BluetoothPopup/Panel/NoButton");
  EXPECT_EQ(calls, (std::vector<std::string>{"load", "no"}));
  Settle();
  EXPECT_FALSE(Loaded("BluetoothPopup"));
}

TEST_F(SmallPopupsTest, WaitingDotsCycleFourStatesEveryFifthOfASecond) {
  auto* label = PopupSceneKit::MakeText("Label", nullptr, {0, 0}, {400, 80}, 30);
  label->gameObject()->SetActive(false);
  auto* dots = label->gameObject()->AddComponent<PopupTextAni>();
  dots->uiTextKey = "LOADING";
  label->gameObject()->SetActive(true);
  std::vector<std::string> seen;
  for (int i = 0; i < 10; ++i) {
    seen.push_back(label->text());
    Step(0.2f);
  }
  // The key's text from the UI text table.
  EXPECT_EQ(seen, (std::vector<std::string>{"Loading", "Loading.", "Loading..", "Loading...", "Loading",
                                            "Loading.", "Loading..", "Loading...", "Loading", "Loading."}));
  dots->SetEnabled(false);
  std::string stopped = label->text();
  StepSeconds(1);
  EXPECT_EQ(label->text(), stopped);
}

TEST_F(SmallPopupsTest, BackKeyClicksOnlyTheLatestBindingOnce) {
  auto* canvas = PopupSceneKit::MakeCanvas("Screen");
  std::vector<std::string> clicks;
  auto makeBinding = [&](const char* name) {
    auto* holder = PopupSceneKit::MakeRect(name, canvas, {0, 0}, {10, 10});
    holder->gameObject()->SetActive(false);
    auto* button = PopupSceneKit::MakeButton(std::string(name) + "Button", holder, {0, 0}, {10, 10});
    button->onClick.AddListener([&clicks, name] { clicks.push_back(name); });
    holder->gameObject()->AddComponent<BackButtonKeyBinding>();
    holder->gameObject()->SetActive(true);
    return holder->gameObject();
  };
  makeBinding("first");
  auto* second = makeBinding("second");
  Press(KeyCode::Escape);
  Press(KeyCode::Escape);
  EXPECT_EQ(clicks, std::vector<std::string>{"second"});
  second->SetActive(false);
  Press(KeyCode::Escape);
  EXPECT_EQ(clicks, (std::vector<std::string>{"second", "first"}));
  second->SetActive(true);
  Press(KeyCode::Escape);
  EXPECT_EQ(clicks, (std::vector<std::string>{"second", "first", "second"}));
}

}  // namespace

// The content-server picker and the Wi-Fi message box.
#include <gtest/gtest.h>

#include "profiles_ui/settings/SettingsPopupsTest.h"

namespace ProfilesUi {

namespace {

namespace Kit = Activities::SceneKit;
using FaultKind = Peers::MessageServerPeer::FaultKind;

// Runs the picker through the installed interface, as its callers do, and checks the order, the
// name in use, and which callback ran for confirm and for cancel.
TEST_F(SettingsPopupsTest, ServerPickerOrdersS3FirstAndConfirmsOrCancels) {
  EXPECT_EQ(CdnPopup::Ordered({"b", "s3", "a"}), (std::vector<std::string>{"s3", "a", "b"}));
  EXPECT_EQ(CdnPopup::Ordered({"z", "c"}), (std::vector<std::string>{"c", "z"}));

  // The expected values show the rule for cancel: the name is emptied in both cancel cases, but
  // with no cancel action the confirm action runs instead, hence 1 confirm and 0 cancels in the
  // third case.
  struct Case {
    const char* name;
    int choose;  // -1: no change
    bool cancel;
    bool cancelAction;
    std::string server;
    int confirms, cancels;
  };
  for (const auto& c : {Case{"confirm untouched", -1, false, false, "s3", 1, 0},
                        Case{"confirm a choice", 2, false, false, "b", 1, 0},
                        Case{"cancel without its action", -1, true, false, "", 1, 0},
                        Case{"cancel with its action", 1, true, true, "", 0, 1}}) {
    SCOPED_TRACE(c.name);
    // A value that no case expects, so a name left untouched would be noticed.
    CommonGlobalStateData::cdnName() = "before";
    int confirms = 0, cancels = 0;
    ASSERT_NE(IContentServerPicker::Current(), nullptr);
    std::function<void()> onCancel;
    if (c.cancelAction) onCancel = [&] { ++cancels; };
    IContentServerPicker::Current()->ShowCdnPopup(
        {"b", "s3", "a"}, [&] { ++confirms; }, onCancel);
    auto* popup = WaitFor<CdnPopup>();
    ASSERT_NE(popup, nullptr);
    Step();
    EXPECT_TRUE(CdnPopup::IsShowing());
    EXPECT_EQ(popup->dropdown->captionText->text(), "s3");
    // The first entry is in use as soon as the popup has started, before any press.
    EXPECT_EQ(CommonGlobalStateData::cdnName(), "s3");
    if (c.choose >= 0) {
      // The index counts in the ordered list, so 2 means "b" although the caller passed "s3" in
      // the middle and "a" last.
      popup->dropdown->SetValue(c.choose);
      EXPECT_EQ(popup->Textbox->text(), (*CdnPopup::dropdownItemList)[c.choose]);
    }
    Press(c.cancel ? popup->CancelButton.Get() : popup->ConfirmButton.Get());
    Settle();
    EXPECT_FALSE(CdnPopup::IsShowing());
    EXPECT_FALSE(Engine::SceneManager::IsSceneLoaded(CdnPopup::sceneName));
    EXPECT_EQ(CommonGlobalStateData::cdnName(), c.server);
    EXPECT_EQ(confirms, c.confirms);
    EXPECT_EQ(cancels, c.cancels);
  }
}

// Both actions of the first picker raise the same counter, so a run of either one would show up as
// first being other than 0.
TEST_F(SettingsPopupsTest, ASecondPickerReplacesTheFirstWithoutRunningItsActions) {
  int first = 0, second = 0;
  CdnPopup::ShowMessageBox(
      {"x"}, [&] { ++first; }, [&] { ++first; });
  ASSERT_NE(WaitFor<CdnPopup>(), nullptr);
  Step();
  CdnPopup::ShowMessageBox(
      {"y", "s3"}, [&] { ++second; }, nullptr);
  Settle();
  // Read from the static instance on purpose: after settling, it must still point to the second
  // picker although the first has been unloaded meanwhile.
  auto* popup = CdnPopup::instance->Get();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->dropdown->captionText->text(), "s3");
  Press(popup->ConfirmButton.Get());
  Settle();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(CommonGlobalStateData::cdnName(), "s3");
}

// ---- Wi-Fi message box ----

TEST_F(SettingsPopupsTest, WifiBoxShowsItsTextAndRunsTheButtonsActionAfterHiding) {
  struct Case {
    const char* name;
    bool text;    // the video player's form with its own text
    bool option;  // the option button, else close
  };
  for (const auto& c : {Case{"question, options", false, true}, Case{"question, close", false, false},
                        Case{"video text, options", true, true}}) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> ran;
    // Starts as true so that an action that never ran fails the check as well.
    bool loadedWhenRun = true;
    // The label is captured by value because the parameter is gone by the time the button is
    // pressed; the locals captured by reference live until the end of this pass.
    auto record = [&](const char* what) {
      return [&, what] {
        ran.push_back(what);
        loadedWhenRun = Engine::FindObjectOfType<WifiMessageBoxPopup>() != nullptr &&
                        Engine::FindObjectOfType<WifiMessageBoxPopup>()->gameObject()->activeInHierarchy();
      };
    };
    if (c.text)
      VeskMedia::VideoController::ShowWifiPopup()(Text("COMMON_POPUP_STREAMING_CELLULAR"), record("option"),
                                                  record("close"));
    else
      IWifiPopup::Current()->Show(record("option"), record("close"));
    auto* box = WaitFor<WifiMessageBoxPopup>();
    ASSERT_NE(box, nullptr);
    Step();
    EXPECT_EQ(box->title->text(), c.text ? Text("COMMON_POPUP_STREAMING_CELLULAR") : Text("NOUSEWIFI"));
    // The popup keeps no reference to its buttons, so they are found by path. Renaming an object
    // in BuildScene breaks this lookup.
    Press(Engine::GameObject::Find(c.option ? "WifiMessageBoxPopup/Panel/OptionButton"
                                            : "WifiMessageBoxPopup/Panel/CloseButton")
              ->GetComponent<Engine::Button>());
    Settle();
    EXPECT_EQ(ran, std::vector<std::string>{c.option ? "option" : "close"});
    // Confirms that the box was already hidden at the moment its action ran.
    EXPECT_FALSE(loadedWhenRun);
    EXPECT_FALSE(Engine::SceneManager::IsSceneLoaded(WifiMessageBoxPopup::sceneName));
  }
}

}  // namespace

}  // namespace ProfilesUi

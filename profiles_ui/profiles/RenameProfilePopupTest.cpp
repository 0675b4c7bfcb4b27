// The rename popup of the synchronisation: its live check, OK and cancel, and the routine.
#include <gtest/gtest.h>

#include "engine/popups/LoadingPopup.h"
#include "profiles_ui/profiles/ProfileScreensTest.h"
#include "profiles_ui/profiles/RenameProfilePopup.h"

namespace ProfilesUi {

namespace {

// An empty component: it exists because StartRoutine is called on a component, and the routine
// test needs one in the scene.
class RoutineHost : public Engine::MonoBehaviour {};

class RenameProfilePopupTest : public ProfileScreensTest {
 protected:
  // The popup is not there at once after Show, so this steps frames until it is found. The outcome
  // of the wait is not checked: a popup that never appears comes back as null, which the tests
  // assert on before using it.
  RenameProfilePopup* Popup() {
    StepUntil([] { return Engine::FindObjectOfType<RenameProfilePopup>() != nullptr; });
    return Engine::FindObjectOfType<RenameProfilePopup>();
  }
};

TEST_F(RenameProfilePopupTest, TheNameIsCheckedAsItIsTyped) {
  DeviceChild("Amy");
  struct Case {
    const char* text;
    const char* key;
  };
  // With "Amy" stored, "Amy" clashes while "amy" is free, so the comparison is case-sensitive. A
  // space counts as a special character; Hangul letters and digits pass.
  for (auto [text, key] : {Case{"", "NAME_EMPTY"}, Case{"Amy Lee", "CHECK_SPECIAL_CHAR_PROFILE"},
                           Case{"Amy!", "CHECK_SPECIAL_CHAR_PROFILE"},
                           Case{"Amy", "CHECK_DUPLICATED_PROFILE"}, Case{"amy", "CHECK_AVAILABLE_PROFILE"},
                           Case{"민지", "CHECK_AVAILABLE_PROFILE"}, Case{"Ben2", "CHECK_AVAILABLE_PROFILE"}})
    EXPECT_STREQ(RenameProfilePopup::CheckName(text), key) << text;
}

TEST_F(RenameProfilePopupTest, OkIsAvailableOnlyAfterAnEditThatPassesAndHandsTheNameOn) {
  Engine::LogCapture log;
  DeviceChild("Amy");
  // A start value that is neither a typed name nor an empty answer, so an OK that hands nothing on
  // shows up.
  std::string heard = "-";
  RenameProfilePopup::Show(
      "Amy", [&](const std::string& name) { heard = name; }, [] {});
  auto* popup = Popup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->prevNameText->text(), "Amy");
  EXPECT_EQ(popup->resultText->text(), "");
  EXPECT_FALSE(popup->okButton->interactable());
  // Setting the text raises the live check, just as typing does. The old name still belongs to a
  // stored profile, so OK stays off.
  popup->inputField->SetText("Amy");
  EXPECT_FALSE(popup->okButton->interactable());
  EXPECT_EQ(popup->resultText->text(), Text("CHECK_DUPLICATED_PROFILE"));
  // 26 letters go in and the first 20, "a" to "t", remain, which is inputCharLimit; the counter
  // shows the cut length.
  popup->inputField->SetText("abcdefghijklmnopqrstuvwxyz");
  EXPECT_EQ(popup->inputField->text(), "abcdefghijklmnopqrst");
  EXPECT_EQ(popup->inputLengthText->text(), "20/20");
  popup->inputField->SetText("Amelia");
  EXPECT_TRUE(popup->okButton->interactable());
  ActivityTest::Tap(ActivityTest::At(popup->okButton->gameObject()));
  // Read without stepping a frame: the tap itself must deliver the name. Only the popup's removal
  // gets time, in Settle.
  EXPECT_EQ(heard, "Amelia");
  Settle();
  EXPECT_EQ(Engine::FindObjectOfType<RenameProfilePopup>(), nullptr);
  EXPECT_FALSE(log.Contains("Amelia"));
}

TEST_F(RenameProfilePopupTest, TheRoutineAnswersEmptyAfterACancelWithTheLoadingPopupBackUp) {
  DeviceChild("Amy");
  auto* host = Engine::GameObject::Create("Host")->AddComponent<RoutineHost>();
  // Optional, so that "no answer yet" differs from the empty answer that a cancel gives.
  std::optional<std::string> heard;
  bool loadingAsked = false;
  std::function<void(const std::string&)> completion = [&](const std::string& name) {
    heard = name;
    // The loading popup was asked for again before the answer (it loads in the next frames).
    loadingAsked = Engine::SceneManager::GetSceneByName(LoadingPopup::sceneName).isLoaded() ||
                   !LoadingPopup::IsUnloaded();
  };
  host->StartRoutine(RenameProfilePopup::Show("Amy", completion));
  auto* popup = Popup();
  ASSERT_NE(popup, nullptr);
  // A name that could be accepted is typed first, so the empty answer proves that cancel drops it.
  popup->inputField->SetText("Zoe");
  ActivityTest::Tap(ActivityTest::At(popup->cancelButton->gameObject()));
  ASSERT_TRUE(StepUntil([&] { return heard.has_value(); }));
  EXPECT_EQ(*heard, "");
  EXPECT_TRUE(
      loadingAsked ||
      StepUntil([] { return Engine::SceneManager::GetSceneByName(LoadingPopup::sceneName).isLoaded(); }, 2));
  // The routine leaves the loading popup up or on its way, so it is hidden here and not left
  // standing after the test.
  LoadingPopup::Hide();
  Settle();
}

}  // namespace

}  // namespace ProfilesUi

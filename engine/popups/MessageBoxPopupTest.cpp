/*
 * Checks the message box from the outside: what it displays, how taps and keys answer it, and how
 * boxes shown over each other come back. A test shows a box, settles so that the scene loads and
 * the box fills itself, then answers it and settles again so that the old scene goes and any older
 * box returns. Counters and call lists held by the test record which callbacks ran. The last test
 * puts other screens around the box to see who receives the tap.
 */
#include "engine/popups/MessageBoxPopup.h"

#include <gtest/gtest.h>

#include "engine/popups/LoadingPopup.h"
#include "engine/popups/PopupSceneKit.h"
#include "engine/popups/PopupSceneTest.h"

namespace {

using Engine::KeyCode;

class MessageBoxPopupTest : public PopupTest {};

// Full paths are needed because both groups hold a button called YesButton.
constexpr const char* kTwoYes = "MessagePopupScene/Panel/TwoButtonGroup/YesButton";
constexpr const char* kTwoNo = "MessagePopupScene/Panel/TwoButtonGroup/NoButton";
constexpr const char* kOneYes = "MessagePopupScene/Panel/OneButtonGroup/YesButton";

TEST_F(MessageBoxPopupTest, ShowsTheTextAndTheRightButtonGroup) {
  MessageBoxPopup::ShowMessageBox(
      "Delete the picture?", [] {}, [] {});
  // The show has only asked for the scene; the instance pointer is set when the box starts, which
  // takes the Settle below.
  EXPECT_FALSE(MessageBoxPopup::IsShowing());
  Settle();
  ASSERT_TRUE(MessageBoxPopup::IsShowing());
  EXPECT_TRUE(MessageBoxPopup::IsNoButtonExist());
  EXPECT_EQ(TextAt("MessagePopupScene/Panel/MessageText"), "Delete the picture?");
  EXPECT_NE(Object(kTwoYes), nullptr);
  EXPECT_EQ(Object(kOneYes), nullptr);  // the one-button group is inactive
  EXPECT_EQ((*MessageBoxPopup::instance)->messageText->alignment, Engine::TextAnchor::MiddleLeft);
}

TEST_F(MessageBoxPopupTest, PanelGrowsByWholeLinesOfBytes) {
  struct Case {
    std::string text;
    int addedHeight;
  };
  // 75 bytes at 30 bytes per line and font size 40 add 80; Korean counts three bytes a syllable.
  for (const auto& [text, added] :
       {Case{std::string(75, 'a'), 80}, Case{std::string(29, 'a'), 0}, Case{"가나다라마바사아자차", 40}}) {
    MessageBoxPopup::ShowMessageBox(text, [] {});
    Settle();
    ASSERT_TRUE(MessageBoxPopup::IsShowing());
    // The Korean text has ten syllables, 30 bytes in UTF-8, so 30 / 30 gives one line and 40 more
    // height; counted as ten characters it would add nothing. 29 bytes stay below one line and
    // leave the panel at 360.
    EXPECT_EQ((*MessageBoxPopup::instance)->panel->sizeDelta().y, 360 + added) << text;
    // Answered so that the next case starts from a fresh panel; a box left up would be put aside
    // and return later.
    MessageBoxPopup::ClickYesButton();
    Settle();
  }
}

TEST_F(MessageBoxPopupTest, ButtonsHideTheBoxThenCallTheirCallback) {
  std::vector<std::string> calls;
  MessageBoxPopup::ShowMessageBox(
      "Retry?", [&] { calls.push_back(Loaded("MessagePopupScene") ? "yes, scene up" : "yes"); },
      [&] { calls.push_back("no"); });
  Settle();
  Tap(kTwoNo);
  EXPECT_EQ(calls, std::vector<std::string>{"no"});
  // Hide clears the instance pointer at once, so this holds before the scene has gone; the scene
  // itself is checked after settling.
  EXPECT_FALSE(MessageBoxPopup::IsShowing());
  Settle();
  EXPECT_FALSE(Loaded("MessagePopupScene"));

  MessageBoxPopup::ShowMessageBox("Saved.", [&] { calls.push_back("ok"); });
  Settle();
  // The one-button show resets the flag that the question before it had set to true.
  EXPECT_FALSE(MessageBoxPopup::IsNoButtonExist());
  Tap(kOneYes);
  EXPECT_EQ(calls, (std::vector<std::string>{"no", "ok"}));
}

TEST_F(MessageBoxPopupTest, KeysPressYesAndEscapePressesNoOnlyOnTwoButtonBoxes) {
  // Each key gets a new box, and settling after the press lets the old scene go before the next
  // show.
  for (KeyCode key : {KeyCode::Space, KeyCode::Return, KeyCode::KeypadEnter}) {
    int yes = 0;
    MessageBoxPopup::ShowMessageBox("One", [&] { ++yes; });
    Settle();
    Press(key);
    EXPECT_EQ(yes, 1) << Engine::EnumName(key);
    Settle();
  }
  int yes = 0;
  MessageBoxPopup::ShowMessageBox("One", [&] { ++yes; });
  Settle();
  Press(KeyCode::Escape);
  // Escape reaches ClickNoButton, which does nothing for a one-button box, so the box stays up
  // unanswered.
  EXPECT_TRUE(MessageBoxPopup::IsShowing());
  EXPECT_EQ(yes, 0);
  // A direct call passes through the same check as the key.
  MessageBoxPopup::ClickNoButton();
  EXPECT_TRUE(MessageBoxPopup::IsShowing());
  MessageBoxPopup::ClickYesButton();
  EXPECT_EQ(yes, 1);
  Settle();

  int no = 0;
  MessageBoxPopup::ShowMessageBox(
      "Two", [&] { ++yes; }, [&] { ++no; });
  Settle();
  Press(KeyCode::Escape);
  EXPECT_EQ(no, 1);
  EXPECT_FALSE(MessageBoxPopup::IsShowing());
}

// A box shown over another one is answered first; the older box then comes back with its own
// text and callbacks, so the flow that waits on it goes on.
TEST_F(MessageBoxPopupTest, ABoxShownOverAnotherPutsItAsideUntilAnswered) {
  std::vector<std::string> calls;
  MessageBoxPopup::ShowMessageBox(
      "Download failed. Retry?", [&] { calls.push_back("retry"); }, [&] { calls.push_back("give up"); });
  Settle();
  MessageBoxPopup::ShowMessageBox("No network.", [&] { calls.push_back("network ok"); });
  Settle();
  EXPECT_EQ(TextAt("MessagePopupScene/Panel/MessageText"), "No network.");
  // The scene name is listed once: the first box's scene has been unloaded, not merely covered,
  // and only its stored request remains.
  EXPECT_EQ(Engine::SceneManager::LoadedSceneNames(),
            (std::vector<std::string>{"Base", "MessagePopupScene"}));
  EXPECT_EQ(MessageBoxPopup::HeldBoxCount(), 1);
  EXPECT_TRUE(calls.empty());

  Press(KeyCode::Escape);  // one-button box on top: the back key does nothing
  EXPECT_TRUE(calls.empty());
  Tap(kOneYes);
  EXPECT_EQ(calls, std::vector<std::string>{"network ok"});
  // Answering the top box has started a new load for the older one, so its text can be read only
  // after settling.
  Settle();
  ASSERT_TRUE(MessageBoxPopup::IsShowing());
  EXPECT_EQ(TextAt("MessagePopupScene/Panel/MessageText"), "Download failed. Retry?");
  // The flag was false for the box on top; showing the stored request again sets it back to true.
  EXPECT_TRUE(MessageBoxPopup::IsNoButtonExist());
  Tap(kTwoYes);
  EXPECT_EQ(calls, (std::vector<std::string>{"network ok", "retry"}));
  Settle();
  EXPECT_FALSE(Loaded("MessagePopupScene"));
  EXPECT_EQ(MessageBoxPopup::HeldBoxCount(), 0);
}

TEST_F(MessageBoxPopupTest, BoxesShownBeforeTheSceneStartsAreNotLost) {
  std::vector<std::string> calls;
  MessageBoxPopup::ShowMessageBox("first", [&] { calls.push_back("first"); });
  // Arrives while the first load is pending: the first request moves from the waiting fields to
  // the held list, and the load already under way shows the second.
  MessageBoxPopup::ShowMessageBox("second", [&] { calls.push_back("second"); });
  Settle();
  EXPECT_EQ(Engine::SceneManager::LoadedSceneNames(),
            (std::vector<std::string>{"Base", "MessagePopupScene"}));
  EXPECT_EQ(TextAt("MessagePopupScene/Panel/MessageText"), "second");
  MessageBoxPopup::ClickYesButton();
  Settle();
  EXPECT_EQ(TextAt("MessagePopupScene/Panel/MessageText"), "first");
  MessageBoxPopup::ClickYesButton();
  EXPECT_EQ(calls, (std::vector<std::string>{"second", "first"}));
}

TEST_F(MessageBoxPopupTest, ACallbackThatShowsABoxKeepsTheOlderOneAside) {
  std::vector<std::string> calls;
  MessageBoxPopup::ShowMessageBox("outer", [&] { calls.push_back("outer"); });
  Settle();
  MessageBoxPopup::ShowMessageBox("inner", [&] {
    calls.push_back("inner");
    // Runs inside Close, after the inner box is hidden. The load it starts is pending when Close
    // looks at the held list, so the outer box stays aside until the follow-up is answered.
    MessageBoxPopup::ShowMessageBox("follow-up", [&] { calls.push_back("follow-up"); });
  });
  Settle();
  MessageBoxPopup::ClickYesButton();
  Settle();
  EXPECT_EQ(TextAt("MessagePopupScene/Panel/MessageText"), "follow-up");
  MessageBoxPopup::ClickYesButton();
  Settle();
  EXPECT_EQ(TextAt("MessagePopupScene/Panel/MessageText"), "outer");
  MessageBoxPopup::ClickYesButton();
  EXPECT_EQ(calls, (std::vector<std::string>{"inner", "follow-up", "outer"}));
}

// A box takes its own taps over whatever else is up: an overlay loaded after it, or another popup
// screen at the popups' order loaded before or after it.
TEST_F(MessageBoxPopupTest, ABoxTakesItsTapsOverOverlaysAndPopupScreensLoadedAroundIt) {
  Engine::SceneManager::RegisterScene("OtherPopupScene", [](Engine::Scene) {
    auto* root = PopupSceneKit::MakeCanvas("OtherPopupScene");
    // Centred on the same spot as the box's OK button and much larger, so a tap the box does not
    // take would land here and fail the test.
    PopupSceneKit::MakeButton("Beneath", root, {0, -120}, {1600, 600}, "Beneath")->onClick.AddListener([] {
      FAIL() << "the tap fell through the box";
    });
  });
  // The first function runs ahead of the box and the second once it is up, so one test body covers
  // both load orders.
  struct Case {
    const char* what;
    std::function<void()> before, after;
  };
  for (const auto& [what, before, after] : std::vector<Case>{
           {"an overlay loaded after the box", [] {}, [] { LoadingPopup::Show(nullptr); }},
           {"a popup screen loaded before the box",
            [] { Engine::SceneManager::LoadSceneAsync("OtherPopupScene", Engine::LoadSceneMode::Additive); },
            [] {}},
           {"a popup screen loaded after the box", [] {},
            [] { Engine::SceneManager::LoadSceneAsync("OtherPopupScene", Engine::LoadSceneMode::Additive); }},
       }) {
    before();
    Settle();
    int yes = 0;
    MessageBoxPopup::ShowMessageBox("The download stopped.", [&] { ++yes; });
    Settle();
    after();
    // The other screen has to be up before the tap, or nothing would compete with the box for it.
    Settle();
    Tap(kOneYes);
    EXPECT_EQ(yes, 1) << what;
    // Cleans up whichever case ran: Hide does nothing without an overlay, and the other scene is
    // checked first because only two of the cases load it.
    LoadingPopup::Hide();
    if (Loaded("OtherPopupScene")) Engine::SceneManager::UnloadSceneAsync("OtherPopupScene");
    Settle();
  }
}

}  // namespace

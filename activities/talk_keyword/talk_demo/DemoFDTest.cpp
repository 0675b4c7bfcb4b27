/*
 * Drives the talk-demo scene from launch to outro in simulated time, tapping windows as a child
 * would and checking the manager's state against what was reported. The fixture registers the
 * scenes, sounds, pictures and one lesson page; Load then writes a content row and Open launches
 * the page on it, so Load has to come first. The wait helpers step frames until the manager is
 * ready for a tap or a question, because a tap made while something plays is ignored. Spoken
 * lines, shown texts, data records and closes gather in the shared events, and most tests compare
 * those with the windows and indexes of the section in play.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/common/VolumePromptTest.h"
#include "activities/talk_keyword/talk_demo/DemoFDManager.h"
#include "activities/talk_keyword/talk_demo/DemoFDScene.h"
#include "appbase/state/GlobalStateData.h"
#include "engine/popups/MessageBoxPopup.h"
#include "lessons/LessonTablesTest.h"
#include "lessons/state/LessonRoot.h"
#include "lessons/state/LessonSession.h"
#include "masterdata/talk/TalkContentTables.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/WorldTest.h"
#include "platform/ui/Image.h"
#include "tests/peers/TestInstall.h"

using Lessons::LessonRoot;

namespace TalkDemo {
namespace {

using ActivityTest::Row;
using ActivityTest::StepUntil;
using Manager = DemoFDManager;
// Ties three things together: the row that Load writes, the page p70, and the picture folder
// "t01_demo_10001" spelled out in the fixture. Change one and the others must follow.
constexpr int kKey = 10001;
constexpr const char* kFolder = "Sounds_talk_demo/";
// Nine words, so Joined and SampleRow take at most 9; a larger count would index past the end.
const std::vector<std::string> kWords = {"cat", "dog", "hen", "pig", "cow", "fox", "bee", "ant", "owl"};

// Builds a semicolon list of the first n words with no leading separator: n = 3 and "k_" give
// "k_cat;k_dog;k_hen".
std::string Joined(size_t n, const std::string& prefix) {
  std::string out;
  for (size_t i = 0; i < n; ++i) out += (i ? ";" : "") + prefix + kWords[i];
  return out;
}

// A row the manager accepts: the three keyword columns have n entries each, with five effect
// sounds and two guidance texts and sounds. The refusal test breaks these counts one at a time.
Row SampleRow(size_t n = 3) {
  return {{"keywordImage", Joined(n, "")},
          {"keywordText", Joined(n, "")},
          {"keywordAudio", Joined(n, "k_")},
          {"bgm", "bgm"},
          {"sound_effect", "s_wipe;s_right;s_wrong;s_down;s_up"},
          {"guidance_sentence", "Tap the dirty windows.;Tap the word you hear."},
          {"guidance_audio", "g_ck;g_fd"},
          {"intro_sentence", "Let's clean the windows!"},
          {"intro_sentence_audio", "intro"},
          {"outro_sentence", "Well done!"},
          {"outro_sentence_audio", "outro"}};
}

class DemoFDTest : public Engine::TestWorld {
 protected:
  DemoFDTest() {
    ActivityTest::PrepareScenes(RegisterScene);
    ActivityTest::RegisterMessageBox();
    // At 0.4 seconds each, the voices end well inside the time limits of the waits below.
    for (const char* name : {"intro", "g_ck", "g_fd", "s_wipe", "s_right", "s_wrong", "s_down", "s_up"})
      ActivityTest::Voice(kFolder + std::string(name), 0.4f);
    // Only these words get a sound and a picture, so a name such as "nothing" in a row finds
    // neither.
    for (const auto& w : kWords) {
      ActivityTest::Voice(kFolder + ("k_" + w), 0.4f);
      Engine::Resources::Register("t01_demo_10001/t01_dm_d01_btn_" + w,
                                  Engine::Sprite::FromTexture(Engine::Texture2D::Create(8, 8)));
    }
    ActivityTest::Voice(kFolder + std::string("bgm"), 5.0f);
    ActivityTest::RecordInto(events);
    LessonTables::Load(LessonTables::Lesson("vaz_talk_a") +
                       LessonTables::Page("p70", "vaz_talk_a", 1, "talk_demo", 70, kKey));
    ActivityTest::LoadLaunchedScenes();
    // The hook ignores which action it is given, so an entry in calls says only that a scene
    // change was about to happen.
    LessonRoot::Current().beforeSceneChange = [this](LessonRoot::Action) { calls.push_back("back"); };
  }

  // May be called again within a test: the same key is written anew and the next Open plays the
  // new row.
  void Load(const Row& row = SampleRow()) {
    ASSERT_TRUE(ActivityTest::LoadRow<Orvane::MasterTableTalkDemo>(install.Folder().Path() + "/master.db",
                                                                   "talk_demo", {kKey}, row, 1));
  }
  // The tutorial flag and the random seed are set before the page opens, so draws from
  // Engine::Random repeat from run to run. The volume prompt is answered only for an accepted row.
  // A failed ASSERT here leaves this helper, not the test that called it.
  void Open(bool firstPlay = false) {
    Lessons::LessonSession::SetTutorial(firstPlay);
    Engine::Random::InitState(3);
    ActivityTest::OpenPage("p70");
    ASSERT_NE(M(), nullptr);
    if (!M()->refused()) {
      ASSERT_TRUE(ActivityTest::AnswerVolumePrompt());
    }
  }
  void OpenAndPlay(bool firstPlay = false) {
    Open(firstPlay);
    ASSERT_FALSE(M()->refused());
    ASSERT_TRUE(WaitForTaps());
  }

  static Manager* M() { return Manager::Instance(); }
  // Steps until a window can be tapped, or returns false after the given seconds.
  static bool WaitForTaps(float seconds = 20) {
    return StepUntil(
        [] {
          // The empty check must stay ahead of front(). The first window's raycast flag stands for
          // the whole set.
          return M()->introEnded() && !M()->isPlaying && !M()->isAffordance && !M()->windows.empty() &&
                 M()->windows.front()->MyCollider()->raycastTarget;
        },
        seconds);
  }
  static void TapWindow(DemoFDWindow* window) { ActivityTest::Tap(ActivityTest::At(window->gameObject())); }
  // Finds the asked window by its keyword index, not by its place in the list. Null when no window
  // of the current section has that index, which WaitForQuestion uses as "not asked yet".
  static DemoFDWindow* Asked() {
    for (auto* w : M()->SectionWindows(M()->sectionIndex))
      if (w->Index() == M()->gameIndex) return w;
    return nullptr;
  }
  // Null in a section of one window, so callers need at least two.
  static DemoFDWindow* NotAsked() {
    for (auto* w : M()->SectionWindows(M()->sectionIndex))
      if (w->Index() != M()->gameIndex) return w;
    return nullptr;
  }
  // Quoted in SectionWindows order; the records' randomInfo is compared with this text, so the
  // order counts as well as the words.
  static std::string SectionWords() {
    std::vector<std::string> words;
    for (auto* w : M()->SectionWindows(M()->sectionIndex)) words.push_back(w->keyword);
    return ActivityTest::Quoted(words);
  }
  // Each window of the section wiped open.
  static void CleanSection() {
    // A window that is already clean is tapped too: it just says its word again, and the wait ends
    // when that is over.
    for (auto* w : M()->SectionWindows(M()->sectionIndex)) {
      ASSERT_TRUE(WaitForTaps());
      TapWindow(w);
      ASSERT_TRUE(StepUntil([w] { return w->IsClean() && !M()->isPlaying; }, 10));
    }
  }
  static bool WaitForQuestion() {
    return StepUntil(
        [] { return M()->isFollowDirection && !M()->isPlaying && !M()->isAffordance && Asked(); }, 15);
  }

  Peers::TestInstall install;
  ActivityTest::Events events;
  std::vector<std::string> calls;
};

TEST_F(DemoFDTest, WindowsAreWipedOpenThenEachWordIsFoundToTheOutro) {
  Load();
  OpenAndPlay();
  ASSERT_EQ(M()->windows.size(), 3u);
  // Three words fit in the first section, so the second has no windows and stays hidden.
  EXPECT_EQ(M()->sectionWindowCount, (std::vector<int>{3, 0}));
  EXPECT_FALSE(M()->WindowsSection[1]->gameObject()->activeSelf());
  // The audio log holds the spoken text, not the clip's name: this sentence rather than "g_ck",
  // and below "cat" rather than "k_cat".
  EXPECT_EQ(events.audio.back(), "Tap the dirty windows.");
  std::string words = SectionWords();
  DemoFDWindow* first = M()->windows[0].Get();
  TapWindow(first);
  ASSERT_TRUE(StepUntil([first] { return first->IsClean() && !M()->isPlaying; }, 10));
  ASSERT_EQ(events.records.size(), 1u);
  EXPECT_EQ(events.records[0], "{\"subActivityType\":\"Check Keyword\",\"randomInfo\":[" + words +
                                   "],\"interactedWord\":\"" + first->keyword + "\"}");
  EXPECT_TRUE(ActivityTest::Has(events.texts, first->keyword));
  EXPECT_EQ(events.audio.back(), first->keyword);
  EXPECT_TRUE(first->keywordText->gameObject()->activeSelf());
  EXPECT_EQ(M()->touchCount, 1);
  // A clean window says its word again but does not count.
  TapWindow(first);
  ASSERT_TRUE(StepUntil([] { return !M()->isPlaying; }, 5));
  EXPECT_EQ(events.records.size(), 2u);
  EXPECT_EQ(M()->touchCount, 1);
  CleanSection();

  // Follow directions: every word once, in random order.
  std::vector<std::string> asked;
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(WaitForQuestion()) << i;
    // Kept before the tap, since the manager may move on to another question afterwards.
    DemoFDWindow* right = Asked();
    asked.push_back(right->keyword);
    EXPECT_EQ(events.audio.back(), right->keyword);
    size_t before = events.records.size();
    TapWindow(right);
    // The record is already there when the tap returns, before the praise has played out.
    ASSERT_EQ(events.records.size(), before + 1);
    EXPECT_EQ(events.records.back(), "{\"subActivityType\":\"Follow Directions\",\"randomInfo\":[" + words +
                                         "],\"question\":\"" + right->keyword + "\",\"interactedWord\":\"" +
                                         right->keyword + "\",\"isCorrect\":true}");
  }
  // The order asked is random, so the words are sorted first; equality then proves that each was
  // asked exactly once.
  std::sort(asked.begin(), asked.end());
  EXPECT_EQ(asked, (std::vector<std::string>{"cat", "dog", "hen"}));
  ASSERT_TRUE(StepUntil([] { return M()->finished(); }, 10));
  EXPECT_FALSE(M()->backButton->gameObject()->activeSelf());
}

// Before a window is wiped its sill shows a sponge in bubbles, drawn where its word will be: the
// child sees windows to wipe, not blank plates. Wiped, the sill shows the word instead.
TEST_F(DemoFDTest, ADirtyWindowsSillShowsASpongeUntilItsWordComes) {
  Load();
  OpenAndPlay();
  for (auto& window : M()->windows) {
    auto* sponge = window->transform()->Find("SillCue/SillSponge");
    ASSERT_NE(sponge, nullptr);
    EXPECT_TRUE(sponge->gameObject()->activeInHierarchy());
    // Being active is not enough: the sponge must really put pixels on the sill.
    EXPECT_GT(ActivityTest::InkedPixels(sponge->GetComponent<Engine::Image>()), 100);
    EXPECT_FALSE(window->keywordText->gameObject()->activeSelf());
  }
  DemoFDWindow* first = M()->windows[0].Get();
  TapWindow(first);
  ASSERT_TRUE(StepUntil([first] { return first->IsClean() && !M()->isPlaying; }, 10));
  EXPECT_FALSE(first->transform()->Find("SillCue/SillSponge")->gameObject()->activeSelf());
  EXPECT_TRUE(first->keywordText->gameObject()->activeSelf());
  // The untouched neighbour keeps its sponge, so the cue follows its own window and not the phase.
  EXPECT_TRUE(M()->windows[1]->transform()->Find("SillCue/SillSponge")->gameObject()->activeSelf());
}

TEST_F(DemoFDTest, AWrongTapKeepsTheWordAndATapDuringAnotherIsIgnored) {
  Load();
  OpenAndPlay();
  DemoFDWindow* a = M()->windows[0].Get();
  DemoFDWindow* b = M()->windows[1].Get();
  TapWindow(a);
  // Sent while the first window is still being wiped. It must leave no record and no clean window,
  // and must not be queued for later.
  TapWindow(b);
  ASSERT_TRUE(StepUntil([] { return !M()->isPlaying; }, 10));
  EXPECT_TRUE(a->IsClean());
  EXPECT_FALSE(b->IsClean());
  EXPECT_EQ(events.records.size(), 1u);
  CleanSection();
  ASSERT_TRUE(WaitForQuestion());
  int asked = M()->gameIndex;
  DemoFDWindow* wrong = NotAsked();
  size_t before = events.records.size();
  TapWindow(wrong);
  ASSERT_EQ(events.records.size(), before + 1);
  EXPECT_NE(events.records.back().find("\"interactedWord\":\"" + wrong->keyword + "\",\"isCorrect\":false"),
            std::string::npos);
  ASSERT_TRUE(StepUntil([] { return !M()->isPlaying; }, 5));
  EXPECT_EQ(M()->gameIndex, asked);
  // The three wipes were counted before this phase, so zero shows both that the count started over
  // and that the wrong tap added nothing.
  EXPECT_EQ(M()->touchCount, 0);
  TapWindow(Asked());
  EXPECT_NE(events.records.back().find("\"isCorrect\":true"), std::string::npos);
}

// The images shown on the board at a step of the play that have no picture, by object name.
std::vector<std::string> ImagesWithoutPicture() {
  std::vector<std::string> out;
  // Hidden or disabled images are skipped, and names are returned so that a failure tells which
  // part is blank.
  for (auto* image : Engine::FindObjectsOfType<Engine::Image>())
    if (image->isActiveAndEnabled() && !image->sprite()) out.push_back(image->gameObject()->name());
  return out;
}

TEST_F(DemoFDTest, EveryPartShownThroughAWipeAndAHintHasItsPicture) {
  Load();
  OpenAndPlay();
  EXPECT_EQ(ImagesWithoutPicture(), std::vector<std::string>{}) << "dirty windows";
  DemoFDWindow* first = M()->windows[0].Get();
  TapWindow(first);
  auto* sponge = M()->fennix->transform()->Find("Sponge");
  ASSERT_NE(sponge, nullptr);
  // Still hidden right after the tap: Fennix drops to the window first, and the sponge belongs to
  // the "Wipe" state.
  EXPECT_FALSE(sponge->gameObject()->activeSelf());
  // Fennix's sponge is out while it wipes.
  ASSERT_TRUE(StepUntil([sponge] { return sponge->gameObject()->activeSelf(); }, 5));
  EXPECT_EQ(M()->fennix->CurrentStateName(), "Wipe");
  EXPECT_FALSE(first->IsClean());
  EXPECT_EQ(ImagesWithoutPicture(), std::vector<std::string>{}) << "wiping";
  ASSERT_TRUE(StepUntil([first] { return first->IsClean() && !M()->isPlaying; }, 10));
  EXPECT_FALSE(sponge->gameObject()->activeSelf());
  EXPECT_TRUE(first->door->gameObject()->activeSelf());
  // Index() is the place in the keyword lists, which need not be the window's place in windows.
  EXPECT_EQ(first->keywordImage->sprite(), M()->keywordSprites[static_cast<size_t>(first->Index())]);
  // A hint comes after 7 idle seconds (AffordanceTime), so 10 leaves room for it.
  ASSERT_TRUE(StepUntil([] { return M()->isAffordance && !M()->isPlaying; }, 10));
  Engine::Runtime::StepSeconds(0.1f, ActivityTest::kFrame);
  EXPECT_EQ(ImagesWithoutPicture(), std::vector<std::string>{}) << "a hint";
}

TEST_F(DemoFDTest, KeywordCountsSplitIntoSections) {
  struct Case {
    size_t n;
    std::vector<int> counts;
  };
  // Up to six words stay in one section; above that the first takes the larger half, so 7 gives 4
  // and 3. The scene has layouts for one to six windows in each section.
  for (const auto& [n, counts] : {Case{6, {6, 0}}, Case{7, {4, 3}}, Case{8, {4, 4}}, Case{1, {1, 0}}}) {
    Load(SampleRow(n));
    Open();
    ASSERT_FALSE(M()->refused()) << n;
    EXPECT_EQ(M()->sectionWindowCount, counts) << n;
    EXPECT_EQ(M()->windows.size(), n);
    std::vector<int> shown;
    for (auto& w : M()->windows) shown.push_back(w->Index());
    // Sorted, the indexes must read 0 to n - 1, so each keyword has exactly one window wherever it
    // was placed.
    std::sort(shown.begin(), shown.end());
    for (size_t i = 0; i < n; ++i) EXPECT_EQ(shown[i], static_cast<int>(i)) << n;
    auto* layout = M()->WindowsSection[0]->Find("Windows_" + std::to_string(counts[0]));
    ASSERT_NE(layout, nullptr);
    EXPECT_TRUE(layout->gameObject()->activeSelf());
  }
}

TEST_F(DemoFDTest, AfterTheFirstSectionTheCameraSlidesToTheSecond) {
  Load(SampleRow(7));
  OpenAndPlay();
  CleanSection();
  // Seven words split into 4 and 3, so four right taps finish the first section.
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(WaitForQuestion()) << i;
    TapWindow(Asked());
  }
  ASSERT_TRUE(StepUntil([] { return M()->sectionIndex == 1 && M()->isNextSection; }, 10));
  // The sections stand 1600 canvas pixels apart at a scale of 0.01, so the camera ends near x =
  // 16.
  EXPECT_NEAR(Engine::Camera::main()->transform()->position().x, M()->WindowsSection[1]->position().x, 0.01f);
  ASSERT_TRUE(WaitForTaps());
  EXPECT_EQ(M()->SectionWindows(1).size(), 3u);
  // The second section starts again from dirty windows, with its own wiping phase before its
  // questions.
  EXPECT_FALSE(M()->SectionWindows(1).front()->IsClean());
}

TEST_F(DemoFDTest, IdleHintsBlinkAndTheirSoundsStopAfterThree) {
  Load();
  OpenAndPlay();
  auto count = [this] {
    return std::count(events.audio.begin(), events.audio.end(), "Tap the dirty windows.");
  };
  // The guidance has already been spoken once as the phase began, so only what is added to this
  // count belongs to the hints.
  long start = count();
  bool blinked = false;
  StepUntil(
      [&] {
        // Looked at on every step, because the rim blinks and a single look could fall in its off
        // time.
        for (auto& w : M()->windows)
          if (w->affordanceLines[0]->gameObject()->activeSelf()) blinked = true;
        return M()->affordanceCount >= 5;
      },
      60);
  // The result of the wait is not checked; a timeout shows up in the count of five below. Five
  // hints at 7 seconds of idling need at least 35 of the 60 seconds.
  EXPECT_TRUE(blinked);
  EXPECT_EQ(M()->affordanceCount, 5);
  EXPECT_EQ(count() - start, 3);
}

TEST_F(DemoFDTest, AFirstPlayShowsTheHandAndHoldsTheHints) {
  Load();
  Open(true);
  ASSERT_TRUE(StepUntil([] { return M()->tutorialHand->gameObject()->activeSelf(); }, 15));
  // The idle timer stays at zero while the hand is shown, so no hint can start over the tutorial.
  EXPECT_EQ(M()->affordanceTimer, 0);
  ASSERT_TRUE(StepUntil([] { return !M()->isTutorial; }, 5));
  EXPECT_FALSE(M()->tutorialHand->gameObject()->activeSelf());
}

TEST_F(DemoFDTest, MissingPicturesAndSoundsAreLoggedAndTheRestLoads) {
  Row row = SampleRow();
  row["keywordImage"] = "cat;nothing;hen";
  row["keywordAudio"] = "k_cat;k_nothing;k_hen";
  Load(row);
  OpenAndPlay();
  // A failed load leaves a null in its place. The list keeps its length, and index 2 still means
  // "hen" for picture, sound and text alike.
  ASSERT_EQ(M()->keywordSprites.size(), 3u);
  EXPECT_NE(M()->keywordSprites[0], nullptr);
  EXPECT_EQ(M()->keywordSprites[1], nullptr);
  EXPECT_NE(M()->keywordSprites[2], nullptr);
  EXPECT_EQ(M()->keywordSounds[1], nullptr);
  EXPECT_NE(M()->keywordSounds[2], nullptr);
  EXPECT_NE(M()->NarrFD, nullptr);
  EXPECT_EQ(M()->windows.size(), 3u);
  // The window of the missing picture leaves its pane empty.
  for (auto& w : M()->windows)
    EXPECT_EQ(w->keywordImage->gameObject()->activeSelf(), w->keyword != "dog") << w->keyword;
  // The play goes on through the silent word.
  CleanSection();
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(WaitForQuestion()) << i;
    TapWindow(Asked());
  }
  ASSERT_TRUE(StepUntil([] { return M()->finished(); }, 10));
}

TEST_F(DemoFDTest, TheIntroWaitsForTheVolumePrompt) {
  Load();
  // Opened by hand, since Open would answer the prompt at once.
  Lessons::LessonSession::SetTutorial(false);
  ActivityTest::OpenPage("p70");
  ASSERT_NE(M(), nullptr);
  ASSERT_TRUE(StepUntil([] { return MessageBoxPopup::IsShowing(); }, 5));
  // Far longer than the 0.4 second intro voice, so an intro that did not wait would have ended by
  // now.
  StepSeconds(5);
  EXPECT_FALSE(M()->introEnded());
  MessageBoxPopup::ClickYesButton();
  EXPECT_TRUE(StepUntil([] { return M()->introEnded(); }, 30));
}

TEST_F(DemoFDTest, BackTwiceClosesTheUnitOnce) {
  Load();
  OpenAndPlay();
  ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
  ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
  // The second tap adds neither another close event nor another scene change.
  EXPECT_EQ(events.closes, std::vector<std::string>{"back"});
  EXPECT_EQ(calls, std::vector<std::string>{"back"});
}

TEST_F(DemoFDTest, RowsBreakingANeedAreRefusedAndOnlyBackWorks) {
  struct Case {
    const char* column;
    std::string value;
    const char* check;
  };
  for (const auto& [column, value, check] : {
           Case{"keywordText", "", "one to twelve keywords"},
           Case{"keywordImage", "cat;dog", "a picture and a sound for each keyword"},
           Case{"sound_effect", "s_wipe;s_right;s_wrong;s_down", "five effect sounds"},
           Case{"guidance_audio", "g_ck", "two guidance texts and sounds"},
       }) {
    Row row = SampleRow();
    row[column] = value;
    // Emptied so that texts from an earlier case cannot affect this one's check.
    events = {};
    Load(row);
    Open();
    EXPECT_TRUE(M()->refused()) << check;
    EXPECT_TRUE(ActivityTest::Has(M()->failedChecks(), check)) << check;
    // Time enough for the intro to appear if a refused row were played after all.
    Engine::Runtime::StepSeconds(3, ActivityTest::kFrame);
    EXPECT_FALSE(ActivityTest::Has(events.texts, "Let's clean the windows!")) << check;
    EXPECT_TRUE(M()->windows.empty());
  }
  // Each list is doubled to 9 + 9 = 18 entries. The three lengths still agree, so the limit of
  // twelve is what the row breaks.
  Row many = SampleRow(9);
  for (const char* column : {"keywordImage", "keywordText", "keywordAudio"})
    many[column] += ";" + many[column];
  Load(many);
  Open();
  EXPECT_TRUE(ActivityTest::Has(M()->failedChecks(), "one to twelve keywords"));
  ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
  EXPECT_EQ(calls, std::vector<std::string>{"back"});
}

}  // namespace
}  // namespace TalkDemo

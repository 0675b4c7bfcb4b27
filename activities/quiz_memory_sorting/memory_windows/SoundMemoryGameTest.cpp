/*
 * Plays the sound memory game from outside: it writes one master row, opens the scene on it, taps
 * windows at their screen positions and steps frames until the manager reaches a wanted state.
 * What the game shows, speaks, records and closes is collected in one event log, which the
 * assertions read beside the manager's own fields. The fixture must prepare scenes and clips
 * before a scene opens, and the row must be stored before that too. Since a press on a locked
 * window is dropped, the tests wait for the lock to lift between taps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/common/ScreenShapesTest.h"
#include "activities/common/recorder/SpeakingTest.h"
#include "activities/quiz_memory_sorting/memory_windows/MemoryGameScene.h"
#include "activities/quiz_memory_sorting/memory_windows/Sound_MemoryGame.h"
#include "lessons/widgets/LessonGaugeCountCountingUI.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Screen.h"

namespace Exercise_MemoryGame {
namespace {

using Manager = Sound_MemoryGameManager;
using Window = Sound_MemoryGameWindowItem;
// The row is stored under this key and the scene is opened with it, so both uses must agree.
constexpr int kKey = 10002;
constexpr const char* kFolder = "Sounds_memory_game/";
// Six words fill the twelve windows of the scene. "ant" comes first, so it is the one that the
// leading 1 of full_or_not makes full-size.
const std::vector<std::string> kWords = {"ant", "bee", "cat", "dog", "egg", "fox"};

// Builds a list column, with the separator only between entries: Joined(3, "v_") gives
// "v_ant;v_bee;v_cat". The count must not exceed the size of kWords, as nothing checks it here.
std::string Joined(int count, const std::string& prefix = "") {
  std::string out;
  for (int i = 0; i < count; ++i) out += (i ? ";" : "") + prefix + kWords[i];
  return out;
}

// A row that passes the manager's checks. Tests that need a different or a refused row copy it and
// change single columns, so a failure can be traced to the change.
std::map<std::string, std::string> SampleRow(int cardType = 1) {
  return {{"scene", "Sound_MemoryGame"},
          {"sets", "6"},
          {"card_type", std::to_string(cardType)},
          {"sound_BG", "bgm"},
          {"keyword", Joined(6)},
          {"full_or_not", "1;0;0;0;0;0"},
          {"img", Joined(6)},
          {"keyword_audio", Joined(6, "v_")},
          {"sound_correct", "right"},
          {"sound_wrong", "wrong"},
          {"sound_effect", "open;close;unused"},
          {"guidance_sentence", "Find two the same."},
          {"guidance_audio", "guide"},
          {"intro_sentence", "Let's open the windows!"},
          {"intro_sentence_audio", "intro"},
          {"outro_sentence", "Well done!"},
          {"outro_sentence_audio", "outro"}};
}

class SoundMemoryGameTest : public SpeakingTest::SpeakingWorld {
 protected:
  SoundMemoryGameTest() {
    ActivityTest::PrepareScenes(RegisterScenes);
    // The third name in the sample's sound_effect column has no clip here; the row check asks for
    // at least two effect sounds.
    for (const char* name : {"intro", "bgm", "right", "wrong", "open", "close", "guide"})
      ActivityTest::Voice(kFolder + std::string(name), 0.5f);
    for (auto& w : kWords) ActivityTest::Voice(kFolder + ("v_" + w), 0.5f);
    ActivityTest::RecordInto(events);
    // No speech service: each speaking step's attempt ends refused at once.
    UseNoSocket();
  }
  // ASSERT_TRUE in a helper returns from the helper only. The calling test goes on, with the
  // failure already noted.
  void LoadRow(const std::map<std::string, std::string>& row) {
    ASSERT_TRUE(ActivityTest::LoadRow<Orvane::MasterTableCommonMemoryGame>(
        install.Folder().Path() + "/master.db", "common_memory_game", {kKey}, row, 1));
  }
  void Open(int cardType = 1) {
    LoadRow(SampleRow(cardType));
    ActivityTest::OpenScene(kSoundSceneName, 87, kKey);
    // The windows have been dealt by the time the scene is open, so this seed governs later draws
    // such as the tutorial's keyword, not the deal. Tests therefore look windows up by keyword,
    // never by position.
    Engine::Random::InitState(5);
  }
  static Manager* M() { return Manager::Instance(); }
  static void Tap(Window* w) { ActivityTest::Tap(ActivityTest::At(w->gameObject()), 1); }
  // Both halves are needed: after the first window of a pair opens the lock is off again, but
  // selectItems still holds that window.
  static bool Idle() { return !M()->IsLock() && M()->selectItems.empty(); }
  void Begin() {
    ASSERT_TRUE(StepUntil([] { return M()->introEnded(); }));
    // Any touch ends the tutorial, and this one selects no window. It has to come while
    // TutorialTask is still waiting, because touches are not looked at while the hand is shown.
    ActivityTest::Tap({990, 10}, 1);
    ASSERT_TRUE(StepUntil([] { return !M()->isTutorial && Idle(); }));
  }
  // The pair comes in window order, which the shuffle decides, so with card types 2 and 3 either
  // the word or the picture may be first.
  static std::vector<Window*> PairOf(const std::string& keyword) {
    std::vector<Window*> pair;
    for (auto& w : M()->sound_MemoryGameWindowItems)
      if (w->Keyword() == keyword) pair.push_back(w.Get());
    return pair;
  }
  static void OpenTwo(Window* a, Window* b) {
    Tap(a);
    // Without this wait the second tap could meet a locked window and be ignored, and the pair
    // would never be completed.
    ASSERT_TRUE(StepUntil([] { return !M()->IsLock(); }));
    Tap(b);
    ASSERT_TRUE(StepUntil(Idle));
  }
  // Asks for the whole chain of parents, since a window hides its faces partly by switching off
  // their parent objects.
  static bool Shown(Engine::Component* c) { return c->gameObject()->activeInHierarchy(); }

  // The recorder writes into this very object, so assigning an empty value to it clears the log
  // for the next case.
  ActivityTest::Events events;
};

TEST_F(SoundMemoryGameTest, TheCardTypeDealsPictureAndWordWindows) {
  EXPECT_EQ(DealFlags(1), std::make_pair(true, true));
  EXPECT_EQ(DealFlags(2), std::make_pair(false, true));
  EXPECT_EQ(DealFlags(3), std::make_pair(true, false));
  // Values that name no card type, here 0 and 9, fall back to two pictures.
  EXPECT_EQ(DealFlags(0), std::make_pair(true, true));
  EXPECT_EQ(DealFlags(9), std::make_pair(true, true));
  for (int type : {1, 2, 3}) {
    Open(type);
    ASSERT_FALSE(M()->refused()) << type;
    std::map<std::string, int> pictures, words;
    for (auto& w : M()->sound_MemoryGameWindowItems) {
      (w->IsImageType() ? pictures : words)[w->Keyword()]++;
      EXPECT_FALSE(w->IsOpen());
      if (!w->IsImageType()) {
        EXPECT_TRUE(Shown(w->keywordText.Get()));
        EXPECT_EQ(w->keywordText->text(), w->Keyword());
      } else {
        // "ant" is full-size, the others framed.
        bool full = w->Keyword() == "ant";
        EXPECT_EQ(Shown(w->keywordImageFull.Get()), full) << w->Keyword();
        EXPECT_EQ(Shown(w->keywordImage.Get()), !full) << w->Keyword();
        EXPECT_FALSE(Shown(w->keywordText.Get()));
      }
    }
    for (auto& word : kWords) {
      // Type 1 deals two picture windows per word and no word window; types 2 and 3 deal one of
      // each and differ only in the order before the shuffle.
      EXPECT_EQ(pictures[word], type == 1 ? 2 : 1) << type << word;
      EXPECT_EQ(words[word], type == 1 ? 0 : 1) << type << word;
    }
    EXPECT_EQ(M()->dataCollectionData.randomInfo.size(), 12u);
    EXPECT_EQ(M()->gaugeCountCountingUI->countLimit, 6);
  }
}

// Every window on the screen at every shape, and none under the record button (nor its ring)
// or the gauge.
TEST_F(SoundMemoryGameTest, TheWindowsStandOnTheScreenClearOfTheRecordButtonAndTheGauge) {
  ActivityTest::ScreenRestore restore;
  for (auto [width, height] : ActivityTest::kScreenShapes) {
    // The shape is set before the scene opens, so a new scene is built for each resolution.
    Engine::Screen::SetResolution(width, height);
    Open();
    ASSERT_TRUE(StepUntil([] { return M()->introEnded(); }));
    auto* button = M()->recordButton->Button();
    ASSERT_NE(button, nullptr);
    const Engine::GameObject* others[] = {button->gameObject(),
                                          button->recordingTimeIndicatorImage->gameObject(),
                                          M()->gaugeCountCountingUI->gameObject()};
    for (auto* other : others) {
      auto [l, b, r, t] = ActivityTest::ScreenBoxOf(other);
      // The box is left, bottom, right, top in pixels, so it must stay within 0 to width and 0 to
      // height.
      EXPECT_TRUE(l >= 0 && b >= 0 && r <= width && t <= height) << other->name() << " at " << width;
    }
    for (auto& window : M()->sound_MemoryGameWindowItems) {
      auto [l, b, r, t] = ActivityTest::ScreenBoxOf(window->gameObject());
      EXPECT_TRUE(l >= 0 && b >= 0 && r <= width && t <= height)
          << window->gameObject()->name() << " at " << width;
      for (auto* other : others)
        EXPECT_FALSE(ActivityTest::Overlap(window->gameObject(), other))
            << window->gameObject()->name() << " under " << other->name() << " at " << width;
    }
  }
}

TEST_F(SoundMemoryGameTest, EveryPairIsSpokenAndCountedAndTheOutroFollows) {
  Open(3);
  Begin();
  // Copied before play, so the record is compared with the order dealt at the start.
  auto info = M()->dataCollectionData.randomInfo;
  auto pair = PairOf("ant");
  // The word window first: the record reads word, then image.
  if (pair[0]->IsImageType()) std::swap(pair[0], pair[1]);
  Tap(pair[0]);
  // A word window reports its text as soon as it opens; a picture window reports none.
  EXPECT_TRUE(ActivityTest::Has(events.texts, "ant"));
  ASSERT_TRUE(StepUntil([] { return !M()->IsLock(); }));
  Tap(pair[1]);
  ASSERT_TRUE(StepUntil([] { return M()->sound_MemoryGamePopup->gameObject()->activeSelf(); }));
  // The popup shows "ant" full-size and speaks it.
  EXPECT_TRUE(Shown(M()->sound_MemoryGamePopup->keywordImageFull.Get()));
  EXPECT_FALSE(Shown(M()->sound_MemoryGamePopup->keywordImage.Get()));
  EXPECT_EQ(M()->sound_MemoryGamePopup->keywordText->text(), "ant");
  // The refused attempt ends the speaking step; the popup hides and the gauge counts.
  ASSERT_TRUE(StepUntil(Idle));
  EXPECT_FALSE(M()->sound_MemoryGamePopup->gameObject()->activeSelf());
  EXPECT_TRUE(M()->recordButton->IsDone() || M()->recordButton->LastGrade() == 0);
  ASSERT_EQ(events.records.size(), 1u);
  // With the word window at position 3 and the picture at 8, cardMatched reads [3,8]: the order is
  // that of the taps, not of the positions.
  EXPECT_EQ(events.records[0], "{\"randomInfo\":[" + ActivityTest::Quoted(info) +
                                   "],\"matchType\":[\"word\",\"image\"],\"cardMatched\":[" +
                                   std::to_string(pair[0]->posIndex) + "," +
                                   std::to_string(pair[1]->posIndex) + "],\"isCorrect\":true}");
  // Opening a window reports no audio, so the single entry is the popup speaking the word.
  EXPECT_EQ(std::count(events.audio.begin(), events.audio.end(), "ant"), 1);
  for (size_t k = 1; k < kWords.size(); ++k) {
    auto p = PairOf(kWords[k]);
    OpenTwo(p[0], p[1]);
  }
  ASSERT_TRUE(StepUntil([] { return M()->finished(); }));
  EXPECT_EQ(events.records.size(), 6u);
  // Six counted pairs against a limit of 6 bring the gauge's value to 0.
  EXPECT_EQ(static_cast<int>(M()->gaugeCountCountingUI->GetCurrTime()), 0);
  EXPECT_FALSE(M()->backButton->gameObject()->activeSelf());
  ASSERT_TRUE(StepUntil([&] { return ActivityTest::Has(events.texts, "Well done!"); }));
}

TEST_F(SoundMemoryGameTest, AWrongPairClosesAndAnOpenWindowSpeaksItsWord) {
  Open(1);
  Begin();
  auto* a = PairOf("ant")[0];
  auto* b = PairOf("bee")[0];
  Tap(a);
  ASSERT_TRUE(StepUntil([] { return !M()->IsLock(); }));
  // A press on an open window speaks its word and returns before the selection callback, so the
  // count below is 1 from this tap and the selection still holds one window.
  Tap(a);
  EXPECT_EQ(std::count(events.audio.begin(), events.audio.end(), "ant"), 1);
  EXPECT_EQ(M()->selectItems.size(), 1u);
  Tap(b);
  ASSERT_TRUE(StepUntil([] { return M()->IsLock(); }));
  auto* c = PairOf("cat")[0];
  // The failed pair holds the lock until its sound has ended, so this press must leave "cat" shut.
  Tap(c);
  EXPECT_FALSE(c->IsOpen());
  ASSERT_TRUE(StepUntil(Idle));
  EXPECT_FALSE(a->IsOpen());
  EXPECT_FALSE(b->IsOpen());
  EXPECT_FALSE(M()->sound_MemoryGamePopup->gameObject()->activeSelf());
  ASSERT_EQ(events.records.size(), 1u);
  EXPECT_NE(events.records[0].find("\"matchType\":[\"image\",\"image\"]"), std::string::npos);
  EXPECT_NE(events.records[0].find("\"isCorrect\":false}"), std::string::npos);
}

TEST_F(SoundMemoryGameTest, IdleHintsAndTheTutorialHand) {
  Open(1);
  ASSERT_TRUE(StepUntil([] { return M()->introEnded(); }));
  // Without a touch the hand shows both windows of one keyword, the windows locked meanwhile.
  ASSERT_TRUE(StepUntil([] { return M()->handAnimator->gameObject()->activeSelf(); }));
  EXPECT_TRUE(M()->IsLock());
  // The hand stands 5 units below one of the windows.
  auto hand = M()->handAnimator->transform()->position();
  bool under = false;
  for (auto& w : M()->sound_MemoryGameWindowItems) {
    auto at = w->transform()->position();
    // The keyword is drawn at random, so every window is tried rather than a fixed one.
    under = under || (std::abs(hand.x - at.x) < 1e-3f && std::abs(hand.y - (at.y - 5)) < 1e-3f);
  }
  EXPECT_TRUE(under) << hand.x << "," << hand.y;
  ASSERT_TRUE(StepUntil([] { return !M()->IsLock(); }));
  // The hand's round is over, but only a touch clears the flag; without one GameTask would begin
  // another round.
  EXPECT_TRUE(M()->isTutorial);
  // A touch ends the tutorial; the idle hint then speaks the instruction at most three more times.
  ActivityTest::Tap({990, 10}, 1);
  ASSERT_TRUE(StepUntil([] { return !M()->isTutorial; }));
  auto guides = [&] { return std::count(events.audio.begin(), events.audio.end(), "Find two the same."); };
  EXPECT_EQ(guides(), 1);
  Engine::Runtime::StepFrames(10 * 55, ActivityTest::kFrame);
  // One instruction at the start of the game plus three idle prompts make four, and the long run
  // shows that no fifth follows.
  EXPECT_EQ(guides(), 4);
}

// A row whose Sets is not its keyword count is played: the gauge takes Sets as its limit and the
// game ends once every window is open.
TEST_F(SoundMemoryGameTest, ARowWhoseSetsDiffersFromItsKeywordsIsPlayed) {
  auto row = SampleRow(1);
  row["sets"] = "4";
  // Open would load the unchanged sample row, so the steps are repeated here with the altered one.
  LoadRow(row);
  ActivityTest::OpenScene(kSoundSceneName, 87, kKey);
  Engine::Random::InitState(5);
  ASSERT_NE(M(), nullptr);
  EXPECT_FALSE(M()->refused());
  EXPECT_EQ(M()->gaugeCountCountingUI->countLimit, 4);
  Begin();
  for (auto& word : kWords) {
    auto p = PairOf(word);
    OpenTwo(p[0], p[1]);
  }
  ASSERT_TRUE(StepUntil([] { return M()->finished(); }));
  // Six pairs are recorded although the limit is 4, because the end depends on the windows being
  // open and not on the gauge.
  EXPECT_EQ(events.records.size(), 6u);
}

TEST_F(SoundMemoryGameTest, RowsThatBreakANeedAreRefusedAndBackLeavesOnce) {
  struct Case {
    const char* check;
    std::map<std::string, std::string> changes;
  };
  // Each entry names the check that must fail. In the first, five keywords ask for ten windows
  // while the scene has twelve; the others shorten one list, leave one effect sound, or empty the
  // instruction's audio.
  const std::vector<Case> cases = {
      {"two windows per keyword",
       {{"sets", "5"}, {"keyword", Joined(5)}, {"img", Joined(5)}, {"keyword_audio", Joined(5, "v_")}}},
      {"keyword lists of equal length", {{"img", Joined(5)}}},
      {"two effect sounds", {{"sound_effect", "open"}}},
      {"an instruction", {{"guidance_audio", ""}}},
  };
  for (const auto& c : cases) {
    auto row = SampleRow();
    for (auto& [column, value] : c.changes) row[column] = value;
    LoadRow(row);
    events = {};
    ActivityTest::OpenScene(kSoundSceneName, 87, kKey);
    ASSERT_NE(M(), nullptr);
    EXPECT_TRUE(ActivityTest::Has(M()->failedChecks(), c.check)) << c.check;
    Engine::Runtime::StepFrames(20, ActivityTest::kFrame);
    // A refused row starts neither the intro nor the music, so the log is still empty after these
    // frames.
    EXPECT_TRUE(events.audio.empty()) << c.check;
    ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
    // The second press must add nothing: the log below holds a single "back".
    ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
    EXPECT_EQ(events.closes, (std::vector<std::string>{"back"})) << c.check;
  }
}

}  // namespace
}  // namespace Exercise_MemoryGame

/*
 * Plays the memory window game in a test world, with a one-row table, half-second voices and
 * simulated taps. The fixture writes the row, opens the scene and collects records, texts, sounds
 * and closes in one events object, which the tests compare with the state of the manager. A test
 * usually calls Open, then Begin to get past the intro and tutorial, then opens windows by
 * tapping. Steps advance the game's time, so a wait is a condition with a limit in seconds and not
 * a real delay.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/common/ScreenShapesTest.h"
#include "activities/quiz_memory_sorting/memory_windows/MemoryGameScene.h"
#include "activities/quiz_memory_sorting/memory_windows/Read_MemoryGameManager.h"
#include "engine/sound/SoundManager.h"
#include "lessons/state/LessonRoot.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Screen.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TestInstall.h"

namespace Exercise_MemoryGame {
namespace {

using ActivityTest::StepUntil;
using Manager = Read_MemoryGameManager;
// The same key is written to the table and passed to OpenScene, so the scene finds the one row of
// the test.
constexpr int kKey = 10001;
constexpr const char* kFolder = "Sounds_memory_game/";
// Twelve words, the largest number of sets the game accepts; Joined indexes this list without a
// check, so its count must not exceed 12.
const std::vector<std::string> kWords = {"ant", "bee", "cat",  "dog",  "egg", "fox",
                                         "hat", "jam", "kite", "lion", "map", "nut"};

// Builds a semicolon list from the first words, with the prefix on each: Joined(2, "v_") gives
// "v_ant;v_bee". The separator goes before every word but the first, and a count of 0 gives an
// empty string.
std::string Joined(int count, const std::string& prefix = "") {
  std::string out;
  for (int i = 0; i < count; ++i) out += (i ? ";" : "") + prefix + kWords[i];
  return out;
}

// A row the game accepts when sets is 10 to 12. The keyword, picture and audio lists are all cut
// to the same count, as the row checks compare their lengths; a test that needs a refused row
// changes single columns afterwards.
std::map<std::string, std::string> SampleRow(int sets = 10) {
  return {{"scene", "Read_MemoryGame"},
          {"sets", std::to_string(sets)},
          {"card_type", "1"},
          {"sound_BG", "bgm"},
          {"keyword", Joined(sets)},
          {"full_or_not", "0"},
          {"img", Joined(sets)},
          {"keyword_audio", Joined(sets, "v_")},
          {"sound_correct", "right"},
          {"sound_wrong", "wrong"},
          {"sound_effect", "open;close;move"},
          {"guidance_sentence", "Find two the same."},
          {"guidance_audio", "guide"},
          {"intro_sentence", "Let's open the windows!"},
          {"intro_sentence_audio", "intro"},
          {"outro_sentence", "Well done!"},
          {"outro_sentence_audio", "outro"}};
}

class MemoryGameTest : public Engine::TestWorld {
 protected:
  // Registers the sounds under the names SampleRow uses, including the "v_" prefix of the word
  // voices. All twelve words get a voice, so a row of any accepted size finds its sounds.
  MemoryGameTest() {
    ActivityTest::PrepareScenes(RegisterScenes);
    for (const char* name : {"intro", "bgm", "right", "wrong", "open", "close", "move", "guide"})
      ActivityTest::Voice(kFolder + std::string(name), 0.5f);
    for (auto& w : kWords) ActivityTest::Voice(kFolder + ("v_" + w), 0.5f);
    ActivityTest::RecordInto(events);
  }
  // Returns void because ASSERT_TRUE leaves the function it stands in with a plain return; the
  // same holds for the other helpers that assert.
  void LoadRow(const std::map<std::string, std::string>& row) {
    ASSERT_TRUE(ActivityTest::LoadRow<Orvane::MasterTableCommonMemoryGame>(
        install.Folder().Path() + "/master.db", "common_memory_game", {kKey}, row, 1));
  }
  // The seed is set before the scene opens, since the manager deals while it initializes; draws
  // from Engine::Random then repeat from run to run.
  void Open(int sets = 10) {
    LoadRow(SampleRow(sets));
    Engine::Random::InitState(3);
    ActivityTest::OpenScene(kReadSceneName, 87, kKey);
  }
  // Asked anew at each use, because some tests open the scene several times and an earlier pointer
  // would belong to the previous scene.
  static Manager* M() { return Manager::Instance(); }
  static void Tap(Exercise_MemoryGameWindowItem* w) {
    ActivityTest::Tap(ActivityTest::At(w->gameObject()), 1);
  }
  // Stricter than being unlocked: after the first window of a pair has opened, the lock is off but
  // one window is still selected, so the game isn't idle.
  static bool Idle() { return !M()->IsLock() && M()->selectItems.empty(); }
  // The intro over and the tutorial ended by a touch of nothing.
  void Begin() {
    ASSERT_TRUE(StepUntil([] { return M()->introEnded(); }));
    ActivityTest::Tap({990, 10}, 1);
    ASSERT_TRUE(StepUntil([] { return !M()->isTutorial && Idle(); }, 5));
  }
  // Gives the windows in play that hide the keyword, in dealing order. As a stage deals each
  // keyword twice, a keyword of the current stage gives two windows; one of the other stage gives
  // none.
  static std::vector<Exercise_MemoryGameWindowItem*> PairOf(const std::string& keyword) {
    std::vector<Exercise_MemoryGameWindowItem*> pair;
    for (auto* w : M()->currentWindowItems)
      if (w->Keyword() == keyword) pair.push_back(w);
    return pair;
  }
  // Waits for the lock to go after the first tap, since a tap on a locked window is ignored. After
  // the second it waits for the whole chain of sound, popup and counter, or for the closing, to
  // empty the selection.
  static void OpenTwo(Exercise_MemoryGameWindowItem* a, Exercise_MemoryGameWindowItem* b) {
    Tap(a);
    ASSERT_TRUE(StepUntil([] { return !M()->IsLock(); }, 3));
    Tap(b);
    ASSERT_TRUE(StepUntil(Idle, 10));
  }

  Peers::TestInstall install;
  ActivityTest::Events events;
};

// The first stage takes six pairs, so the second gets sets minus six: 10 sets leave 4 pairs in 8
// windows and hide 4, 11 leave 5 pairs in 10 windows and hide 2, 12 fill all 12. A flower of -1
// means that neither decoration shows.
TEST_F(MemoryGameTest, TheLayoutHidesWindowsAndShowsADecorationBySets) {
  struct Case {
    int sets;
    std::vector<int> hidden;
    int flower;
    int second;
  };
  for (const auto& c :
       std::vector<Case>{{10, {12, 13, 14, 15}, 0, 8}, {11, {12, 13}, 1, 10}, {12, {}, -1, 12}}) {
    Open(c.sets);
    ASSERT_FALSE(M()->refused()) << c.sets;
    for (int i = 0; i < 24; ++i) {
      bool hidden = std::find(c.hidden.begin(), c.hidden.end(), i) != c.hidden.end();
      EXPECT_EQ(M()->read_MemoryGameWindowItems[i]->gameObject()->activeSelf(), !hidden)
          << c.sets << " " << i;
    }
    for (int f = 0; f < 2; ++f)
      EXPECT_EQ(M()->flowerImages[f]->gameObject()->activeSelf(), f == c.flower) << c.sets;
    EXPECT_EQ(M()->currentWindowItems.size(), 12u);
    EXPECT_EQ(M()->dataCollectionData.randomInfo.size(), 12u);
    EXPECT_EQ(M()->remainedNumberCounter->text->text(), std::to_string(c.sets));
    // Switches to the second stage directly, without playing the first, to check its deal alone.
    M()->isNextPlay = true;
    M()->InitCurrentWindowInfo();
    EXPECT_EQ(static_cast<int>(M()->currentWindowItems.size()), c.second) << c.sets;
    // Each keyword of the stage twice.
    std::map<std::string, int> counts;
    for (auto* w : M()->currentWindowItems) ++counts[w->Keyword()];
    for (auto& [k, n] : counts) EXPECT_EQ(n, 2) << k;
    // The hidden windows are the first of the second block, so dealing begins right after them:
    // with 8 windows in play at index 24 - 8 = 16, with 10 at 14.
    EXPECT_EQ(M()->currentWindowItems.front(), M()->read_MemoryGameWindowItems[24 - c.second].Get());
  }
}

// At every shape the block in play is wholly on the screen and the other wholly off it: the
// second block waits out of sight below, and the first leaves the screen when it moves up.
TEST_F(MemoryGameTest, OnlyTheBlockInPlayIsOnTheScreenAtEveryShape) {
  ActivityTest::ScreenRestore restore;
  for (auto [width, height] : ActivityTest::kScreenShapes) {
    // Set before the scene opens, so that the layout is made for this shape from the start.
    Engine::Screen::SetResolution(width, height);
    Open(12);
    ASSERT_TRUE(StepUntil([] { return M()->introEnded(); }));
    // Width and height are copied by name because they are structured bindings, which a lambda
    // can't portably capture by reference.
    auto check = [&, width = width, height = height](int inPlay, const char* when) {
      for (size_t i = 0; i < M()->read_MemoryGameWindowItems.size(); ++i) {
        auto [l, b, r, t] = ActivityTest::ScreenBoxOf(M()->read_MemoryGameWindowItems[i]->gameObject());
        // Integer division gives the block: windows 0 to 11 give 0 and 12 to 23 give 1. A window
        // of the other block has to lie wholly below or above the screen; its sides aren't looked
        // at.
        if (static_cast<int>(i) / 12 == inPlay)
          EXPECT_TRUE(l >= 0 && b >= 0 && r <= width && t <= height) << i << " " << when << " at " << width;
        else
          EXPECT_TRUE(t <= 0 || b >= height) << i << " " << when << " at " << width;
      }
    };
    check(0, "first");
    // Puts the root where the move to the second stage ends, so the end position is tested without
    // playing six pairs.
    M()->windowsRoot->SetLocalPosition({0, M()->cameraMoveEndPos, 0});
    check(1, "second");
  }
}

TEST_F(MemoryGameTest, AllPairsOfBothStagesLeadToTheOutro) {
  Open(10);
  Begin();
  auto info = M()->dataCollectionData.randomInfo;
  auto first = M()->currentWindowItems[0];
  auto pair = PairOf(first->Keyword());
  OpenTwo(pair[0], pair[1]);
  ASSERT_FALSE(events.records.empty());
  // cardMatched holds the positions in the deal, in the order of the taps, and these index
  // randomInfo; they aren't the numbers in the window names.
  EXPECT_EQ(events.records[0], "{\"randomInfo\":[" + ActivityTest::Quoted(info) +
                                   "],\"matchType\":[\"image\",\"image\"],\"cardMatched\":[" +
                                   std::to_string(pair[0]->posIndex) + "," +
                                   std::to_string(pair[1]->posIndex) +
                                   "],\"isCorrect\":true,\"stepCompleted\":1}");
  EXPECT_TRUE(ActivityTest::Has(events.texts, first->Keyword()));
  // The counter keeps two digits, so 10 becomes "09" after one pair.
  EXPECT_EQ(M()->remainedNumberCounter->text->text(), "09");
  for (int stage = 1; stage <= 2; ++stage) {
    while (!M()->IsClear()) {
      Exercise_MemoryGameWindowItem* shut = nullptr;
      // Ends with the last closed window of the list; its twin is closed too, since pairs are
      // opened together here.
      for (auto* w : M()->currentWindowItems)
        if (!w->IsOpen()) shut = w;
      auto p = PairOf(shut->Keyword());
      OpenTwo(p[0], p[1]);
    }
    if (stage == 1) {
      ASSERT_TRUE(StepUntil([] { return M()->isNextPlay && Idle(); }, 5));
      EXPECT_EQ(M()->currentWindowItems.size(), 8u);
      // The first stage's windows take no taps any more.
      auto before = events.audio.size();
      // Window 0 was in the first stage and kept its lock when the second was dealt, so the tap
      // must add no sound.
      Tap(M()->read_MemoryGameWindowItems[0].Get());
      EXPECT_EQ(events.audio.size(), before);
    }
  }
  ASSERT_TRUE(StepUntil([] { return M()->finished(); }, 10));
  // Ten pairs and no wrong try make ten records. The first six carry step 1, including the sixth,
  // which is recorded before the stage changes; the last four carry step 2.
  EXPECT_EQ(events.records.size(), 10u);
  for (size_t i = 0; i < events.records.size(); ++i)
    EXPECT_NE(events.records[i].find(i < 6 ? "\"stepCompleted\":1}" : "\"stepCompleted\":2}"),
              std::string::npos)
        << i;
  EXPECT_EQ(M()->remainedNumberCounter->text->text(), "00");
  EXPECT_FALSE(M()->backButton->gameObject()->activeSelf());
  ASSERT_TRUE(StepUntil([&] { return ActivityTest::Has(events.texts, "Well done!"); }, 10));
}

TEST_F(MemoryGameTest, AWrongPairClosesAndAnOpenWindowSpeaksItsWord) {
  Open(10);
  Begin();
  auto* a = M()->currentWindowItems[0];
  Exercise_MemoryGameWindowItem* b = nullptr;
  // Any window with another keyword will do; the loop keeps the last one found.
  for (auto* w : M()->currentWindowItems)
    if (w->Keyword() != a->Keyword()) b = w;
  Tap(a);
  ASSERT_TRUE(StepUntil([] { return !M()->IsLock(); }, 3));
  // The open window speaks its word and stays the only one selected.
  auto spoken = std::count(events.audio.begin(), events.audio.end(), a->Keyword());
  Tap(a);
  // Compared with the count before the tap, as the word may already have been spoken when the
  // window opened.
  EXPECT_EQ(std::count(events.audio.begin(), events.audio.end(), a->Keyword()), spoken + 1);
  EXPECT_EQ(M()->selectItems.size(), 1u);
  Tap(b);
  ASSERT_TRUE(StepUntil([] { return M()->IsLock(); }, 3));
  // A third window while the chain runs does nothing.
  Exercise_MemoryGameWindowItem* c = nullptr;
  for (auto* w : M()->currentWindowItems)
    if (w != a && w != b) c = w;
  Tap(c);
  EXPECT_FALSE(c->IsOpen());
  ASSERT_TRUE(StepUntil(Idle, 5));
  EXPECT_FALSE(a->IsOpen());
  EXPECT_FALSE(b->IsOpen());
  ASSERT_EQ(events.records.size(), 1u);
  EXPECT_NE(events.records[0].find("\"isCorrect\":false,\"stepCompleted\":1}"), std::string::npos);
  // A wrong pair leaves the count of remaining pairs at its start value.
  EXPECT_EQ(M()->remainCardCount, 10);
}

// The guidance sounds once when play starts, which Begin has already reached; three hints bring
// the count to 4, and the long idle stretch must not add a fifth.
TEST_F(MemoryGameTest, TheIdleHintSpeaksAtMostThreeTimes) {
  Open(10);
  Begin();
  auto guides = [&] { return std::count(events.audio.begin(), events.audio.end(), "Find two the same."); };
  EXPECT_EQ(guides(), 1);
  Engine::Runtime::StepFrames(10 * 55, ActivityTest::kFrame);
  EXPECT_EQ(guides(), 4);
}

TEST_F(MemoryGameTest, ALockedGameNeitherCountsNorRestartsTheIdleTime) {
  Open(10);
  Begin();
  auto guides = [&] { return std::count(events.audio.begin(), events.audio.end(), "Find two the same."); };
  ASSERT_EQ(guides(), 1);
  // Six idle seconds are too short for a hint, as the count of 1 below shows. If the lock
  // restarted the time, the 5 seconds after it would be too short as well; the hint comes because
  // 6 + 5 = 11 seconds are enough.
  StepSeconds(6);
  // Locked for 10 s with the screen held: no hint comes, and the 6 idle seconds are kept.
  M()->SetLock(true);
  Engine::Input::TouchDown(0, {990, 10});
  StepSeconds(10);
  Engine::Input::TouchUp(0);
  // The release is stepped while the game is still locked, so no touch is left over to restart the
  // idle time after the unlock.
  Step();
  EXPECT_EQ(guides(), 1);
  M()->SetLock(false);
  StepSeconds(5);
  EXPECT_EQ(guides(), 2);
}

TEST_F(MemoryGameTest, BackStopsEverySoundAtOnce) {
  Open(10);
  Begin();
  auto playing = [] {
    for (int channel = 0; channel < 100; ++channel)
      if (auto* source = SoundManager::FindAudioSource(channel); source && source->isPlaying()) return true;
    return false;
  };
  ASSERT_TRUE(playing());
  // Invoked directly and checked without a step in between, so a sound that faded out or stopped a
  // frame later would fail the test.
  M()->backButton->onClick.Invoke();
  EXPECT_FALSE(playing());
}

TEST_F(MemoryGameTest, WithoutATouchTheHandShowsBothWindowsOfAPairAgainAndAgain) {
  Open(10);
  ASSERT_TRUE(StepUntil([] { return M()->introEnded(); }));
  ASSERT_TRUE(StepUntil([] { return M()->handAnimator->gameObject()->activeSelf(); }, 11));
  EXPECT_TRUE(M()->IsLock());
  // The hand takes 1.5 seconds shown and 1.5 hidden for each of two windows, 6 in all, so 7 are
  // enough for the lock to go. Then the wait begins again, because nothing has ended the tutorial.
  ASSERT_TRUE(StepUntil([] { return !M()->IsLock(); }, 7));
  ASSERT_TRUE(StepUntil([] { return M()->handAnimator->gameObject()->activeSelf(); }, 11));
  EXPECT_TRUE(M()->isTutorial);
  EXPECT_TRUE(std::none_of(M()->currentWindowItems.begin(), M()->currentWindowItems.end(),
                           [](auto* w) { return w->IsOpen(); }));
}

TEST_F(MemoryGameTest, RowsThatBreakANeedAreRefusedAndBackLeavesOnce) {
  struct Case {
    const char* check;
    std::map<std::string, std::string> changes;
  };
  // Each case breaks one need and names the check that must report it. For 9 sets all lists are
  // shortened too, so that their lengths still agree and the number of sets is what fails.
  const std::vector<Case> cases = {
      {"10 to 12 sets",
       {{"sets", "9"}, {"keyword", Joined(9)}, {"img", Joined(9)}, {"keyword_audio", Joined(9, "v_")}}},
      {"a keyword per set", {{"sets", "11"}}},
      {"keyword lists of equal length", {{"img", Joined(9)}}},
      {"three effect sounds", {{"sound_effect", "open;close"}}},
      {"an instruction", {{"guidance_audio", ""}}},
  };
  for (const auto& c : cases) {
    auto row = SampleRow();
    for (auto& [column, value] : c.changes) row[column] = value;
    LoadRow(row);
    // Empties the object that already receives the events, so that sounds and closes of the
    // previous case aren't counted.
    events = {};
    ActivityTest::OpenScene(kReadSceneName, 87, kKey);
    ASSERT_NE(M(), nullptr);
    EXPECT_TRUE(ActivityTest::Has(M()->failedChecks(), c.check)) << c.check;
    Engine::Runtime::StepFrames(20, ActivityTest::kFrame);
    EXPECT_TRUE(events.audio.empty()) << c.check;
    ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
    // The second tap must have no effect: the list of closes below holds a single "back".
    ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
    EXPECT_EQ(events.closes, (std::vector<std::string>{"back"})) << c.check;
  }
}

}  // namespace
}  // namespace Exercise_MemoryGame

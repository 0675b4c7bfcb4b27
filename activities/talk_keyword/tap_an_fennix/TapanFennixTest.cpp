/*
 * Plays the renewed game from the outside: a test writes a content row, opens the lesson page that
 * points to it, answers the volume prompt and taps holes at their screen positions. Results are
 * read from the manager and from the recorded events (texts, audio, answer records, closes). The
 * row has to be written before the page is opened, and the manager is fetched anew through M()
 * because each opening brings its own. Waiting is done by stepping the test world until a
 * condition holds or a time limit passes.
 */
#include <gtest/gtest.h>

#include "platform/anim/Animator.h"

#include <algorithm>
#include <string>
#include <vector>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/common/VolumePromptTest.h"
#include "activities/talk_keyword/tap_an_fennix/TapanFennixManager.h"
#include "activities/talk_keyword/tap_an_fennix/TapanFennixScene.h"
#include "appbase/state/GlobalStateData.h"
#include "engine/popups/MessageBoxPopup.h"
#include "lessons/LessonTablesTest.h"
#include "lessons/state/LessonRoot.h"
#include "lessons/state/LessonSession.h"
#include "masterdata/read/ReadContentTables.h"
#include "masterdata/sound/SoundContentTables.h"
#include "platform/runtime/Random.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TestInstall.h"

using Lessons::LessonRoot;

namespace TapanFennix {
namespace {

using ActivityTest::Row;
using ActivityTest::StepUntil;
using Manager = TapanFennixManagerRenewal;
// Shared by the content rows and the two lesson pages; a row stored under another key wouldn't be
// found by its page.
constexpr int kKey = 10001;
constexpr const char* kFolder = "Sounds_tap_an_fennix/";
constexpr const char* kInstruction = "Tap the one you hear.";
// The same words as in keyword_DC of SampleRow, needed to check that a cycle asks each of them.
const std::vector<std::string> kWords = {"cat", "dog", "hen", "pig", "cow", "fox"};

// Lists are separated by semicolons, and keyword_DC and sound_keyword belong together by position:
// "hen" goes with "k_hen". The row meets the needs the game checks, so a test can break a single
// one.
Row SampleRow(bool withScore = true) {
  Row row = {{"sound_bgm", "bgm"},
             {"effect_audio", "e_up;e_wrong;e_right;e_leave"},
             {"keyword_DC", "cat;dog;hen;pig;cow;fox"},
             {"sound_keyword", "k_cat;k_dog;k_hen;k_pig;k_cow;k_fox"},
             {"intro_sentence", "Let's tap!"},
             {"intro_sentence_audio", "intro"},
             {"instruction_sentence", kInstruction},
             {"instruction_sentence_audio", "instruction"},
             {"outro_sentence", "Well tapped!"},
             {"outro_sentence_audio", "outro"}};
  // The two star thresholds: from 3 hits two stars, from 6 hits three. Rows without the column
  // fall back to the default pair.
  if (withScore) row["outro_score"] = "3;6";
  return row;
}

class TapanFennixTest : public Engine::TestWorld {
 protected:
  TapanFennixTest() {
    ActivityTest::PrepareScenes(RegisterScene);
    ActivityTest::RegisterMessageBox();
    // Short voices keep the spoken parts brief; the music below gets a longer one.
    for (const char* name : {"intro", "instruction", "e_up", "e_wrong", "e_right", "e_leave", "k_cat",
                             "k_dog", "k_hen", "k_pig", "k_cow", "k_fox"})
      ActivityTest::Voice(kFolder + std::string(name), 0.4f);
    ActivityTest::Voice(kFolder + std::string("bgm"), 5.0f);
    ActivityTest::RecordInto(events);
    // Two pages of one lesson with the same key but different tables, so the page name decides
    // whether the sound or the read row is played.
    LessonTables::Load(LessonTables::Lesson("vaz_sound_a") +
                       LessonTables::Page("p84", "vaz_sound_a", 1, "sound_tap_an_fennix", 84, kKey) +
                       LessonTables::Page("p90", "vaz_sound_a", 1, "read_tap_an_fennix", 90, kKey));
    ActivityTest::LoadLaunchedScenes();
    // Notes that leaving was requested, so tests can count how often it happened.
    LessonRoot::Current().beforeSceneChange = [this](LessonRoot::Action) { calls.push_back("back"); };
  }

  // A failed assertion ends just this helper, not the calling test; the same goes for the other
  // helpers that assert.
  void LoadSound(const Row& row = SampleRow()) {
    ASSERT_TRUE(ActivityTest::LoadRow<Orvane::MasterTableSoundTapAnFennix>(
        install.Folder().Path() + "/master.db", "sound_tap_an_fennix", {kKey}, row, 1));
  }
  void LoadRead(const Row& row = SampleRow(false)) {
    ASSERT_TRUE(ActivityTest::LoadRow<Orvane::MasterTableReadTapAnFennix>(
        install.Folder().Path() + "/master.db", "read_tap_an_fennix", {kKey}, row, 1));
  }

  void Open(const char* page = "p84") {
    Lessons::LessonSession::SetTutorial(false);
    ActivityTest::OpenPage(page);
    // A fixed seed makes the random choices after opening repeat from run to run.
    Engine::Random::InitState(7);
    ASSERT_NE(M(), nullptr);
    // A refused row is left as it is, since the game doesn't get as far as a prompt that would
    // need an answer.
    if (!M()->refused()) {
      ASSERT_TRUE(ActivityTest::AnswerVolumePrompt());
    }
  }
  void OpenAndPlay(const char* page = "p84") {
    Open(page);
    ASSERT_FALSE(M()->refused());
    ASSERT_TRUE(WaitForRound());
  }

  static Manager* M() { return Manager::Instance(); }

  // Taps are accepted in a round.
  static bool WaitForRound(float seconds = 10) {
    // One shown click object that accepts taps is enough. Objects in hidden holes are left out, as
    // their flag alone says nothing about the round.
    return StepUntil(
        [] {
          return std::any_of(M()->clickObjs.begin(), M()->clickObjs.end(),
                             [](auto& c) { return c->ableClick && c->gameObject()->activeInHierarchy(); });
        },
        seconds);
  }

  static std::vector<TapanFennixObjectParent*> ShownHoles() {
    std::vector<TapanFennixObjectParent*> out;
    for (auto& hole : M()->parentsObjs)
      if (hole->gameObject()->activeInHierarchy()) out.push_back(hole.Get());
    return out;
  }
  static std::string PanelWord(TapanFennixObjectParent* hole) {
    return hole->GetClickObject(ObjectType::PANEL)->PanelText->text();
  }
  // The shown hole holding `keyword` (or, with `other`, one that does not).
  static TapanFennixObjectParent* HoleOf(const std::string& keyword, bool other = false) {
    // The comparison with other turns the test round. For keyword "cat", a panel "cat" is returned
    // when other is false and skipped when it is true, while a panel "dog" is the reverse.
    for (auto* hole : ShownHoles())
      if ((PanelWord(hole) == keyword) != other) return hole;
    return nullptr;
  }
  static void TapHole(TapanFennixObjectParent* hole, ObjectType part = ObjectType::FENNIX) {
    ASSERT_NE(hole, nullptr);
    // Taps the part's place on the screen instead of calling OnClick, so hit testing and the
    // button are covered too.
    ActivityTest::Tap(ActivityTest::At(hole->GetClickObject(part)->gameObject()));
  }
  // The record's holes as the scene shows them: names descending, "null" for a hidden one.
  static std::string ShownWords() {
    std::vector<std::string> words;
    // Goes from Hole_3 down to Hole_0 and looks holes up by name, so the order of parentsObjs
    // doesn't matter. With Hole_2 hidden the list could be "pig", "null", "dog", "cat".
    for (int h = 3; h >= 0; --h) {
      TapanFennixObjectParent* found = nullptr;
      for (auto& hole : M()->parentsObjs)
        if (hole->gameObject()->name() == "Hole_" + std::to_string(h)) found = hole.Get();
      words.push_back(found && found->gameObject()->activeInHierarchy() ? PanelWord(found) : "null");
    }
    return ActivityTest::Quoted(words);
  }

  Peers::TestInstall install;
  ActivityTest::Events events;
  std::vector<std::string> calls;
};

TEST_F(TapanFennixTest, HittingEveryKeywordRunsUntilTheClockEndsAndSetsTheStars) {
  LoadSound();
  OpenAndPlay();
  // The instruction, then the keyword twice.
  auto said = std::find(events.audio.begin(), events.audio.end(), kInstruction);
  // Counted from the instruction to the end of the list: the instruction and two readings of the
  // keyword, nothing more.
  ASSERT_EQ(events.audio.end() - said, 3);
  std::string first = M()->CurrentKeyword();
  EXPECT_EQ(said[1], first);
  EXPECT_EQ(said[2], first);
  ASSERT_EQ(ShownHoles().size(), 3u);
  // Taken before the tap, because the record describes the holes as they stood when tapped.
  std::string shown = ShownWords();
  // Each shown panel word was reported as displayed.
  for (auto* hole : ShownHoles()) EXPECT_TRUE(ActivityTest::Has(events.texts, PanelWord(hole)));
  TapHole(HoleOf(first));
  ASSERT_EQ(events.records.size(), 1u);
  EXPECT_EQ(events.records[0], "{\"randomInfo\":[" + shown + "],\"lineUp\":1,\"answer\":\"" + first +
                                   "\",\"question\":\"" + first + "\",\"isCorrect\":true}");
  std::vector<std::string> asked = {first};
  // Counts correct taps so far, so the next keyword is number hits + 1. At 3 the fourth keyword is
  // up, still with three holes; at 4 the fifth comes with four.
  int hits = 1;
  while (!M()->finished()) {
    // No new round within the limit means the clock has run out, which the check after the loop
    // confirms.
    if (!WaitForRound(15)) break;
    // The first four keywords come with three holes, later ones with four.
    EXPECT_EQ(ShownHoles().size(), hits < 4 ? 3u : 4u) << hits;
    asked.push_back(M()->CurrentKeyword());
    TapHole(HoleOf(M()->CurrentKeyword()));
    // If the clock ended with this tap, the tap is not added to the count.
    if (M()->finished()) break;
    ++hits;
    // lineUp is the running number of the question, here equal to the correct taps including this
    // one.
    EXPECT_NE(events.records.back().find("\"lineUp\":" + std::to_string(hits) + ",\"answer\""),
              std::string::npos)
        << events.records.back();
  }
  ASSERT_TRUE(StepUntil([] { return M()->finished(); }, 70));
  // Each cycle asks every keyword once and never begins with the one that ended the last.
  ASSERT_GE(asked.size(), kWords.size() + 1);
  // Sorted before comparing, since the order within a cycle is random and just the set of words
  // matters.
  std::vector<std::string> cycle(asked.begin(), asked.begin() + kWords.size());
  std::sort(cycle.begin(), cycle.end());
  std::vector<std::string> sorted = kWords;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(cycle, sorted);
  // The sixth question ends the first cycle and the seventh opens the second; they must differ, or
  // one word would be asked twice running.
  EXPECT_NE(asked[kWords.size()], asked[kWords.size() - 1]);
  EXPECT_GE(M()->roundCount, 6);
  // Six or more hits reach the upper threshold of the row's "3;6".
  EXPECT_EQ(M()->stars(), 3);
  EXPECT_FALSE(M()->backButton->gameObject()->activeSelf());
  EXPECT_TRUE(StepUntil([&] { return ActivityTest::Has(events.texts, "Well tapped!"); }, 10));
}

TEST_F(TapanFennixTest, AWrongTapOrATimeOutAsksTheSameKeywordAgain) {
  LoadSound();
  OpenAndPlay();
  std::string keyword = M()->CurrentKeyword();
  // With other set, this is a shown hole whose word is not the keyword.
  auto* wrong = HoleOf(keyword, true);
  ASSERT_NE(wrong, nullptr);
  std::string answer = PanelWord(wrong);
  // A tap on the word panel counts as one on its character.
  TapHole(wrong, ObjectType::PANEL);
  ASSERT_EQ(events.records.size(), 1u);
  EXPECT_NE(events.records[0].find("\"lineUp\":1,\"answer\":\"" + answer + "\",\"question\":\"" + keyword +
                                   "\",\"isCorrect\":false"),
            std::string::npos)
      << events.records[0];
  // Taps are refused until the next round.
  TapHole(HoleOf(keyword));
  // Still one record, so the second tap, though on the right hole, left no trace.
  EXPECT_EQ(events.records.size(), 1u);
  ASSERT_TRUE(WaitForRound());
  EXPECT_EQ(M()->CurrentKeyword(), keyword);
  // A time-out: no record, the same keyword again.
  ASSERT_TRUE(StepUntil([] { return ShownHoles().empty(); }, 6));
  EXPECT_EQ(events.records.size(), 1u);
  ASSERT_TRUE(WaitForRound());
  EXPECT_EQ(M()->CurrentKeyword(), keyword);
  TapHole(HoleOf(keyword), ObjectType::PANEL);
  ASSERT_EQ(events.records.size(), 2u);
  // Still 1 after a wrong tap and a time-out, because neither moves on to the next question.
  EXPECT_NE(events.records[1].find("\"lineUp\":1,\"answer\":\"" + keyword + "\""), std::string::npos);
  EXPECT_NE(events.records[1].find("\"isCorrect\":true"), std::string::npos);
  ASSERT_TRUE(WaitForRound());
  // Three rounds were played, but just the correct one counts.
  EXPECT_EQ(M()->roundCount, 1);
}

TEST_F(TapanFennixTest, AHitCountedOnTheClockBeforeTheEndCountsButOneStillPulsingDoesNot) {
  LoadSound();
  OpenAndPlay();
  TapHole(HoleOf(M()->CurrentKeyword()));
  // The clock runs out during the pulse: the hit is not counted.
  M()->timerCountUI->SetEndTime(M()->timerCountUI->GetCurrTime());
  ASSERT_TRUE(StepUntil([] { return M()->finished(); }, 2));
  // The answer was recorded as correct below, yet the hit is missing from the count, and no hits
  // give the lowest result of one star.
  EXPECT_EQ(M()->roundCount, 0);
  EXPECT_EQ(M()->stars(), 1);
  EXPECT_NE(events.records[0].find("\"isCorrect\":true"), std::string::npos);
}

TEST_F(TapanFennixTest, TheBuzzerBeaterCountsAHitTheClockShowedAlready) {
  LoadSound();
  OpenAndPlay();
  TapHole(HoleOf(M()->CurrentKeyword()));
  // Waits until the clock's own counter shows the hit. The end time set afterwards therefore falls
  // after the count, the one difference from the test before.
  ASSERT_TRUE(StepUntil([] { return M()->timerCountUI->GetCurrCount() == 1; }, 3));
  M()->timerCountUI->SetEndTime(M()->timerCountUI->GetCurrTime());
  ASSERT_TRUE(StepUntil([] { return M()->finished(); }, 2));
  EXPECT_EQ(M()->roundCount, 1);
}

TEST_F(TapanFennixTest, StarsFollowTheRowsThresholdsOrTheDefaultPairOnReadRows) {
  struct Case {
    bool read;
    int found;
    int stars;
  };
  // Values on both sides of each threshold show that reaching it is enough. Sound rows use "3;6":
  // 2 gives one star, 3 and 5 two, 6 three. Read rows carry no thresholds and use 5 and 10: 4
  // gives one star, 5 and 9 two, 10 three.
  for (const auto& [read, found, stars] :
       {Case{false, 2, 1}, Case{false, 3, 2}, Case{false, 5, 2}, Case{false, 6, 3}, Case{true, 4, 1},
        Case{true, 5, 2}, Case{true, 9, 2}, Case{true, 10, 3}}) {
    // Each case opens its page again, so the stars are computed from a freshly loaded row.
    if (read) {
      LoadRead();
      OpenAndPlay("p90");
    } else {
      LoadSound();
      OpenAndPlay();
    }
    EXPECT_EQ(M()->GetStarsByRoundCount(found), stars) << read << " " << found;
  }
}

TEST_F(TapanFennixTest, TheReadSceneReadsTheReadRow) {
  LoadRead();
  OpenAndPlay("p90");
  // Shows that the page led to the read scene, whose builder sets this type.
  EXPECT_EQ(M()->projectType, ProjectType::READ);
  TapHole(HoleOf(M()->CurrentKeyword()));
  ASSERT_EQ(events.records.size(), 1u);
  EXPECT_NE(events.records[0].find("\"isCorrect\":true"), std::string::npos);
}

TEST_F(TapanFennixTest, TheIntroWaitsForTheVolumePrompt) {
  LoadSound();
  // Opens the page by hand, because Open would answer the prompt this test needs to leave
  // standing.
  Lessons::LessonSession::SetTutorial(false);
  ActivityTest::OpenPage("p84");
  ASSERT_NE(M(), nullptr);
  ASSERT_TRUE(StepUntil([] { return MessageBoxPopup::IsShowing(); }, 5));
  // Longer than the intro would need to show its first text, so an empty list means it is being
  // held back.
  StepSeconds(5);
  EXPECT_FALSE(M()->introEnded());
  EXPECT_TRUE(events.texts.empty());
  MessageBoxPopup::ClickYesButton();
  EXPECT_TRUE(StepUntil([] { return M()->introEnded(); }, 30));
}

// In a first play the idle tutorial shows the hand on the keyword's character, in its first pose,
// with the clock stopped while it shows.
TEST_F(TapanFennixTest, TheIdleTutorialShowsTheHandOnTheKeywordsCharacter) {
  LoadSound();
  // The other tests switch the tutorial off; Open would do so too, which is why the page is opened
  // directly here.
  Lessons::LessonSession::SetTutorial(true);
  ActivityTest::OpenPage("p84");
  Engine::Random::InitState(7);
  ASSERT_NE(M(), nullptr);
  ASSERT_TRUE(ActivityTest::AnswerVolumePrompt());
  auto* hand = M()->tutoHand.Get();
  auto* animator = hand->GetComponent<Engine::Animator>();
  ASSERT_NE(animator, nullptr);
  // A value the tutorial doesn't use for this pose. Finding 0 afterwards proves that it was set
  // when the hand was shown and wasn't just the default.
  animator->SetInteger("type", 5);
  ASSERT_TRUE(StepUntil([&] { return hand->activeSelf(); }, 60));
  EXPECT_EQ(animator->GetInteger("type"), 0);
  auto* keywordHole = HoleOf(M()->CurrentKeyword());
  ASSERT_NE(keywordHole, nullptr);
  // Compared in world space, as hand and character have different parents.
  EXPECT_LT((hand->transform()->position() -
             keywordHole->GetClickObject(ObjectType::FENNIX)->transform()->position())
                .magnitude(),
            1e-3f);
  EXPECT_TRUE(ActivityTest::Has(events.audio, M()->DataInfo.InstructionSentence));
  ASSERT_TRUE(StepUntil([&] { return !hand->activeSelf(); }, 10));
  // Taps are accepted again within a second of the hand leaving, so the round goes on where it was
  // held.
  EXPECT_TRUE(WaitForRound(1));
}

// A round of three of the four holes shows them side by side in the middle of the screen, one
// hole's width apart, with no gap where the fourth would stand.
TEST_F(TapanFennixTest, ARoundsHolesStandSideBySideInTheMiddle) {
  LoadSound();
  OpenAndPlay();
  ASSERT_TRUE(StepUntil([] { return ShownHoles().size() == 3; }, 10));
  std::vector<float> xs;
  // Screen positions, sorted, because which three of the four holes are shown varies.
  for (auto* hole : ShownHoles()) xs.push_back(ActivityTest::At(hole->gameObject()).x);
  std::sort(xs.begin(), xs.end());
  float middle = 0.5f * static_cast<float>(Engine::Screen::width());
  // The midpoint of the outer two has to lie on the screen's centre and the gaps on both sides of
  // the middle hole have to match, each within two pixels. A gap left for the hidden fourth hole
  // would break one of the two.
  EXPECT_NEAR((xs.front() + xs.back()) / 2, middle, 2.0f);
  EXPECT_NEAR(xs[1] - xs[0], xs[2] - xs[1], 2.0f);
}

TEST_F(TapanFennixTest, BackTwiceClosesTheUnitOnce) {
  LoadSound();
  OpenAndPlay();
  ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
  ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
  // Both lists hold a single entry, so the second tap had no effect on the close event or on the
  // scene change.
  EXPECT_EQ(events.closes, std::vector<std::string>{"back"});
  EXPECT_EQ(calls, std::vector<std::string>{"back"});
}

TEST_F(TapanFennixTest, RowsBreakingANeedAreRefusedAndOnlyBackWorks) {
  struct Case {
    const char* column;
    std::string value;
    const char* check;
  };
  for (const auto& [column, value, check] : {
           Case{"keyword_DC", "cat;dog;hen;pig", "five keywords or more"},
           Case{"sound_keyword", "k_cat;k_dog", "a sound for each keyword"},
           Case{"effect_audio", "e_up;e_wrong;e_right", "four effect sounds"},
           Case{"outro_sentence_audio", "", "outro lists of equal length"},
       }) {
    // Starts from a valid row each time, so a case breaks just its own need.
    Row row = SampleRow();
    row[column] = value;
    // Four sounds for four keywords, so that the number of keywords is what fails and not the
    // match between the two lists.
    if (std::string(column) == "keyword_DC") row["sound_keyword"] = "k_cat;k_dog;k_hen;k_pig";
    // The fixture is shared by the cases, so events of the one before have to be dropped.
    events = {};
    LoadSound(row);
    Open();
    EXPECT_TRUE(M()->refused()) << check;
    // A failed check may carry more text than the phrase looked for, so containing it is enough.
    EXPECT_TRUE(ActivityTest::Has(M()->failedChecks(), check) ||
                std::any_of(M()->failedChecks().begin(), M()->failedChecks().end(),
                            [&](const std::string& f) { return f.find(check) != std::string::npos; }))
        << check;
    // Time enough for an intro to begin; neither its text nor an answer record may turn up.
    StepSeconds(3, ActivityTest::kFrame);
    EXPECT_FALSE(ActivityTest::Has(events.texts, "Let's tap!")) << check;
    EXPECT_TRUE(events.records.empty());
  }
  // Tapped in the refused scene of the last case. calls isn't cleared between cases, so the single
  // entry also shows that no refusal left the scene by itself.
  ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
  EXPECT_EQ(calls, std::vector<std::string>{"back"});
}

}  // namespace
}  // namespace TapanFennix

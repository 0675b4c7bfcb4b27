/*
 * Plays the quiz in its real scene with simulated drags and taps, and checks what it records,
 * speaks and shows. The fixture prepares the scenes, the sample content and the event log; a test
 * then picks how the speech service behaves and opens the page, in that order. Open and UntilAsked
 * step the frames until the quiz takes input, since the panels fade in over time. Two tests call
 * the drawing code directly under fixed random seeds, and the last one edits the content so that
 * the quiz refuses to start.
 */
#include "activities/stem/addition_quiz/AdditionQuizRenewalManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "activities/common/ActivityContractTest.h"
#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/common/recorder/SpeakingTest.h"
#include "activities/stem/addition_quiz/AdditionQuizScene.h"
#include "engine/sound/SoundManager.h"
#include "platform/runtime/Random.h"

namespace Addition {
namespace {

constexpr const char* kPage = "vaz_activities_p059";
using Row = Orvane::MasterInfoZentri2StemAdditionQuiz;

class AdditionQuizTest : public SpeakingTest::SpeakingWorld {
 protected:
  AdditionQuizTest() {
    ActivityTest::PrepareScenes(RegisterQuizScene);
    ActivityTest::RecordInto(events);
    ActivityTest::LoadLaunchedScenes();
    EXPECT_TRUE(ActivityTest::LoadSampleMasterData());
    root.Install();
  }
  // Looked up anew at each call, because the manager exists only once a page has been opened;
  // before that a caller must expect null.
  static AdditionQuizRenewalManager* M() { return AdditionQuizRenewalManager::Instance(); }

  // The sample page opened, stepped until the first choices take drags.
  AdditionQuizRenewalManager* Open() {
    ActivityTest::OpenPage(kPage);
    auto* m = M();
    EXPECT_NE(m, nullptr);
    if (!m) return nullptr;
    // A refused row would never unlock the numbers. Reporting the first failed check here explains
    // the time-out that would follow.
    EXPECT_FALSE(m->refused()) << (m->failedChecks().empty() ? "" : m->failedChecks().front());
    EXPECT_TRUE(StepUntil([m] { return !m->IsTouched && ChoicesShown(m); }));
    return m;
  }
  static bool ChoicesShown(AdditionQuizRenewalManager* m) {
    // The alpha is driven by a fade, so a value close to 1 is accepted. The box has to be active
    // as well, or a drop on it would find no target.
    return m->QuizNumber()->group->alpha > 0.99f && m->Question()->questionObjests[0]->Active;
  }
  // The choice showing `value` now, or none.
  static AdditionQuizNumber* Choice(AdditionQuizRenewalManager* m, int value) {
    // A choice whose text is switched off is passed over even if it still holds the value, since
    // the child could not see it.
    for (auto& n : m->QuizNumber()->numbers)
      if (n && n->answer == value && n->numText->enabled()) return n.Get();
    return nullptr;
  }
  static AdditionQuizQuestion* Box(AdditionQuizRenewalManager* m, int i) {
    return m->Question()->questionObjests[static_cast<size_t>(i)].Get();
  }
  // Steps until box `i` is asked and the choices of its step are shown.
  bool UntilAsked(AdditionQuizRenewalManager* m, int i) {
    // The index alone is not enough: it can move on while the old choices are still up. The front
    // example is the target of the choices on show, so comparing it with the box's number tells
    // whether the panel has caught up.
    return StepUntil([m, i] {
      return m->CurrentCalcIndex() == i && Box(m, i)->Active && m->QuizNumber()->group->alpha > 0.99f &&
             m->QuizNumber()->GetCurrentExamples().front() == m->Current().questionNumbers[static_cast<size_t>(i)];
    });
  }
  static void DragTo(AdditionQuizNumber* n, Engine::Vector2 to) { ActivityTest::Drag(ActivityTest::At(n->gameObject()), to); }
  // A copy of the row with `edit` applied, played by the quiz's next draw.
  static void EditRow(AdditionQuizRenewalManager* m, const std::function<void(Row&)>& edit) {
    // The row is held as const and shared, so the copy is edited and the pointer replaced; sums
    // already drawn stay as they were until SettingQuiz runs again.
    auto row = std::make_shared<Row>(*m->info);
    edit(*row);
    m->info = row;
  }

  ActivityTest::Events events;
  ActivityTest::RootStandIn root;
};

TEST_F(AdditionQuizTest, TheThreeSumsFollowTheRowsTypeAndRange) {
  UseNoSocket();
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  struct Case {
    std::string type;
    std::vector<int> range;
    bool drawn;   // sums drawn from the pool without reuse, else taken in order
    int lowest;   // the least first addend of a sum above 10 (before the swap)
  };
  // The ranges pick out different limits: {5, 6} has fewer values than there are sums, {8, 12} has
  // more and crosses ten, and {1, 1} leaves a single possible sum.
  for (const Case& c : {Case{"a", {5, 6}, true, 1}, Case{"b", {5, 6}, false, 1}, Case{"c", {8, 12}, false, 10},
                        Case{"D", {8, 12}, false, 10}, Case{"A", {1, 1}, true, 1}}) {
    EditRow(m, [&](Row& r) {
      r.Type = c.type;
      r.NumberAnswer = c.range;
    });
    for (int seed = 0; seed < 30; ++seed) {
      // A fixed seed makes a failing draw repeatable; thirty of them cover many orders and swaps.
      Engine::Random::InitState(seed);
      m->SettingQuiz();
      std::multiset<int> sums;
      std::set<std::string> colours;
      for (size_t j = 0; j < m->quizData.size(); ++j) {
        const auto& q = m->quizData[j];
        const auto& n = q.questionNumbers;
        EXPECT_EQ(n[0] + n[1], n[2]) << c.type;
        EXPECT_EQ(q.answer, n[2]);
        EXPECT_GE(std::min(n[0], n[1]), 0);
        // The addends may stand in either order, so the larger one is compared: 1 + 0 and 0 + 1
        // both pass, while 0 + 0 does not.
        EXPECT_GE(std::max(n[0], n[1]), 1) << c.type << " " << q.answer;
        if (q.answer > 10) {
          EXPECT_GE(std::max(n[0], n[1]), c.lowest) << c.type << " " << q.answer;
        }
        // A sum of ten or less draws its first addend from 1 even for the tens types.
        if (c.lowest == 10 && q.answer <= 10) {
          // Rules out 10 + 0 as a way to make ten.
          EXPECT_LT(std::max(n[0], n[1]), 10);
        }
        // Three sums in a row need a range of at least three values. For {8, 12} they are 8, 9 and
        // 10.
        if (!c.drawn && c.range[1] - c.range[0] >= 2) {
          EXPECT_EQ(q.answer, c.range[0] + static_cast<int>(j));
        }
        sums.insert(q.answer);
        colours.insert(q.sampleSprites[0]);
        colours.insert(q.sampleSprites[1]);
      }
      // Three different colour pairs.
      EXPECT_EQ(colours.size(), 6u) << c.type << " seed " << seed;
      // Three pairs of two make six names, so a colour repeated within a pair or between two sums
      // would lower the count.
      if (c.range == std::vector<int>{5, 6}) {
        // 5, 6 and one more of the range: without reuse, both appear.
        EXPECT_EQ(sums.count(5) + sums.count(6), 3u);
        EXPECT_GE(sums.count(5), 1u);
        EXPECT_GE(sums.count(6), 1u);
        if (!c.drawn) {
          EXPECT_EQ(m->quizData[0].answer, 5);
          EXPECT_EQ(m->quizData[1].answer, 6);
        }
      }
      if (c.range == std::vector<int>{1, 1}) {
        // A sum of 1 is 1 + 0: one group has no cakes.
        for (const auto& q : m->quizData) EXPECT_EQ(std::max(q.questionNumbers[0], q.questionNumbers[1]), 1);
      }
    }
  }
}

TEST_F(AdditionQuizTest, ChoicesHoldTheTargetAndDistinctDistractorsOfItsRange) {
  UseNoSocket();
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  auto* panel = m->QuizNumber();
  // The targets sit at the edges and in the middle of both ranges: 1, 3 and 9 draw from 1 to 9,
  // and 10, 14 and 20 from 10 to 20.
  for (int target : {1, 3, 9, 10, 14, 20}) {
    for (int seed = 0; seed < 20; ++seed) {
      Engine::Random::InitState(seed);
      // The same target stands at all three steps, so the check does not depend on which step the
      // panel shows first.
      panel->InitializeNumberPanel({target, target, target});
      panel->ShowNextNumberPanel(false, 0);
      const auto& shown = panel->GetCurrentExamples();
      ASSERT_EQ(shown.size(), panel->numbers.size());
      // The target leads the list of examples whatever tile it ends up on; other tests rely on
      // this when they take entry 1 as a wrong number.
      EXPECT_EQ(shown.front(), target);
      // A set drops duplicates, so equal sizes mean that all the choices differ.
      EXPECT_EQ(std::set<int>(shown.begin(), shown.end()).size(), shown.size());
      for (int d : shown) {
        if (target < 10) {
          EXPECT_TRUE(d >= 1 && d <= 9) << target << ": " << d;
        } else {
          EXPECT_TRUE(d >= 10 && d <= 20) << target << ": " << d;
        }
      }
      int right = 0;
      for (auto& n : panel->numbers) {
        EXPECT_EQ(n->numText->text(), std::to_string(n->answer));
        right += n->isAnswer ? 1 : 0;
      }
      // Exactly one tile may count as right, or a drop could be judged against the wrong number.
      EXPECT_EQ(right, 1);
    }
  }
}

// Every sum is filled box by box, reviewed and said aloud; the stamp never holds the quiz back.
TEST_F(AdditionQuizTest, ThreeSumsAreFilledReviewedAndSaidAloudToTheOutro) {
  auto& socket = UseSocket();
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  std::vector<int> sums;
  for (int question = 0; question < 3; ++question) {
    ASSERT_TRUE(StepUntil([&] { return m->currentGameCount == question && m->CurrentCalcIndex() == 0; }));
    // Taken as a copy, because Current() refers to the next sum as soon as currentGameCount moves
    // on.
    const auto numbers = m->Current().questionNumbers;
    sums.push_back(numbers[2]);
    for (int box = 0; box < 3; ++box) {
      ASSERT_TRUE(UntilAsked(m, box)) << "question " << question << " box " << box;
      // The cakes stay on the tray for all three boxes; the answer's box adds none.
      EXPECT_EQ(m->Samples()->cakes.size(), static_cast<size_t>(numbers[0] + numbers[1]));
      auto* right = Choice(m, numbers[static_cast<size_t>(box)]);
      ASSERT_NE(right, nullptr);
      DragTo(right, ActivityTest::At(Box(m, box)->gameObject()));
      ASSERT_TRUE(StepUntil([&] { return Box(m, box)->currentState == QuestionState::ShowNumber; }, 3));
      EXPECT_EQ(Box(m, box)->number->text(), std::to_string(numbers[static_cast<size_t>(box)]));
    }
    // The review begins with the third box, before the child is asked to speak.
    ASSERT_TRUE(m->InReview);
    // Accepts a finished recording too, as it may begin and end between two looks.
    ASSERT_TRUE(StepUntil([&] { return m->recordButton->IsRecording() || m->recordButton->IsDone(); }));
    ASSERT_TRUE(StepUntil([&] { return !m->InReview; }));
  }
  ASSERT_TRUE(StepUntil([m] { return m->finished(); }));
  // Once the outro is reached there is no way back into the quiz.
  EXPECT_FALSE(m->backButton->gameObject()->activeSelf());

  // Nine right drops, each with its step's choices and the question's line.
  ASSERT_EQ(events.records.size(), 9u);
  for (size_t i = 0; i < 9; ++i) {
    auto json = nlohmann::json::parse(events.records[i]);
    EXPECT_TRUE(json["isCorrect"].get<bool>());
    EXPECT_EQ(json["lineUp"].get<int>(), static_cast<int>(i / 3) + 1);
    // questionInfo lists the step's choices with the target in front, so a right answer equals its
    // first entry.
    EXPECT_EQ(json["answer"].get<std::string>(), std::to_string(json["questionInfo"][0].get<int>()));
    EXPECT_FALSE(json["line"].empty());
  }
  // The child was asked to say each sum.
  auto sessions = socket.Sessions(3);
  ASSERT_EQ(sessions.size(), 3u);
  // Indexed by the sum itself, with an unused entry for 0. The sample page's sums must therefore
  // stay between 1 and 5.
  const char* words[] = {"", "one", "two", "three", "four", "five"};
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(sessions[i].targetTranscript, words[sums[i]]);
  EXPECT_TRUE(ActivityTest::Has(events.audio, std::to_string(sums[0])));
  EXPECT_TRUE(ActivityTest::Has(events.texts, std::to_string(sums[0])));
}

TEST_F(AdditionQuizTest, WrongAndStrayDropsAreRecordedAndTheNumberGlidesHome) {
  UseNoSocket();
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(UntilAsked(m, 0));
  const int target = m->Current().questionNumbers[0];
  const auto& shown = m->QuizNumber()->GetCurrentExamples();
  // Entry 0 is the target, so entry 1 is certain to be a wrong number.
  auto* wrong = Choice(m, shown[1]);
  ASSERT_NE(wrong, nullptr);
  const auto home = wrong->transform()->localPosition();

  // A wrong number on the asked box.
  DragTo(wrong, ActivityTest::At(Box(m, 0)->gameObject()));
  // Holds without stepping a frame, because the record is made on release and not after the glide.
  ASSERT_EQ(events.records.size(), 1u);
  auto json = nlohmann::json::parse(events.records[0]);
  EXPECT_FALSE(json["isCorrect"].get<bool>());
  EXPECT_EQ(json["answer"].get<std::string>(), std::to_string(shown[1]));
  EXPECT_EQ(json["questionInfo"][0].get<int>(), target);
  // The box keeps its question mark: a wrong number leaves it unfilled.
  EXPECT_TRUE(Box(m, 0)->mark->gameObject()->activeSelf());
  // Right after the drop the tile is still away from home, which shows that it glides back and
  // does not jump; isReturn turns true at the end of the glide.
  EXPECT_NE(wrong->transform()->localPosition(), home);
  ASSERT_TRUE(StepUntil([&] { return wrong->isReturn; }, 5));
  EXPECT_LT((wrong->transform()->localPosition() - home).magnitude(), 0.01f);

  // The right number dropped beside every box.
  auto* right = Choice(m, target);
  // The box reaches 55 below its centre, so a drop 160 below it misses.
  DragTo(right, ActivityTest::At(Box(m, 0)->gameObject()) + Engine::Vector2(0, -160));
  ASSERT_EQ(events.records.size(), 2u);
  // The number is right but no box was hit, so the drop counts as wrong and the quiz stays on the
  // same box.
  EXPECT_FALSE(nlohmann::json::parse(events.records[1])["isCorrect"].get<bool>());
  EXPECT_EQ(m->CurrentCalcIndex(), 0);
  EXPECT_TRUE(Box(m, 0)->Active);
}

TEST_F(AdditionQuizTest, ATapSpeaksANumberOnlyAtItsPlaceAndOnAFreeChannel) {
  UseNoSocket();
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(UntilAsked(m, 0));
  // Opening the page may leave speech running on channel 0, and a tap during it would be silent
  // for that reason alone.
  ASSERT_TRUE(StepUntil([] { return !SoundManager::FindAudioSource(0)->isPlaying(); }, 10));
  auto* n = Choice(m, m->QuizNumber()->GetCurrentExamples()[1]);
  // Counts the exact clip name, so other sounds played meanwhile do not disturb the comparison.
  auto spoken = [&] { return std::count(events.audio.begin(), events.audio.end(), std::to_string(n->answer)); };
  auto before = spoken();
  ActivityTest::Tap(ActivityTest::At(n->gameObject()));
  EXPECT_EQ(spoken(), before + 1);
  // The channel is busy with that number now.
  ActivityTest::Tap(ActivityTest::At(n->gameObject()));
  EXPECT_EQ(spoken(), before + 1);
  ASSERT_TRUE(StepUntil([] { return !SoundManager::FindAudioSource(0)->isPlaying(); }, 10));
  // Away from its place it stays silent.
  n->transform()->SetLocalPosition(n->originPos + Engine::Vector3(20, 0, 0));
  n->isReturn = true;
  ActivityTest::Tap(ActivityTest::At(n->gameObject()));
  EXPECT_EQ(spoken(), before + 1);
}

TEST_F(AdditionQuizTest, AnAnswerThatNeverComesHoldsTheReviewOnlyUntilTheTimeOut) {
  // The service takes the recording but never answers, so only the quiz's own limit can end the
  // wait.
  UseSocket(SpeakingTest::Answer::Silent);
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  // Shortens the default of 30 seconds; it has to be set before the review starts to wait.
  m->spokenAnswerSeconds = 1;
  for (int box = 0; box < 3; ++box) {
    ASSERT_TRUE(UntilAsked(m, box));
    DragTo(Choice(m, m->Current().questionNumbers[static_cast<size_t>(box)]), ActivityTest::At(Box(m, box)->gameObject()));
  }
  ASSERT_TRUE(StepUntil([&] { return m->recordButton->IsRecording(); }));
  // The next sum comes although no score arrived, and its first box can be asked as usual.
  ASSERT_TRUE(StepUntil([&] { return m->currentGameCount == 1; }));
  EXPECT_FALSE(m->InReview);
  EXPECT_TRUE(UntilAsked(m, 0));
}

TEST_F(AdditionQuizTest, IdleChoicesPromptWithTheInstruction) {
  UseNoSocket();
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(UntilAsked(m, 0));
  const std::string instruction = m->info->InstSentence.value_or("");
  // An empty instruction would make the checks below meaningless, so the sample row must have one.
  ASSERT_FALSE(instruction.empty());
  // The prompt belongs to idle time: it must not have played when the choices first take drags.
  EXPECT_FALSE(ActivityTest::Has(events.audio, instruction));
  ASSERT_TRUE(StepUntil([&] { return ActivityTest::Has(events.audio, instruction); }, 1.0f / 6));
  // Read at the moment the instruction is first heard, when three prompts have been counted.
  EXPECT_EQ(m->QuizNumber()->affordanceCount(), 3);
}

TEST_F(AdditionQuizTest, TheBackButtonLeavesOnce) {
  UseNoSocket();
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  // Both taps come without a frame stepped between them, so the first has to block the second at
  // once.
  ActivityTest::Tap(ActivityTest::At(m->backButton->gameObject()));
  ActivityTest::Tap(ActivityTest::At(m->backButton->gameObject()));
  EXPECT_EQ(root.backs, 1);
  EXPECT_EQ(events.closes, std::vector<std::string>{"back"});
}

TEST_F(AdditionQuizTest, RowsThatCannotBePlayedAreRefused) {
  UseNoSocket();
  struct Case {
    const char* sql;
    const char* check;
  };
  // Each case breaks one rule of the row and names the check that must report it: a single sum, a
  // largest sum below the smallest, four colours where three pairs need six, two number sounds,
  // which are too few for the largest sum, and two sound effects out of six.
  for (const Case& c : {Case{"number_answer = '4'", "a smallest and a largest sum"},
                        Case{"number_answer = '6;4'", "sums from 1 up"},
                        Case{"cupcake_color = 'cake_pink;cake_blue;cake_green;cake_yellow'", "three cupcake colour pairs"},
                        Case{"number_sound = 'zentri_voice/kivo_one;zentri_voice/kivo_two'",
                             "a number sound up to the largest sum"},
                        Case{"sound_effect = 'quiz_wrong;quiz_move_tray'", "six sound effects"}}) {
    // The edit has to be in place before the page opens, because the row is checked at the start.
    ASSERT_TRUE(ActivityTest::RefuseSampleRows<Orvane::MasterTableZentri2StemAdditionQuiz>(
        "zentri2_stem_addition_quiz", c.sql));
    ActivityTest::OpenPage(kPage);
    auto* m = M();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->refused()) << c.sql;
    EXPECT_TRUE(ActivityTest::Has(m->failedChecks(), c.check)) << c.sql;
    Engine::Runtime::StepFrames(3, ActivityTest::kFrame);
    // A few frames later the numbers are still locked, so a refused quiz has not begun to play
    // behind the refusal.
    EXPECT_TRUE(m->IsTouched);
  }
}

}  // namespace
}  // namespace Addition

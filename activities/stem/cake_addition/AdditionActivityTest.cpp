#include "activities/common/ScreenShapesTest.h"
#include "activities/stem/cake_addition/AdditionActivityManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "activities/common/ActivityContractTest.h"
#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/stem/cake_addition/AdditionActivityScene.h"
#include "engine/popups/LoadingPopup.h"
#include "platform/runtime/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/scene/WorldTest.h"
#include "platform/ui/Text.h"
#include "records/collection/CommonDataCollectionManager.h"
#include "tests/peers/TestInstall.h"

namespace Addition {
namespace {

constexpr const char* kPage = "vaz_activities_p159";

class AdditionActivityTest : public Engine::TestWorld {
 protected:
  AdditionActivityTest() {
    ActivityTest::PrepareScenes(RegisterActivityScene);
    ActivityTest::RecordInto(events);
    ActivityTest::LoadLaunchedScenes();
    EXPECT_TRUE(ActivityTest::LoadSampleMasterData());
    root.Install();
  }
  static AdditionActivityManager* M() { return AdditionActivityManager::Instance(); }

  // The sample page opened, stepped until the first group takes taps.
  AdditionActivityManager* Open() {
    ActivityTest::OpenPage(kPage);
    auto* m = M();
    EXPECT_NE(m, nullptr);
    if (!m) return nullptr;
    EXPECT_FALSE(m->refused()) << (m->failedChecks().empty() ? "" : m->failedChecks().front());
    EXPECT_TRUE(ActivityTest::StepUntil([m] { return !m->IsTouched; }, 40));
    return m;
  }
  static void TapCake(AdditionActivityManager* m, size_t i) {
    ActivityTest::Tap(ActivityTest::At(m->cakes[i]->gameObject()));
  }
  // Every cupcake of the current group tapped, in tray order.
  static void CountGroup(AdditionActivityManager* m) {
    int step = m->currentCalcIndex;
    const auto& c = m->Current().counts;
    size_t from = step == 0 ? 0 : static_cast<size_t>(c[0]);
    size_t to = from + static_cast<size_t>(c[static_cast<size_t>(step)]);
    for (size_t i = from; i < to; ++i) TapCake(m, i);
  }

  Peers::TestInstall install;
  ActivityTest::Events events;
  ActivityTest::RootStandIn root;
};

TEST_F(AdditionActivityTest, DrawsTwoQuestionsOfTheRowsSumsInDifferentColourPairs) {
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  // A row of exactly two pairs: each question takes one, never both the same, over many draws.
  for (int seed = 0; seed < 40; ++seed) {
    Engine::Random::InitState(seed);
    m->LoadGameData();
    std::set<int> sums;
    std::set<std::string> colours;
    for (const auto& q : m->activityData) {
      sums.insert(q.answer);
      EXPECT_EQ(q.counts[0] + q.counts[1], q.answer);
      EXPECT_TRUE(std::max(q.counts[0], q.counts[1]) >= 10 && std::min(q.counts[0], q.counts[1]) >= 1);
      colours.insert(q.samplePrefabs[0]);
      colours.insert(q.samplePrefabs[1]);
    }
    EXPECT_EQ(sums, (std::set<int>{13, 15}));
    EXPECT_EQ(colours.size(), 4u) << seed;
  }
}

TEST_F(AdditionActivityTest, CountingBothGroupsOfBothQuestionsRunsToTheOutro) {
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->gameCountText->text(), "1/2");
  const auto first = m->Current();
  ASSERT_EQ(m->cakes.size(), static_cast<size_t>(first.answer));
  for (int question = 0; question < 2; ++question) {
    ASSERT_TRUE(
        ActivityTest::StepUntil([&] { return m->CurrentGameCount == question && !m->IsTouched; }, 40));
    EXPECT_EQ(m->gameCountText->text(), std::to_string(question + 1) + "/2");
    CountGroup(m);
    EXPECT_TRUE(m->IsTouched);
    if (question == 0) {
      ASSERT_FALSE(events.records.empty());
      EXPECT_EQ(events.records.front(), "{\"count\":1,\"randomInfo\":[" + std::to_string(first.counts[0]) +
                                            "," + std::to_string(first.counts[1]) + "," +
                                            std::to_string(first.answer) + "],\"stepCompleted\":1}");
      EXPECT_TRUE(m->cakes[0]->cream->enabled());
    }
    ASSERT_TRUE(ActivityTest::StepUntil([m] { return m->currentCalcIndex == 1 && !m->IsTouched; }, 10))
        << m->Counting << " of " << m->Current().counts[0] << " step " << m->currentCalcIndex;
    EXPECT_EQ(m->questions[0].number->text(), std::to_string(m->Current().counts[0]));
    // The sum's box shows its number only in the review.
    EXPECT_NE(m->questions[2].currentState, QuestionState::ShowNumber);
    CountGroup(m);
    ASSERT_TRUE(ActivityTest::StepUntil([m] { return m->InReview; }, 5));
    ASSERT_TRUE(ActivityTest::StepUntil([m] { return !m->InReview; }, 15));
    EXPECT_EQ(m->questions[2].number->text(),
              std::to_string(m->activityData[static_cast<size_t>(question)].answer));
  }
  EXPECT_TRUE(ActivityTest::StepUntil([m] { return m->finished(); }, 10));
  EXPECT_FALSE(m->backButton->gameObject()->activeSelf());
  EXPECT_EQ(events.records.size(),
            static_cast<size_t>(m->activityData[0].answer + m->activityData[1].answer));
  EXPECT_TRUE(ActivityTest::Has(events.audio, "cake_plus"));
  EXPECT_TRUE(ActivityTest::Has(events.audio, "cake_equals"));
}

// The "+" and the "=" are drawn between the three boxes of the sum, from the first question on.
TEST_F(AdditionActivityTest, ThePlusAndEqualsSignsAreDrawnBetweenTheBoxes) {
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  const char* signs[] = {"Plus", "Equal"};
  for (int i = 0; i < 2; ++i) {
    auto* sign = Engine::GameObject::Find(signs[i]);
    ASSERT_NE(sign, nullptr) << signs[i];
    auto* text = sign->GetComponent<Engine::Text>();
    ASSERT_NE(text, nullptr) << signs[i];
    EXPECT_TRUE(text->isActiveAndEnabled()) << signs[i];
    EXPECT_GT(ActivityTest::InkedPixels(text), 40) << signs[i] << " draws nothing";
    auto left = ActivityTest::ScreenBoxOf(m->questions[static_cast<size_t>(i)].number->gameObject());
    auto right = ActivityTest::ScreenBoxOf(m->questions[static_cast<size_t>(i) + 1].number->gameObject());
    auto at = ActivityTest::At(sign);
    EXPECT_GT(at.x, left[2]) << signs[i];
    EXPECT_LT(at.x, right[0]) << signs[i];
  }
}

// The back arrow stands in the screen's top left corner and the counter in its top right, at the
// shapes of a phone and of a tablet.
TEST_F(AdditionActivityTest, TheBackArrowAndTheCounterStandInTheScreensTopCorners) {
  ActivityTest::ScreenRestore restore;
  for (auto [width, height] : ActivityTest::kScreenShapes) {
    Engine::Screen::SetResolution(width, height);
    auto* m = Open();
    ASSERT_NE(m, nullptr);
    // Within a tenth of the screen's height of its corner.
    const float near = height / 10.0f;
    auto [bl, bb, br, bt] = ActivityTest::ScreenBoxOf(m->backButton->gameObject());
    EXPECT_LT(bl, near) << width << "x" << height;
    EXPECT_GT(bt, height - near) << width << "x" << height;
    auto [cl, cb, cr, ct] = ActivityTest::ScreenBoxOf(m->gameCountText->gameObject());
    EXPECT_GT(cr, width - near) << width << "x" << height;
    EXPECT_GT(ct, height - near) << width << "x" << height;
    EXPECT_LE(cr, width) << width << "x" << height;
  }
}

TEST_F(AdditionActivityTest, TapsOutsideTheCurrentGroupCountNothing) {
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  const auto counts = m->Current().counts;
  // A small cupcake of the other group, then one counted already.
  TapCake(m, static_cast<size_t>(counts[0]));
  EXPECT_TRUE(events.records.empty());
  EXPECT_EQ(m->Counting, 0);
  TapCake(m, 0);
  TapCake(m, 0);
  EXPECT_EQ(m->Counting, 1);
  EXPECT_EQ(events.records.size(), 1u);
}

TEST_F(AdditionActivityTest, TapsBeforeTheTutorialEndsAreRefused) {
  ActivityTest::OpenPage(kPage);
  auto* m = M();
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(ActivityTest::StepUntil([m] { return !m->cakes.empty() && m->cakes[0]->canTouch; }, 40));
  EXPECT_FALSE(m->IsPassedTuto);
  TapCake(m, 0);
  EXPECT_TRUE(events.records.empty());
  EXPECT_FALSE(m->cakes[0]->cream->enabled());
}

TEST_F(AdditionActivityTest, EveryBackPressGoesBackAndTheVisitClosesOnce) {
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  ActivityTest::Tap(ActivityTest::At(m->backButton->gameObject()));
  ActivityTest::Tap(ActivityTest::At(m->backButton->gameObject()));
  // Each press reports the close and asks the root object to go back; the records close the
  // page's visit once.
  EXPECT_EQ(events.closes, std::vector<std::string>{"back"});
  EXPECT_EQ(root.backs, 2);
}

TEST_F(AdditionActivityTest, RowsBreakingItsNeedsAreRefused) {
  struct Case {
    const char* set;
    const char* check;
  };
  for (auto c :
       {Case{"number_answer = '10;15'", "both sums 11 or more"}, Case{"number_answer = '13'", "two sums"},
        Case{"cupcake_color = 'cake_pink;cake_blue'", "two cupcake colour pairs"},
        Case{"number_answer = '13;16'", "a number sound up to the largest sum"},
        Case{"math_audio = 'cake_plus'", "two math sounds"},
        Case{"sound_effect = 'cake_correct'", "two sound effects"}}) {
    ASSERT_TRUE(ActivityTest::RefuseSampleRows<Orvane::MasterTableZentri2StemAdditionQuiz>(
        "zentri2_stem_addition_quiz", c.set));
    ActivityTest::OpenPage(kPage);
    auto* m = M();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(ActivityTest::StepUntil([m] { return m->refused(); }, 5)) << c.set;
    EXPECT_TRUE(ActivityTest::Has(m->failedChecks(), c.check)) << c.set;
    StepSeconds(5);
    EXPECT_TRUE(m->cakes.empty()) << c.set;
  }
}

TEST_F(AdditionActivityTest, TheRowIsReadUnderTheLoadingOverlay) {
  ActivityTest::OpenPage(kPage);
  auto* m = M();
  ASSERT_NO_FATAL_FAILURE(
      ActivityTest::ExpectRowReadUnderTheOverlay(m, events, [m] { return m && m->quizInfo; }));
}

TEST_F(AdditionActivityTest, ASceneWithoutItsPartsIsLeftAtOnce) {
  Engine::SceneManager::RegisterScene("CakeWithoutParts", [](Engine::Scene) {
    Engine::GameObject::Create("GameManager")->AddComponent<AdditionActivityManager>();
  });
  CommonDataCollectionManager::UnitOpen();
  Engine::SceneManager::LoadScene("CakeWithoutParts");
  StepFrames(2);
  EXPECT_EQ(root.backs, 1);
  EXPECT_EQ(events.closes, std::vector<std::string>{"back"});
  StepSeconds(3);
  EXPECT_FALSE(Engine::SceneManager::IsSceneLoaded(LoadingPopup::sceneName));
  EXPECT_EQ(root.backs, 1);
}

}  // namespace
}  // namespace Addition

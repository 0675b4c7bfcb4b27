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
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "records/collection/CommonDataCollectionManager.h"
#include "tests/peers/TestInstall.h"

namespace Addition {
namespace {

constexpr const char* kPage = "vaz_activities_p159";

// Shared set-up and helpers. The members at the end are constructed before the constructor's body
// runs, so events and root are ready when it uses them.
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
    // EXPECT is used because ASSERT macros need a function returning void. A missing manager
    // therefore comes back as null, and the tests assert on the result before using it.
    ActivityTest::OpenPage(kPage);
    auto* m = M();
    EXPECT_NE(m, nullptr);
    if (!m) return nullptr;
    EXPECT_FALSE(m->refused()) << (m->failedChecks().empty() ? "" : m->failedChecks().front());
    // IsTouched is true while taps are blocked, so its turning false marks the start of counting.
    EXPECT_TRUE(ActivityTest::StepUntil([m] { return !m->IsTouched; }, 40));
    return m;
  }
  static void TapCake(AdditionActivityManager* m, size_t i) {
    // The tap lands at the cup's place on the screen, because the child "cup" is what receives
    // touches, not the cupcake's root.
    ActivityTest::Tap(ActivityTest::At(m->samples->cakes[i]->transform()->Find("cup")->gameObject()));
  }
  // Every cupcake of the current group tapped, in tray order.
  static void CountGroup(AdditionActivityManager* m) {
    // Valid for steps 0 and 1 only, since the step indexes the two counts. With counts {10, 3},
    // step 0 taps cupcakes 0 to 9 and step 1 taps 10 to 12.
    int step = m->CurrentCalcIndex();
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
    // A fixed seed makes each of the 40 draws repeatable, and the seed is printed when the colour
    // check fails.
    Engine::Random::InitState(seed);
    m->LoadGameData();
    std::set<int> sums;
    std::set<std::string> colours;
    for (const auto& q : m->activityData) {
      sums.insert(q.answer);
      EXPECT_EQ(q.counts[0] + q.counts[1], q.answer);
      // One group has ten or more and the other at least one, in either order: 13 may be 10 + 3 or
      // 1 + 12, but not 7 + 6.
      EXPECT_TRUE(std::max(q.counts[0], q.counts[1]) >= 10 && std::min(q.counts[0], q.counts[1]) >= 1);
      colours.insert(q.samplePrefabs[0]);
      colours.insert(q.samplePrefabs[1]);
    }
    // The set holds both sums only if the questions drew different ones. Likewise four colour
    // names mean two different pairs; the same pair drawn twice would leave two.
    EXPECT_EQ(sums, (std::set<int>{13, 15}));
    EXPECT_EQ(colours.size(), 4u) << seed;
  }
}

// Plays the whole activity: for both questions the first group, the second group and the review,
// then the end.
TEST_F(AdditionActivityTest, CountingBothGroupsOfBothQuestionsRunsToTheOutro) {
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->gameCountText->text(), "1/2");
  // A copy, so it still describes the first question after the manager has moved on.
  const auto first = m->Current();
  ASSERT_EQ(m->samples->cakes.size(), static_cast<size_t>(first.answer));
  for (int question = 0; question < 2; ++question) {
    // Already true for the first question; for the second it waits through the change of question
    // until taps are accepted again.
    ASSERT_TRUE(
        ActivityTest::StepUntil([&] { return m->CurrentGameCount == question && !m->IsTouched; }, 40));
    EXPECT_EQ(m->gameCountText->text(), std::to_string(question + 1) + "/2");
    CountGroup(m);
    // The group's last tap blocks further taps until the next step opens.
    EXPECT_TRUE(m->IsTouched);
    if (question == 0) {
      ASSERT_FALSE(events.records.empty());
      // The first tap's record carries the running count and the three numbers of the equation:
      // for 10 + 3 it reads count 1, randomInfo [10,3,13], stepCompleted 1.
      EXPECT_EQ(events.records.front(), "{\"count\":1,\"randomInfo\":[" + std::to_string(first.counts[0]) +
                                            "," + std::to_string(first.counts[1]) + "," +
                                            std::to_string(first.answer) + "],\"stepCompleted\":1}");
      EXPECT_TRUE(m->samples->cakes[0]->cream->enabled());
    }
    // The message prints the count reached and the step, which tells a lost tap from a step that
    // did not advance.
    ASSERT_TRUE(ActivityTest::StepUntil([m] { return m->CurrentCalcIndex() == 1 && !m->IsTouched; }, 10))
        << m->Counting << " of " << m->Current().counts[0] << " step " << m->CurrentCalcIndex();
    // The first addend is compared as text. For the sum the state is compared instead, because its
    // text is filled in when the question loads and is merely transparent until the reveal.
    EXPECT_EQ(m->Question->questionObjests[0]->number->text(), std::to_string(m->Current().counts[0]));
    // The sum's box shows its number only in the review.
    EXPECT_NE(m->Question->questionObjests[2]->currentState, QuestionState::ShowNumber);
    CountGroup(m);
    // Waiting for InReview to rise and then to fall brackets the whole review; waiting for the
    // fall alone would succeed before the review had begun.
    ASSERT_TRUE(ActivityTest::StepUntil([m] { return m->InReview; }, 5));
    ASSERT_TRUE(ActivityTest::StepUntil([m] { return !m->InReview; }, 15));
    EXPECT_EQ(m->Question->questionObjests[2]->number->text(),
              std::to_string(m->activityData[static_cast<size_t>(question)].answer));
  }
  EXPECT_TRUE(ActivityTest::StepUntil([m] { return m->finished(); }, 10));
  EXPECT_FALSE(m->backButton->gameObject()->activeSelf());
  // One record per counted cupcake over both questions: 13 + 15 gives 28.
  EXPECT_EQ(events.records.size(),
            static_cast<size_t>(m->activityData[0].answer + m->activityData[1].answer));
  // The last review lit the plus and the equals sign (their sounds play unreported).
  EXPECT_TRUE(m->Question->plusOutline->enabled());
  EXPECT_TRUE(m->Question->equalsOutline->enabled());
  EXPECT_FALSE(ActivityTest::Has(events.audio, "cake_plus"));
}

// The "+" and the "=" are drawn between the three boxes of the sum, from the first question on.
TEST_F(AdditionActivityTest, ThePlusAndEqualsSignsAreDrawnBetweenTheBoxes) {
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  const char* signs[] = {"Plus", "Equal"};
  // Sign i belongs between boxes i and i + 1. In canvas units the plus is centred at -110, between
  // a first box ending at -165 and a second starting at -55.
  for (int i = 0; i < 2; ++i) {
    auto* sign = Engine::GameObject::Find(signs[i]);
    ASSERT_NE(sign, nullptr) << signs[i];
    auto* text = sign->GetComponent<Engine::Text>();
    ASSERT_NE(text, nullptr) << signs[i];
    EXPECT_TRUE(text->isActiveAndEnabled()) << signs[i];
    // Being enabled does not prove that glyphs are drawn, so the pixels themselves are counted.
    EXPECT_GT(ActivityTest::InkedPixels(text), 40) << signs[i] << " draws nothing";
    auto left =
        ActivityTest::ScreenBoxOf(m->Question->questionObjests[static_cast<size_t>(i)]->number->gameObject());
    auto right = ActivityTest::ScreenBoxOf(
        m->Question->questionObjests[static_cast<size_t>(i) + 1]->number->gameObject());
    auto at = ActivityTest::At(sign);
    // A screen box is ordered left, bottom, right, top: the sign must lie past the left box's
    // right edge and before the right box's left edge.
    EXPECT_GT(at.x, left[2]) << signs[i];
    EXPECT_LT(at.x, right[0]) << signs[i];
  }
}

// The back arrow stands in the screen's top left corner and the counter in its top right, at the
// shapes of a phone and of a tablet.
TEST_F(AdditionActivityTest, TheBackArrowAndTheCounterStandInTheScreensTopCorners) {
  ActivityTest::ScreenRestore restore;
  for (auto [width, height] : ActivityTest::kScreenShapes) {
    // The resolution is set before the page opens, so each shape gets a scene of its own.
    Engine::Screen::SetResolution(width, height);
    auto* m = Open();
    ASSERT_NE(m, nullptr);
    // Within a tenth of the screen's height of its corner.
    const float near = height / 10.0f;
    // Screen heights grow upwards, so the top edge is compared with height - near. On a screen
    // 1000 high the arrow must start within 100 of the left edge and end above 900.
    auto [bl, bb, br, bt] = ActivityTest::ScreenBoxOf(m->backButton->gameObject());
    EXPECT_LT(bl, near) << width << "x" << height;
    EXPECT_GT(bt, height - near) << width << "x" << height;
    auto [cl, cb, cr, ct] = ActivityTest::ScreenBoxOf(m->gameCountText->gameObject());
    EXPECT_GT(cr, width - near) << width << "x" << height;
    EXPECT_GT(ct, height - near) << width << "x" << height;
    // Being near the corner is not enough: the counter must not run over the right edge either.
    EXPECT_LE(cr, width) << width << "x" << height;
  }
}

TEST_F(AdditionActivityTest, TapsOutsideTheCurrentGroupCountNothing) {
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  const auto counts = m->Current().counts;
  // A small cupcake of the other group, then one counted already.
  TapCake(m, static_cast<size_t>(counts[0]));
  // Neither the record nor the count may move for a cupcake of the group that is not yet due.
  EXPECT_TRUE(events.records.empty());
  EXPECT_EQ(m->Counting, 0);
  // The same cupcake twice: the first tap counts it and the second leaves the count and the
  // records at one.
  TapCake(m, 0);
  TapCake(m, 0);
  EXPECT_EQ(m->Counting, 1);
  EXPECT_EQ(events.records.size(), 1u);
}

TEST_F(AdditionActivityTest, TapsBeforeTheTutorialEndsAreRefused) {
  ActivityTest::OpenPage(kPage);
  auto* m = M();
  ASSERT_NE(m, nullptr);
  // Waits until the cupcake itself is touchable while the tutorial still runs, so the refusal
  // below comes from the tutorial and not from an untouchable cupcake.
  ASSERT_TRUE(ActivityTest::StepUntil(
      [m] { return m->samples && !m->samples->cakes.empty() && m->samples->cakes[0]->canTouch; }, 40));
  EXPECT_FALSE(m->IsPassedTuto);
  TapCake(m, 0);
  EXPECT_TRUE(events.records.empty());
  EXPECT_FALSE(m->samples->cakes[0]->cream->enabled());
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

// Each case changes one column of the sample row and names the check that must then fail. The sum
// 10 fails because the smallest split is 10 + 1, and a single sum or colour pair cannot serve two
// questions.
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
    // Time is given after the refusal so that a late step of the flow would show. The tray may be
    // missing or empty, but no cupcake may appear.
    StepSeconds(5);
    EXPECT_TRUE(!m->samples || m->samples->cakes.empty()) << c.set;
  }
}

TEST_F(AdditionActivityTest, TheRowIsReadUnderTheLoadingOverlay) {
  ActivityTest::OpenPage(kPage);
  auto* m = M();
  // A fatal failure inside a helper only leaves the helper, so the macro is needed to stop this
  // test too. The condition becomes true once the row has reached quizInfo.
  ASSERT_NO_FATAL_FAILURE(
      ActivityTest::ExpectRowReadUnderTheOverlay(m, events, [m] { return m && m->quizInfo; }));
}

// The scene holds a manager and nothing else, so the visit must close and go back without any tap.
TEST_F(AdditionActivityTest, ASceneWithoutItsPartsIsLeftAtOnce) {
  Engine::SceneManager::RegisterScene("CakeWithoutParts", [](Engine::Scene) {
    Engine::GameObject::Create("GameManager")->AddComponent<AdditionActivityManager>();
  });
  // This scene is loaded directly and not through OpenPage, so the test opens the unit itself.
  CommonDataCollectionManager::UnitOpen();
  Engine::SceneManager::LoadScene("CakeWithoutParts");
  StepFrames(2);
  EXPECT_EQ(root.backs, 1);
  EXPECT_EQ(events.closes, std::vector<std::string>{"back"});
  // Three more seconds show that the loading scene is gone and that no second call to go back
  // follows.
  StepSeconds(3);
  EXPECT_FALSE(Engine::SceneManager::IsSceneLoaded(LoadingPopup::sceneName));
  EXPECT_EQ(root.backs, 1);
}

// The tutorial lasts as long as its animation state: a longer clip keeps the taps blocked longer.
TEST_F(AdditionActivityTest, TheTutorialWaitsForItsAnimationStatesLength) {
  ActivityTest::OpenPage(kPage);
  auto* m = M();
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(ActivityTest::StepUntil([m] { return m->tuto.Get() != nullptr; }, 5));
  // The scene builds this clip 2 s long. It is stretched to 4 s once the manager has its animator
  // and before the hand appears, so the tutorial's wait has to use the new length.
  m->tuto->runtimeAnimatorController()->layers.front().FindState("tuto")->motion->length = 4;
  auto* hand = Engine::GameObject::Find("Tutorial")->transform()->Find("Hand")->gameObject();
  ASSERT_TRUE(ActivityTest::StepUntil([hand] { return hand->activeSelf(); }, 40));
  // 3.8 s is past the original 2 s but short of 4, so taps are still blocked; another 0.4 s makes
  // 4.2 and the tutorial is over.
  StepSeconds(3.8f);
  EXPECT_FALSE(m->IsPassedTuto);
  EXPECT_TRUE(m->IsTouched);
  EXPECT_TRUE(hand->activeSelf());
  StepSeconds(0.4f);
  EXPECT_TRUE(m->IsPassedTuto);
  EXPECT_FALSE(m->IsTouched);
  EXPECT_FALSE(hand->activeSelf());
}

// A number asked for without force waits for channel 0: it is neither played nor reported while
// that channel plays; forced, it is.
TEST_F(AdditionActivityTest, ANumberNotForcedIsDroppedWhileChannelZeroPlays) {
  for (const char* n : {"cake_nine", "cake_three", "cake_four"})
    ActivityTest::Voice(std::string(AdditionActivityManager::activitySoundPath) + "/" + n, 2);
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  StepSeconds(3);
  // Emptied so that the comparisons below see only the sounds asked for here.
  events.audio.clear();
  m->PlayNumberSound(9, true);
  ASSERT_EQ(events.audio, std::vector<std::string>{"cake_nine"});
  // Unforced while nine still sounds, so the list stays as it was.
  m->PlayNumberSound(3, false);
  EXPECT_EQ(events.audio, std::vector<std::string>{"cake_nine"});
  // Zero adds nothing to the list even when forced.
  m->PlayNumberSound(0, true);
  EXPECT_EQ(events.audio.size(), 1u);
  m->PlayNumberSound(3, true);
  EXPECT_EQ(events.audio.back(), "cake_three");
  StepSeconds(5);
  // Five seconds later the channel is free, and the unforced request goes through.
  m->PlayNumberSound(4, false);
  EXPECT_EQ(events.audio.back(), "cake_four");
}

// A box's number fades over its times (out over 0.6 s while it waits, in over 0.1 s when
// revealed, with its sparkle), and its outline over 0.5 s.
TEST_F(AdditionActivityTest, TheBoxesFadeTheirNumbersAndOutlinesOverTheirTimes) {
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  auto* box = m->Question->questionObjests[1].Get();
  ASSERT_NE(box, nullptr);
  box->SetQuestionState(QuestionState::ShowNumber);
  EXPECT_TRUE(box->fx->isPlaying());
  // Half of the 0.1 s fade, taken in steps of 0.01 so that several fall within it. The bounds are
  // wide, so the test asks for a value on the way and not for a particular easing.
  StepSeconds(0.05f, 0.01f);
  float a = box->number->color().a;
  EXPECT_GT(a, 0.1f);
  EXPECT_LT(a, 0.9f);
  // 0.15 s in all, past the end of the fade, so the alpha must be exactly 1.
  StepSeconds(0.1f, 0.01f);
  EXPECT_FLOAT_EQ(box->number->color().a, 1);
  box->SetQuestionState(QuestionState::Active);
  EXPECT_TRUE(box->Active);
  // Halfway through the 0.6 s fade out; the further 0.4 s below make 0.7 and complete it.
  StepSeconds(0.3f, 0.01f);
  a = box->number->color().a;
  EXPECT_GT(a, 0.2f);
  EXPECT_LT(a, 0.8f);
  StepSeconds(0.4f, 0.01f);
  EXPECT_FLOAT_EQ(box->number->color().a, 0);
  box->ShowOutline(true, false);
  StepSeconds(0.25f, 0.01f);
  a = box->outline->effectColor.a;
  EXPECT_GT(a, 0.2f);
  EXPECT_LT(a, 0.8f);
  StepSeconds(0.35f, 0.01f);
  EXPECT_FLOAT_EQ(box->outline->effectColor.a, 1);
  // No time is stepped before the checks: the direct state has to set both alphas within the call.
  box->SetQuestionState(QuestionState::Inactive_direct);
  EXPECT_FLOAT_EQ(box->number->color().a, 0);
  EXPECT_FLOAT_EQ(box->outline->effectColor.a, 0);
}

// Between the questions the tray slides out below the screen and stays there, and the second
// question's tray slides back in.
TEST_F(AdditionActivityTest, TheTraySlidesOutAfterAQuestionAndBackInForTheNext) {
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  auto* tray = static_cast<Engine::RectTransform*>(m->samples->transform());
  const float home = tray->anchoredPosition().y;
  // Starts the slide directly, without playing a question to its end.
  m->samples->StartRoutine(m->samples->ShowSamples(false, 0));
  StepSeconds(0.25f, 0.01f);
  // The tray leaves by moving and stays active, which is checked again once it is away.
  EXPECT_TRUE(tray->gameObject()->activeInHierarchy());
  EXPECT_LT(tray->anchoredPosition().y, home - 50);
  StepSeconds(0.5f, 0.01f);
  const float away = tray->anchoredPosition().y;
  // The tray rests at -110 and goes to -900, a drop of 790, so 600 below home is reached only near
  // the end of the slide.
  EXPECT_LT(away, home - 600);
  EXPECT_TRUE(tray->gameObject()->activeInHierarchy());
  m->samples->StartRoutine(m->samples->ShowSamples(true, 0));
  StepSeconds(0.8f, 0.01f);
  EXPECT_FLOAT_EQ(tray->anchoredPosition().y, home);
}

// A cupcake's size is its animator's bool "big": the counted group grows, the other shrinks.
TEST_F(AdditionActivityTest, TheCurrentGroupIsBigByItsAnimatorsBool) {
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  const auto counts = m->Current().counts;
  for (size_t i = 0; i < m->samples->cakes.size(); ++i) {
    auto* cake = m->samples->cakes[i].Get();
    bool first = static_cast<int>(i) < counts[0];
    EXPECT_EQ(cake->anim->GetBool("big"), first) << i;
    EXPECT_NEAR(cake->transform()->localScale().x, first ? 1.0f : 0.7f, 0.01f) << i;
  }
  // Forces the second step while the manager is still at the first; the groups must swap sizes.
  // The 0.3 s below outlast the 0.2 s scale tween.
  m->samples->ReSizeSamplesForCalcIndex(false, 1);
  StepSeconds(0.3f);
  auto* last = m->samples->cakes.back().Get();
  EXPECT_TRUE(last->anim->GetBool("big"));
  EXPECT_TRUE(last->canTouch);
  EXPECT_NEAR(last->transform()->localScale().x, 1.0f, 0.01f);
  EXPECT_NEAR(m->samples->cakes[0]->transform()->localScale().x, 0.7f, 0.01f);
}

// Each group stands in rows of five on its own side of the tray, no cupcake over another, the
// whole tray on the screen at every shape.
TEST_F(AdditionActivityTest, EachGroupStandsInRowsOfFiveOnItsOwnSideOfTheTray) {
  ActivityTest::ScreenRestore restore;
  for (auto [width, height] : ActivityTest::kScreenShapes) {
    Engine::Screen::SetResolution(width, height);
    auto* m = Open();
    ASSERT_NE(m, nullptr);
    // Lets the tray and the cupcakes' sizes settle before their places are measured.
    StepSeconds(1);
    const auto counts = m->Current().counts;
    std::vector<std::array<float, 4>> boxes;
    for (const auto& cake : m->samples->cakes)
      boxes.push_back(ActivityTest::ScreenBoxOf(cake->transform()->Find("cup")->gameObject()));
    for (size_t i = 0; i < boxes.size(); ++i) {
      auto [l, b, r, t] = boxes[i];
      EXPECT_GE(l, 0) << width;
      EXPECT_LE(r, width) << width;
      EXPECT_GE(b, 0) << width;
      for (size_t j = i + 1; j < boxes.size(); ++j) {
        // Two cupcakes are apart when one lies wholly right, left, above or below the other; a
        // pixel of tolerance absorbs rounding.
        bool apart =
            boxes[j][0] >= r - 1 || boxes[j][2] <= l + 1 || boxes[j][1] >= t - 1 || boxes[j][3] <= b + 1;
        EXPECT_TRUE(apart) << i << " and " << j << " at " << width;
      }
    }
    // Rows of five: the sixth cupcake of a group starts a new row under the first.
    for (int g = 0; g < 2; ++g) {
      size_t first = g == 0 ? 0 : static_cast<size_t>(counts[0]);
      // A group of five or fewer has no second row to check. The largest possible here is 14, from
      // 14 + 1, which still fits three rows of five, so the wider rows do not come into play.
      if (counts[static_cast<size_t>(g)] > 5) {
        EXPECT_NEAR(boxes[first + 5][0], boxes[first][0], 1) << width;
        EXPECT_LT(boxes[first + 5][3], boxes[first][1] + 1) << width;
      }
    }
    // The starting values are the screen's edges, so that any cupcake found further in replaces
    // them.
    float firstRight = 0, secondLeft = static_cast<float>(width);
    for (size_t i = 0; i < boxes.size(); ++i) {
      if (static_cast<int>(i) < counts[0])
        firstRight = std::max(firstRight, boxes[i][2]);
      else
        secondLeft = std::min(secondLeft, boxes[i][0]);
    }
    EXPECT_LT(firstRight, secondLeft) << width;
  }
}

// An equation missing a box keeps an empty entry for it, and with other than three boxes no
// number is set.
TEST_F(AdditionActivityTest, AnEquationWithoutItsThreeBoxesSetsNoNumbers) {
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  auto* panelObject = Engine::GameObject::Create("OtherQuestions");
  // Two children, of which only "back_0" is a box. It has no child "number", so it also runs
  // through its states without a text.
  Engine::GameObject::Create("back_0", panelObject->transform())->AddComponent<AdditionActivityQuestion>();
  Engine::GameObject::Create("stray", panelObject->transform());
  auto* panel = panelObject->AddComponent<AdditionActivityQuestionPanel>();
  // The host must be set before the numbers are loaded, since the sum is taken from it.
  panel->host = m;
  panel->InitializeQuestionData({10, 3});
  ASSERT_EQ(panel->questionObjests.size(), 2u);
  EXPECT_FALSE(panel->questionObjests[1]);
  // Two boxes against three numbers: the box that exists keeps its initial 0 and not the 10 meant
  // for it. The data below is still stored, with the manager's sum in place of 10 + 3.
  EXPECT_EQ(panel->questionObjests[0]->Answer(), 0);
  EXPECT_EQ(panel->questionData, (std::vector<int>{10, 3, m->CurrentAnswer()}));
}

}  // namespace
}  // namespace Addition

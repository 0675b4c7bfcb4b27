/*
 * Plays the cow farm scene from launch to teardown, through simulated taps, drags and stepped
 * time. The fixture registers the scene, voices and sample rows, then Open launches the page and
 * OpenAndTapWord carries on through the word step to the point where the farm cows can be dragged.
 * What the game reports (audio texts, answer records, closes) collects in events, which the tests
 * compare with the state of the scene's objects. Time moves only when a test steps it, so waits
 * are written as conditions with a limit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "activities/common/drag3d/DragHandler.h"
#include "activities/counting/counting_frame/CountingSceneTest.h"
#include "activities/counting/cow_farm/CowFarmManager.h"
#include "activities/counting/cow_farm/CowFarmPlayManager.h"
#include "activities/counting/cow_farm/CowFarmScene.h"
#include "activities/counting/cow_farm/CowFarmWordStudy.h"
#include "appbase/state/GlobalStateData.h"
#include "engine/extensions/EngineExtension.h"
#include "lessons/state/LessonRoot.h"
#include "lessons/state/LessonSession.h"
#include "platform/anim/Tween.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/physics/Collider.h"
#include "platform/render/Compositor.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/scene/WorldTest.h"
#include "platform/ui/RectTransform.h"
#include "tests/peers/TestInstall.h"

using Lessons::LessonRoot;

namespace CowFarmCounting {
namespace {

using CountingTest::DragOnto;
using CountingTest::Named;

constexpr const char* kPage = "vaz_counting_p083";

class CowFarmTest : public Engine::TestWorld {
 protected:
  CowFarmTest() {
    ActivityTest::PrepareScenes(RegisterScene);
    CountingTest::Voices({"counting_one", "counting_two", "counting_three", "counting_word_cow",
                          "counting_intro_cows", "counting_guide_tap_cow", "counting_guide_drag_cows"},
                         0.6f);
    CountingTest::Voices({"counting_bgm", "counting_moo", "counting_cows_come", "counting_moo_low",
                          "counting_moo_high", "counting_correct", "counting_wrong"},
                         0.3f);
    for (const char* name : {"outro_01", "outro_02", "common_learn_end_fanfare"})
      ActivityTest::Voice(std::string("Sounds_common/") + name, 1.0f);
    CountingTest::RecordInto(events, goals);
    EXPECT_TRUE(ActivityTest::LoadSampleMasterData());
    ActivityTest::LoadLaunchedScenes();
  }
  static CowFarmManager* M() { return CowFarmManager::Instance(); }
  // Launches the page and, unless toPlay is false, steps until the intro has ended. Tests pass
  // false when they must change the scene before the word step opens, or when the intro is
  // expected never to end. A replay is a run with the tutorial flag off.
  CowFarmManager* Open(bool replay, bool toPlay = true) {
    root.Install();
    Lessons::LessonSession::ChooseLesson("vaz_zentri_sampler_lesson_01");
    Lessons::LessonSession::SetTutorial(!replay);
    ActivityTest::OpenPage(kPage);
    auto* m = M();
    EXPECT_NE(m, nullptr);
    if (m && toPlay) {
      EXPECT_TRUE(ActivityTest::StepUntil([&] { return m->introEnded(); }));
    }
    return m;
  }
  // A name that finds no object counts as not enabled, so this can be polled before the object
  // exists. An object that is found must have a BoxCollider.
  static bool Enabled(const std::string& name) {
    auto* object = Named(name);
    return object && object->GetComponent<Engine::BoxCollider>()->enabled();
  }
  // Enabled comes first because it also proves that the object exists, which the second lookup
  // relies on.
  static bool Draggable(const std::string& name) {
    return Enabled(name) && Named(name)->GetComponent<ZentriExerciseNumbers::DragHandler>()->Draggable();
  }
  // The word cow tapped; stepped until the three farm cows can be dragged.
  CowFarmManager* OpenAndTapWord(bool replay) {
    auto* m = Open(replay);
    if (!m) return nullptr;
    // The word cow's collider stays off until the tap instruction has finished, so a tap made
    // earlier would not reach it.
    EXPECT_TRUE(ActivityTest::StepUntil([&] { return Enabled("Steps/WordStudy/WordCow"); }));
    CountingTest::TapOn("Steps/WordStudy/WordCow");
    EXPECT_TRUE(ActivityTest::Has(events.audio, "cow"));
    // The word step hands over 3 seconds after the tap, so the limit has to cover that delay as
    // well as the opening of the play step.
    EXPECT_TRUE(ActivityTest::StepUntil([&] { return Draggable("Steps/PlayStep/Cow1"); }, 10));
    return m;
  }
  // Counts exact matches of one audio text over the whole run so far.
  int Count(const std::string& text) const {
    return static_cast<int>(std::count(events.audio.begin(), events.audio.end(), text));
  }
  static bool Correct(const std::string& record) { return nlohmann::json::parse(record)["isCorrect"]; }
  bool Outro() const {
    return ActivityTest::Has(events.texts, "Well done!") || ActivityTest::Has(events.texts, "Great job!");
  }

  // Declared first, so it is built before the other members here and destroyed after them.
  Peers::TestInstall install;
  ActivityTest::Events events;
  int goals = 0;
  ActivityTest::RootStandIn root;
};

// A first-time player's tap hand points half way up the word cow's box, wherever the box sits.
TEST_F(CowFarmTest, TheTapHandPointsHalfWayUpTheWordCowsBox) {
  // The intro must not have ended yet: the hand is placed once, when the word step opens, so the
  // box has to be moved before that.
  auto* m = Open(false, false);
  ASSERT_NE(m, nullptr);
  ASSERT_NE(m->wordStudy.Get(), nullptr);
  Engine::Transform* cow = m->wordStudy->cow.Get();
  ASSERT_NE(cow, nullptr);
  // A centre 1.2 above the cow's origin is halved to 0.6, the height used for the expected point
  // below. A value set here shows that the hand follows the box and not a fixed height.
  cow->GetComponent<Engine::BoxCollider>()->center = {0, 1.2f, 0};
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->introEnded(); }));
  auto* hand = static_cast<Engine::RectTransform*>(m->wordStudy->handClick.Get());
  // The hand appears only when the idle timer calls the tutorial, so nothing is tapped while this
  // waits.
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return hand->gameObject()->activeSelf(); }, 15));
  Engine::Vector2 expected = EngineExtension::WorldToCanvas(
      m->wordStudy->canvas.Get(), cow->TransformPoint({0, 0.6f, 0}), Engine::Camera::main());
  EXPECT_LT((hand->anchoredPosition() - expected).magnitude(), 0.5f);
}

TEST_F(CowFarmTest, ThreeCowsIntoTheCowshedAreCountedByHowManyAreInThenTheOutro) {
  auto* m = OpenAndTapWord(true);
  ASSERT_NE(m, nullptr);
  // The cows go in out of name order, so a count taken from a cow's own number would say "three"
  // first and fail the comparison below.
  for (const char* cow : {"Cow3", "Cow1", "Cow2"}) {
    ASSERT_TRUE(ActivityTest::StepUntil([&] { return Draggable(std::string("Steps/PlayStep/") + cow); }, 5))
        << cow;
    DragOnto(std::string("Steps/PlayStep/") + cow, "Cowshed/CowshedCollider");
    ASSERT_TRUE(Correct(events.records.back())) << cow;
    StepSeconds(1.2f);
    // A cow that is in becomes a child of the shed, so it is found under the new path only after
    // its walk has ended.
    EXPECT_EQ(Named(std::string("Cowshed/") + cow) != nullptr, true) << cow;
  }
  ASSERT_EQ(events.records.size(), 3u);
  // The first cow in shows "1" whichever it was.
  std::vector<std::string> counts;
  for (auto& a : events.audio)
    if (a == "one" || a == "two" || a == "three") counts.push_back(a);
  EXPECT_EQ(counts, (std::vector<std::string>{"one", "two", "three"}));
  EXPECT_EQ(m->PM()->cowshedList.size(), 3u);
  // The result is kept rather than asserted at once, so the back button is checked even when the
  // outro does not come.
  bool outro = ActivityTest::StepUntil([&] { return Outro(); }, 20);
  EXPECT_FALSE(m->backButton->gameObject()->activeSelf());
  ASSERT_TRUE(outro);
  EXPECT_EQ(goals, 0);
}

// Every press and release counts, also on a cow that is not draggable: over the shed it walks in,
// elsewhere it is a miss and the cow goes back.
TEST_F(CowFarmTest, EveryReleaseCountsALockedCowOverTheShedWalksInAndElsewhereGoesBack) {
  auto* m = OpenAndTapWord(true);
  ASSERT_NE(m, nullptr);
  auto* cow = Named("Steps/PlayStep/Cow2");
  // Taken before any press, as the place a missed cow has to return to.
  Engine::Vector3 home = cow->transform()->position();
  // Locked cows (as in the demonstration): a press and release elsewhere is a miss.
  for (const char* name : {"Cow1", "Cow2", "Cow3"})
    Named(std::string("Steps/PlayStep/") + name)
        ->GetComponent<ZentriExerciseNumbers::DragHandler>()
        ->SetDraggable(false);
  // A point on the screen away from the shed, so the release is recorded as a wrong answer.
  DragOnto("Steps/PlayStep/Cow2", Engine::Vector2{500, 480});
  ASSERT_EQ(events.records.size(), 1u);
  EXPECT_FALSE(Correct(events.records.back()));
  EXPECT_LT(Engine::Vector3::Distance(cow->transform()->position(), home), 1e-3f);
  // A release over the shed's area counts as a drop into the shed, the locked cow not dragged.
  DragOnto("Steps/PlayStep/Cow2", "Cowshed/CowshedCollider");
  ASSERT_EQ(events.records.size(), 2u);
  EXPECT_TRUE(Correct(events.records.back()));
  // The record is written at the release, but the cow joins cowshedList only once it has walked
  // in, hence the wait.
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->PM()->cowshedList.size() == 1u; }, 3));
  EXPECT_EQ(cow->transform()->parent()->name(), "Cowshed");
}

TEST_F(CowFarmTest, AReturningPlayerHearsEachInstructionFromTheIdlePromptAtMostThreeTimes) {
  auto* m = OpenAndTapWord(true);
  ASSERT_NE(m, nullptr);
  // Nothing is touched for the whole minute, so the idle prompts are all that happens, and they
  // must not leave an answer record.
  StepSeconds(60);
  // Six idle spells: the drag instruction on three of them, the punch on all.
  EXPECT_EQ(m->PM()->guidancePlayCount, 3);
  EXPECT_TRUE(events.records.empty());
}

TEST_F(CowFarmTest, WithoutTheAppTheSceneLoadsItsOwnRow) {
  // Open is not used here: it would install the root, and this test needs the scene to start
  // without one and fall back to its own row.
  ASSERT_FALSE(LessonRoot::Present());
  Engine::SceneManager::LoadScene(kSceneName);
  Step();
  auto* m = M();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->exerciseID, 20003);
  EXPECT_EQ(GlobalStateData::exerciseInfo->exerciseID, 20003);
  EXPECT_EQ(static_cast<int>(GlobalStateData::exerciseInfo->exerciseType), 31);
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->introEnded(); }));
  EXPECT_FALSE(m->refused());
  EXPECT_TRUE(m->isTutorial);
  EXPECT_TRUE(ActivityTest::StepUntil([&] { return Enabled("Steps/WordStudy/WordCow"); }));
}

TEST_F(CowFarmTest, TeardownKillsEveryRunningTweenAndTheBackButtonLeavesOnce) {
  // On to the play step, whose end kills the tweens.
  auto* m = OpenAndTapWord(true);
  ASSERT_NE(m, nullptr);
  // The second tap lands on a button that has already been used; one close and one back show that
  // it is ignored.
  for (int i = 0; i < 2; ++i) ActivityTest::Tap(ActivityTest::At(m->backButton->gameObject()));
  EXPECT_EQ(events.closes, std::vector<std::string>{"back"});
  EXPECT_EQ(root.backs, 1);
  auto* kept = Engine::GameObject::Create("Kept");
  // The object outlives the scene change, so its tween cannot end merely because its target was
  // destroyed. Finding it inactive shows that the teardown kills tweens beyond the scene's own.
  Engine::DontDestroyOnLoad(kept);
  auto keptTween = Engine::TweenMove(kept->transform(), {5, 0, 0}, 10);
  Engine::SceneManager::RegisterScene("Blank", [](Engine::Scene) {});
  Engine::SceneManager::LoadScene("Blank");
  StepFrames(2);
  // Killed where it stood, not completed.
  EXPECT_FALSE(keptTween.IsActive());
  // The tween covers 5 units in 10 seconds and has run for only a few frames. Had it been
  // completed instead of killed, x would be 5.
  EXPECT_LT(kept->transform()->position().x, 1);
}

TEST_F(CowFarmTest, ARowWithOneGuidanceIsRefused) {
  // Replaces the rows loaded by the fixture, and must come before Open so that the scene reads the
  // edited one. The single value 'a' gives one guidance clip where the check wants two.
  ASSERT_TRUE(Orvane::MasterTableZentriCounting::Load(*ActivityTest::EditedSample(
      install.Folder().Path(),
      "UPDATE zentri_counting SET guidance_audio = 'a' WHERE zentri_counting_mid = 10083")));
  // Waiting for the intro would fail here, since a refused row never gets that far.
  auto* m = Open(false, false);
  ASSERT_NE(m, nullptr);
  StepSeconds(5);
  EXPECT_EQ(m->failedChecks(), std::vector<std::string>{"two GuidanceAudio"});
  EXPECT_FALSE(m->introEnded());
}

// A first-time player left idle in the play step is shown a cow going into the shed, with the
// hand beside it; the farm cows are locked while it runs and can be dragged in again after it.
TEST_F(CowFarmTest, TheDemonstrationShowsACowGoingIntoTheShedThenTheCowsCanBeDraggedAgain) {
  auto* m = OpenAndTapWord(false);
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(m->PM()->tutorialCow);
  auto* demo = m->PM()->tutorialCow.Get();
  // The demonstration starts from the idle timer, so the test touches nothing after the word cow.
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return demo->activeSelf(); }, 12));
  EXPECT_FALSE(Draggable("Steps/PlayStep/Cow1"));
  auto* model = demo->transform()->GetChild(0);
  auto* picture = model->GetComponent<Engine::SpriteRenderer>();
  ASSERT_TRUE(picture && picture->sprite);
  EXPECT_TRUE(ActivityTest::WhollyOnScreen(picture));
  // The hand hangs below the model, so it travels with the cow during the walk.
  auto* hand = Named("TutorialCow/TutorialCowModel/TutorialCowHand");
  ASSERT_NE(hand, nullptr);
  EXPECT_TRUE(ActivityTest::WhollyOnScreen(hand->GetComponent<Engine::SpriteRenderer>()));
  const float start = model->position().x;
  StepSeconds(1);
  const Engine::Vector3 shed = Named("Cowshed")->transform()->position();
  // After one second the model must be more than one unit closer to the shed than it began, which
  // a cow standing still or walking away would fail.
  EXPECT_LT(std::abs(model->position().x - shed.x), std::abs(start - shed.x) - 1);
  ASSERT_TRUE(
      ActivityTest::StepUntil([&] { return !demo->activeSelf() && Draggable("Steps/PlayStep/Cow1"); }, 5));
  // A real drag after the demonstration shows that the lock was lifted and that the demonstration
  // did not use up the step.
  DragOnto("Steps/PlayStep/Cow1", "Cowshed/CowshedCollider");
  ASSERT_FALSE(events.records.empty());
  EXPECT_TRUE(Correct(events.records.back()));
}

}  // namespace
}  // namespace CowFarmCounting

/*
 * Plays the sheep activity through its real scene, with simulated taps and drags and stepped time.
 * The fixture prepares scenes, voices and sample data, and collects audio, texts, records and
 * closes in events for the tests to compare. OpenAndTap brings the game past the intro and the
 * first tap to the point where a sheep can be dragged, which the drag and walk tests start from.
 * The remaining tests cover leaving the scene and refusing unfit content.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "activities/common/drag3d/CharacterReferenceFinder.h"
#include "activities/common/drag3d/DragHandler.h"
#include "activities/counting/counting_frame/CountingSceneTest.h"
#include "activities/counting/sheep/SheepScene.h"
#include "activities/counting/sheep/Sheep_Controller.h"
#include "activities/counting/sheep/Sheep_GameManager.h"
#include "appbase/state/GlobalStateData.h"
#include "lessons/state/LessonSession.h"
#include "platform/anim/Tween.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TestInstall.h"

namespace SheepCounting {
namespace {

using CountingTest::DragOnto;
using CountingTest::Named;

constexpr const char* kPage = "vaz_counting_p074";

class SheepTest : public Engine::TestWorld {
 protected:
  // Voices are registered with fixed lengths (0.6 s, 0.3 s and 1 s), and the sample data is
  // loaded, before any test opens a page. A new sound the scene depends on belongs in one of these
  // lists.
  SheepTest() {
    ActivityTest::PrepareScenes(RegisterScene);
    CountingTest::Voices({"counting_one", "counting_two", "counting_three", "counting_four",
                          "counting_word_sheep", "counting_intro_sheep"},
                         0.6f);
    CountingTest::Voices(
        {"counting_bgm", "counting_baa", "counting_steps", "counting_correct", "counting_wrong"}, 0.3f);
    for (const char* name : {"outro_01", "outro_02", "common_learn_end_fanfare"})
      ActivityTest::Voice(std::string("Sounds_common/") + name, 1.0f);
    CountingTest::RecordInto(events, goals);
    EXPECT_TRUE(ActivityTest::LoadSampleMasterData());
    ActivityTest::LoadLaunchedScenes();
    root.Install();
  }
  static Sheep_GameManager* M() { return Sheep_GameManager::Instance(); }
  // Draggable takes two switches: the collider must be enabled and the drag handler must allow
  // dragging. A sheep that can be tapped in the opening step passes the first without needing the
  // second.
  static bool Draggable(Sheep_Controller* sheep) {
    return sheep && sheep->characterFinder && sheep->characterFinder->Collider()->enabled() &&
           sheep->characterFinder->GetDragHandler()->Draggable();
  }
  // dropCount doubles as the index of the sheep whose turn it is: after two landings it is 2, so
  // Sheep2 is next. Once it reaches SheepCount the result is null, which Draggable reads as false.
  Sheep_Controller* Current(Sheep_GameManager* m) const {
    return m->dropCount < m->SheepCount() ? m->sheepController[static_cast<size_t>(m->dropCount)].Get()
                                          : nullptr;
  }
  // Opened as a first-time or returning player, the first sheep tapped; stepped to the first drag.
  Sheep_GameManager* OpenAndTap(bool replay) {
    // The flag is inverted: a replay is a session without the tutorial. It is set before the page
    // opens.
    Lessons::LessonSession::SetTutorial(!replay);
    ActivityTest::OpenPage(kPage);
    auto* m = M();
    EXPECT_NE(m, nullptr);
    if (!m) return nullptr;
    EXPECT_TRUE(ActivityTest::StepUntil([&] { return m->introEnded(); }));
    auto* first = m->sheepController.front().Get();
    // The end of the intro is not enough for the tap; the sheep's collider must be on to receive
    // it.
    EXPECT_TRUE(ActivityTest::StepUntil([&] { return first->characterFinder->Collider()->enabled(); }));
    CountingTest::TapOn("Sheep0");
    // Cleared by the first branch of Sheep_Controller::OnPress, so this shows that the tap arrived
    // and was taken as a tap, not as a drag.
    EXPECT_FALSE(first->isClick);
    EXPECT_TRUE(ActivityTest::StepUntil([&] { return Draggable(Current(m)); }, 20));
    return m;
  }
  static bool Correct(const std::string& record) { return nlohmann::json::parse(record)["isCorrect"]; }
  bool Outro() const {
    return ActivityTest::Has(events.texts, "Well done!") || ActivityTest::Has(events.texts, "Great job!");
  }

  // Declared first, so it is set up before the other members and torn down after them.
  Peers::TestInstall install;
  ActivityTest::Events events;
  int goals = 0;
  ActivityTest::RootStandIn root;
};

TEST_F(SheepTest, EverySheepHopsOntoTheFenceAndIsCountedThenTheOutro) {
  auto* m = OpenAndTap(false);
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(ActivityTest::Has(events.audio, "sheep"));
  // The tap was no drag: nothing recorded.
  EXPECT_TRUE(events.records.empty());
  for (int i = 0; i < m->SheepCount(); ++i) {
    // The next sheep becomes draggable some time after the previous one has landed, so each round
    // waits for it, up to 20 s.
    ASSERT_TRUE(ActivityTest::StepUntil([&] { return Draggable(Current(m)); }, 20)) << i;
    auto* sheep = Current(m);
    DragOnto(sheep->gameObject()->name(), "Fence");
    // One record per drop: the drag that succeeds adds exactly one, and it is there as soon as the
    // drop is done.
    ASSERT_EQ(events.records.size(), static_cast<size_t>(i + 1));
    EXPECT_TRUE(Correct(events.records.back()));
    // Landing reports its end 0.8 s after the drop, which is well within these 3 s.
    ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->dropCount == i + 1; }, 3));
    // The jump takes 0.2 s and is over by the time the count goes up, so the sheep must stand at
    // its own fence place.
    EXPECT_LT(Engine::Vector3::Distance(sheep->transform()->localPosition(),
                                        m->pointList[static_cast<size_t>(i)]->localPosition()),
              1e-3f);
    // SwitchOff has run before the count is raised, which leaves the animator off.
    EXPECT_FALSE(sheep->SheepAnimator()->enabled());
  }
  // The last four sounds must be the number words in order, with nothing played after "four" yet.
  EXPECT_EQ(std::vector<std::string>(events.audio.end() - 4, events.audio.end()),
            (std::vector<std::string>{"one", "two", "three", "four"}));
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return Outro(); }, 5));
  // Finishing the game shows the outro but reports no goal here.
  EXPECT_EQ(goals, 0);
}

TEST_F(SheepTest, ADropOverNothingGoesBackAndOverAnotherColliderStaysDraggable) {
  auto* m = OpenAndTap(true);
  ASSERT_NE(m, nullptr);
  auto* sheep = Current(m);
  // A point on the screen with no collider beneath it: OnRelease gets a null target, records a
  // wrong answer and sends the sheep back to the start point.
  DragOnto(sheep->gameObject()->name(), Engine::Vector2{500, 480});
  ASSERT_EQ(events.records.size(), 1u);
  EXPECT_FALSE(Correct(events.records.back()));
  EXPECT_LT(Engine::Vector3::Distance(sheep->transform()->position(), m->startPoint->position()), 1e-3f);
  // The tree is a collider without the "fence" tag, so OnRelease takes neither branch: the record
  // count stays at 1, no landing follows and the sheep can be dragged again.
  DragOnto(sheep->gameObject()->name(), "Tree");
  EXPECT_EQ(events.records.size(), 1u);
  EXPECT_TRUE(Draggable(sheep));
  EXPECT_EQ(m->dropCount, 0);
}

TEST_F(SheepTest, AWalkLastsTheDistanceAlongTheQueueWhicheverWayItGoes) {
  auto* m = OpenAndTap(true);
  ASSERT_NE(m, nullptr);
  auto* sheep = m->sheepController[3].Get();
  auto* target = Named("StartPoint")->transform();
  float distance = std::abs(target->localPosition().x - sheep->transform()->localPosition().x);
  // Takes the manager's next step off this sheep, so the end of the walk triggers nothing else.
  sheep->ActionEnd = nullptr;
  sheep->AppearSheep(target);
  // Checks shortly before and shortly after the expected end. For a distance of 5 the walk lasts 4
  // s: still walking at 3.7 s, finished at 4.1 s.
  StepSeconds(distance * 0.8f - 0.3f);
  EXPECT_TRUE(sheep->walking());
  StepSeconds(0.4f);
  EXPECT_FALSE(sheep->walking());
}

TEST_F(SheepTest, LeavingKillsTheScenesTweensOnlyAndTheBackButtonLeavesOnce) {
  ActivityTest::OpenPage(kPage);
  auto* m = M();
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->introEnded(); }));
  // The second tap must have no effect: one close and one step back are expected in total.
  for (int i = 0; i < 2; ++i) ActivityTest::Tap(ActivityTest::At(m->backButton->gameObject()));
  EXPECT_EQ(events.closes, std::vector<std::string>{"back"});
  EXPECT_EQ(root.backs, 1);
  // Two tweens of 10 s, far longer than the test steps, so neither can have ended by itself. One
  // moves an object that outlives the scene change, the other a sheep of the scene.
  auto* kept = Engine::GameObject::Create("Kept");
  Engine::DontDestroyOnLoad(kept);
  auto keptTween = Engine::TweenMove(kept->transform(), {5, 0, 0}, 10);
  auto sceneTween = Engine::TweenMove(Named("Sheep2")->transform(), {5, 0, 0}, 10);
  Engine::SceneManager::RegisterScene("Blank", [](Engine::Scene) {});
  Engine::SceneManager::LoadScene("Blank");
  StepFrames(2);
  EXPECT_TRUE(keptTween.IsActive());
  EXPECT_FALSE(sceneTween.IsActive());
}

TEST_F(SheepTest, ARowWithTooFewCountsIsRefused) {
  // Three counts for four sheep. The edited table is loaded before the page opens, since the check
  // is made on the row the manager starts with.
  ASSERT_TRUE(Orvane::MasterTableZentriCounting::Load(*ActivityTest::EditedSample(
      install.Folder().Path(),
      "UPDATE zentri_counting SET complete_audio = 'a;b;c' WHERE zentri_counting_mid = 10074")));
  ActivityTest::OpenPage(kPage);
  auto* m = M();
  ASSERT_NE(m, nullptr);
  // Gives the intro time to start if the row were wrongly accepted; the failed check must be the
  // sole one, and the intro must not have ended.
  StepSeconds(5);
  EXPECT_EQ(m->failedChecks(),
            std::vector<std::string>{"a CompleteAudio and CompleteAudioNarration per sheep"});
  EXPECT_FALSE(m->introEnded());
}

}  // namespace
}  // namespace SheepCounting

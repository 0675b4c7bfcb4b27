/*
 * Plays the dog house exercise through simulated touches and checks what the player would hear,
 * see and have recorded. The fixture registers the scene and its voices, collects events and goals
 * and loads the sample content; Open starts the page and steps to the end of the intro, and
 * OpenAndTap goes on through the tap. The tests then mostly step time until a state of the manager
 * holds, and compare texts, records and object positions with the expected course.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "activities/common/drag3d/DragHandler.h"
#include "activities/counting/counting_frame/CountingSceneTest.h"
#include "activities/counting/dog_house/DogHouseScene.h"
#include "activities/counting/dog_house/DogHouse_DogController.h"
#include "activities/counting/dog_house/DogHouse_GameManager.h"
#include "appbase/state/GlobalStateData.h"
#include "engine/components/AnimationCallBack.h"
#include "engine/sound/SoundManager.h"
#include "lessons/state/LessonSession.h"
#include "platform/anim/Animator.h"
#include "platform/input/Input.h"
#include "platform/scene/Transform.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TestInstall.h"

namespace DogHouseCounting {
namespace {

using CountingTest::DragOnto;
using CountingTest::Named;

// The last test edits the row with mid 10042, which is the content this page opens with.
constexpr const char* kPage = "vaz_counting_p042";

class DogHouseTest : public Engine::TestWorld {
 protected:
  DogHouseTest() {
    ActivityTest::PrepareScenes(RegisterScene);
    CountingTest::Voices({"counting_one", "counting_word_dog", "counting_intro_dog", "counting_guide_tap_dog",
                          "counting_guide_drag_dog"},
                         0.6f);
    CountingTest::Voices(
        {"counting_bgm", "counting_woof", "counting_pop", "counting_correct", "counting_wrong"}, 0.3f);
    for (const char* name : {"outro_01", "outro_02", "common_learn_end_fanfare"})
      ActivityTest::Voice(std::string("Sounds_common/") + name, 1.0f);
    CountingTest::RecordInto(events, goals);
    EXPECT_TRUE(ActivityTest::LoadSampleMasterData());
    ActivityTest::LoadLaunchedScenes();
    root.Install();
  }
  static DogHouse_GameManager* M() { return DogHouse_GameManager::Instance(); }
  // A replay is a launch without the tutorial, so the flag is inverted and must be set before the
  // page opens. Returns null when no manager came up; otherwise the tap phase is next.
  DogHouse_GameManager* Open(bool replay) {
    Lessons::LessonSession::SetTutorial(!replay);
    ActivityTest::OpenPage(kPage);
    auto* m = M();
    EXPECT_NE(m, nullptr);
    if (m) {
      EXPECT_TRUE(ActivityTest::StepUntil([&] { return m->introEnded(); }));
    }
    return m;
  }
  // Tapped, stepped to the drag phase (past the drag hint's first press for a first-time player).
  DogHouse_GameManager* OpenAndTap(bool replay) {
    auto* m = Open(replay);
    if (!m) return nullptr;
    // A tap has an effect only once ClickTask has set its click handler, so the phase gets two
    // frames to start.
    StepFrames(2);
    CountingTest::TapOn("Dog");
    // This is the text ClickTask records from ObjectImage, not the name of the sound it plays.
    EXPECT_TRUE(ActivityTest::Has(events.audio, "dog"));
    // For a replay this waits out the second between the tap and the drag phase. For a first-time
    // player isTutorial already holds, so the wait ends at once and the dog need not be draggable
    // yet.
    EXPECT_TRUE(ActivityTest::StepUntil([&] { return m->dogController->Draggable() || m->isTutorial; }, 5));
    return m;
  }
  int Count(const std::string& text) const {
    return static_cast<int>(std::count(events.audio.begin(), events.audio.end(), text));
  }
  static bool Correct(const std::string& record) { return nlohmann::json::parse(record)["isCorrect"]; }
  // Either closing line is accepted, so the tests do not depend on which one is played.
  bool Outro() const {
    return ActivityTest::Has(events.texts, "Well done!") || ActivityTest::Has(events.texts, "Great job!");
  }

  // Members are built in this order before the constructor's body runs and destroyed in reverse,
  // so the install outlives the events and the root.
  Peers::TestInstall install;
  ActivityTest::Events events;
  int goals = 0;
  ActivityTest::RootStandIn root;
};

TEST_F(DogHouseTest, TheDogTappedThenDraggedIntoItsHouseIsCountedOnceThenTheOutro) {
  auto* m = OpenAndTap(true);
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->dogController->Draggable(); }, 5));
  DragOnto("Dog", "DogHouse");
  ASSERT_EQ(events.records.size(), 1u);
  auto first = nlohmann::json::parse(events.records.front());
  EXPECT_TRUE(first["isCorrect"]);
  EXPECT_FALSE(first["line"].empty());
  // FinishTask waits 0.1 s for the move and then 2 s before it sets finished, about 2.1 s in all,
  // well within the limit of 5.
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->finished(); }, 5));
  EXPECT_EQ(Count("one"), 1);
  // FinishPosition destroys the handler and clears the reference, which is what keeps the dog from
  // being picked up again.
  EXPECT_EQ(m->dogController->dragHandler.Get(), nullptr);
  EXPECT_FALSE(m->backButton->gameObject()->activeSelf());
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return Outro(); }, 5));
  EXPECT_EQ(goals, 0);
}

// Home, the dog sits and barks 2.1 s into every play of "sit_idle": the relay on its animator's
// object reaches the manager by its object's name "GameManager".
TEST_F(DogHouseTest, TheSittingDogBarksTwoSecondsIntoEachSit) {
  auto* m = OpenAndTap(true);
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->dogController->Draggable(); }, 5));
  DragOnto("Dog", "DogHouse");
  auto* animator = m->dogController->DogAnimator();
  ASSERT_NE(animator, nullptr);
  ASSERT_TRUE(ActivityTest::StepUntil(
      [&] { return animator->GetCurrentAnimatorStateInfo(0).IsName("sit_idle"); }, 2));
  auto* bark = SoundManager::FindAudioSource(0);
  ASSERT_NE(bark, nullptr);
  // The two steps lie on either side of the event at 2.1 s: 1.9 s is still before it, and 1.9 +
  // 0.3 = 2.2 s is just after.
  StepSeconds(1.9f);
  EXPECT_FALSE(bark->isPlaying()) << "the count is still speaking";
  StepSeconds(0.3f);
  EXPECT_TRUE(bark->isPlaying()) << "no bark at 2.1 s";
  auto* relay = animator->GetComponent<AnimationEventController>();
  ASSERT_NE(relay, nullptr);
  EXPECT_EQ(relay->GameObjectName(), "GameManager");
  EXPECT_EQ(relay->MethodName(), "CallAnimationEvent");
}

// A first-time player's tap hand points at the dog from beside it: the dog's middle is not under
// the hand's picture.
TEST_F(DogHouseTest, TheTapHandStandsBesideTheDog) {
  auto* m = Open(false);
  ASSERT_NE(m, nullptr);
  ASSERT_NE(m->clickHand.Get(), nullptr);
  auto* hand = m->clickHand->gameObject();
  // The hand comes after indicatorTime without a press, 5 s by default, so 10 s leaves room for
  // it.
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return hand->activeInHierarchy(); }, 10));
  auto dog = ActivityTest::At(Named("Dog"));
  auto box = ActivityTest::ScreenBoxOf(hand);
  EXPECT_FALSE(dog.x > box[0] && dog.x < box[2] && dog.y > box[1] && dog.y < box[3])
      << "the hand hides the dog";
  // Its fingertip, near the picture's top left, is near the dog.
  Engine::Vector2 tip{box[0] + 0.23f * (box[2] - box[0]), box[1] + 0.84f * (box[3] - box[1])};
  // For a hand box from 0 to 100 on both axes the tip is at (23, 84), and it must lie less than
  // one hand's width, 100, from the dog.
  EXPECT_LT((tip - dog).magnitude(), box[2] - box[0]);
}

// Every release of the drag phase counts: beside the house a miss, over it a success, dragged or not.
TEST_F(DogHouseTest, EveryReleaseCountsAndOneOverTheHouseIsASuccessDraggedOrNot) {
  auto* m = OpenAndTap(true);
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->dogController->Draggable(); }, 5));
  // A press and release beside the house without the dog is a miss.
  ActivityTest::Tap(Engine::Vector2{500, 480});
  // DragTask opens a collection on the press and closes it on the release, so one tap makes one
  // record even though the dog was not touched.
  ASSERT_EQ(events.records.size(), 1u);
  EXPECT_FALSE(Correct(events.records.back()));
  // The dog let go beside the house goes back to its place.
  DragOnto("Dog", Engine::Vector2{500, 480});
  ASSERT_EQ(events.records.size(), 2u);
  EXPECT_FALSE(Correct(events.records.back()));
  // World positions are compared although ResetPosition copies a local one, so this also holds the
  // dog and its place to the same frame.
  EXPECT_LT(Engine::Vector3::Distance(Named("Dog")->transform()->position(),
                                      Named("DogPlace")->transform()->position()),
            1e-3f);
  EXPECT_FALSE(m->finished());
  // A press and release over the house, the dog never dragged: the dog goes in and the game ends.
  ActivityTest::Tap(ActivityTest::At(Named("DogHouse")));
  // IsSuccess casts a ray at the pointer and ignores where the dog is, which is why a plain tap on
  // the house is enough.
  ASSERT_EQ(events.records.size(), 3u);
  EXPECT_TRUE(Correct(events.records.back()));
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->finished(); }, 5));
  // The finish tweens the local position to that of the point, so local positions are compared
  // here.
  EXPECT_LT(Engine::Vector3::Distance(Named("Dog")->transform()->localPosition(),
                                      Named("HouseSpot")->transform()->localPosition()),
            1e-3f);
}

TEST_F(DogHouseTest, ALongPressIsNoTapAndTheTapPhaseDoesNotDrag) {
  auto* m = Open(true);
  ASSERT_NE(m, nullptr);
  Engine::Vector3 home = Named("Dog")->transform()->position();
  Engine::Input::TouchDown(0, ActivityTest::At(Named("Dog")));
  // A tap has to be released in under 0.5 s; 0.7 s is clearly too long, so onClick is not called.
  StepSeconds(0.7f);
  Engine::Input::TouchUp(0);
  StepFrames(3);
  EXPECT_FALSE(ActivityTest::Has(events.audio, "dog"));
  // The dog is not draggable before DragTask, so this gesture may neither move it nor set the
  // "Drag" flag of its animator.
  DragOnto("Dog", "DogHouse");
  EXPECT_LT(Engine::Vector3::Distance(Named("Dog")->transform()->position(), home), 1e-3f);
  EXPECT_FALSE(m->dogController->DogAnimator()->GetBool("Drag"));
}

TEST_F(DogHouseTest, AReturningPlayerGetsNoHandsAndTheIdlePromptSpeaksAtMostThreeTimes) {
  auto* m = Open(true);
  ASSERT_NE(m, nullptr);
  bool hands = false;
  // The loop has to outlast three idle spans of indicatorTime, with the pulses between them, for
  // the limit on prompts to show. The hands are looked at in each step because a hint would be
  // visible only for a while.
  for (int i = 0; i < 300; ++i) {
    Step();
    hands = hands || m->clickHand->gameObject()->activeSelf() || m->dragHand->gameObject()->activeSelf();
  }
  EXPECT_FALSE(hands);
  // The first instruction when the phase starts, then three prompts.
  EXPECT_EQ(Count("Tap the dog."), 4);
}

TEST_F(DogHouseTest, TheBackButtonLeavesOnceAndARowWithOneGuidanceIsRefused) {
  auto* m = Open(false);
  ASSERT_NE(m, nullptr);
  // The second tap checks that leaving is not repeated: one close and one back are expected from
  // two taps.
  for (int i = 0; i < 2; ++i) ActivityTest::Tap(ActivityTest::At(m->backButton->gameObject()));
  EXPECT_EQ(events.closes, std::vector<std::string>{"back"});
  EXPECT_EQ(root.backs, 1);

  // The edited row has a single guidance sound, while Start asks for two: one for the tap and one
  // for the drag.
  ASSERT_TRUE(Orvane::MasterTableZentriCounting::Load(*ActivityTest::EditedSample(
      install.Folder().Path(),
      "UPDATE zentri_counting SET guidance_audio = 'a' WHERE zentri_counting_mid = 10042")));
  ActivityTest::OpenPage(kPage);
  m = M();
  ASSERT_NE(m, nullptr);
  StepSeconds(5);
  EXPECT_EQ(m->failedChecks(), std::vector<std::string>{"two GuidanceAudio and GuidanceSentence"});
  // Start returns before StartSequence when the check fails, so the intro never begins, however
  // long the test waits.
  EXPECT_FALSE(m->introEnded());
}

}  // namespace
}  // namespace DogHouseCounting

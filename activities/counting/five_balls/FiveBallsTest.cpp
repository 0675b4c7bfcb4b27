/*
 * Plays the five balls activity through simulated taps and drags, and checks the logged records,
 * captions, sounds, visible objects, tweens and rendered pixels that result. The fixture registers
 * the scene, loads sample data and collects events; the tests then open the activity and step
 * frames until the manager's state allows the next input. That order matters: the intro has to end
 * before the ball takes a tap, the tap has to come before the first drag, and a later drag has to
 * wait until isDragging is true again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "activities/common/ScreenShapesTest.h"
#include "activities/counting/counting_frame/CountingSceneTest.h"
#include "activities/counting/five_balls/FiveBallsScene.h"
#include "activities/counting/five_balls/FiveBalls_Controller.h"
#include "activities/counting/five_balls/FiveBalls_GameManager.h"
#include "appbase/state/GlobalStateData.h"
#include "lessons/state/LessonSession.h"
#include "platform/anim/Tween.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Compositor.h"
#include "platform/runtime/Log.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Transform.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TestInstall.h"

namespace {

using CountingTest::DragOnto;
using CountingTest::Named;

// The page whose content is row 10001 of zentri_counting, the row that the refusal tests edit.
constexpr const char* kPage = "vaz_activities_p033";

class FiveBallsTest : public Engine::TestWorld {
 protected:
  // The body runs after the members are built, which Prepare needs because it uses events, goals
  // and root.
  FiveBallsTest() { Prepare(); }
  // Kept apart from the constructor so that a test can set the activity up again for another
  // screen shape.
  void Prepare() {
    ActivityTest::PrepareScenes(RegisterFiveBallsScene);
    CountingTest::Voices({"counting_one", "counting_two", "counting_three", "counting_four", "counting_five",
                          "counting_word_ball", "counting_intro_balls"},
                         0.6f);
    CountingTest::Voices({"counting_bgm", "counting_catch", "counting_throw", "counting_cheer",
                          "counting_bounce", "counting_correct", "counting_wrong"},
                         0.3f);
    for (const char* name : {"outro_01", "outro_02", "common_learn_end_fanfare"})
      ActivityTest::Voice(std::string("Sounds_common/") + name, 1.0f);
    CountingTest::RecordInto(events, goals);
    EXPECT_TRUE(ActivityTest::LoadSampleMasterData());
    ActivityTest::LoadLaunchedScenes();
    root.Install();
  }
  static FiveBalls_GameManager* M() { return FiveBalls_GameManager::Instance(); }
  // The tutorial flag is set before the page opens; replay true means a returning player. The
  // checks here don't stop the test, so the result can be null and callers must assert on it.
  FiveBalls_GameManager* Open(bool replay) {
    Lessons::LessonSession::SetTutorial(!replay);
    ActivityTest::OpenPage(kPage);
    auto* m = M();
    EXPECT_NE(m, nullptr);
    if (m) {
      EXPECT_TRUE(ActivityTest::StepUntil([&] { return m->introEnded(); }));
    }
    return m;
  }
  // Tapped (a returning player) and stepped until the ball can be dragged.
  FiveBalls_GameManager* OpenToDrag() {
    // The "ball" sound shows that the tap was accepted; isDragging turns true some frames later,
    // so it is waited for and not checked at once.
    auto* m = Open(true);
    if (!m) return nullptr;
    StepFrames(2);
    CountingTest::TapOn("Ball");
    EXPECT_TRUE(ActivityTest::Has(events.audio, "ball"));
    EXPECT_TRUE(ActivityTest::StepUntil([&] { return m->ballController->isDragging; }, 5));
    return m;
  }
  // The conversion to bool throws if isCorrect is absent or not a boolean, so a malformed record
  // fails the test instead of reading as false.
  static bool Correct(const std::string& record) { return nlohmann::json::parse(record)["isCorrect"]; }
  // Either closing text will do, so the tests don't depend on which one is shown.
  bool Outro() const {
    return ActivityTest::Has(events.texts, "Well done!") || ActivityTest::Has(events.texts, "Great job!");
  }
  // Expects the renderer on the holder's first child. The shared material's address is returned,
  // so comparing two results asks whether both balls use the same material, not whether they look
  // alike.
  static const Engine::Material* BallMaterial(const std::string& holder) {
    auto* ball = Named(holder)->transform()->GetChild(0);
    return ball->GetComponent<Engine::Renderer>()->sharedMaterial().get();
  }

  // Declared first, so it is built before the other members and destroyed after them.
  Peers::TestInstall install;
  ActivityTest::Events events;
  int goals = 0;
  ActivityTest::RootStandIn root;
};

// One pass of the loop is one shot: wait for the ball, note its material, drop it on the
// character, then wait for the count to rise.
TEST_F(FiveBallsTest, FiveDropsOnTheCharacterAreFiveCountedShotsInShuffledColoursThenTheOutro) {
  auto* m = OpenToDrag();
  ASSERT_NE(m, nullptr);
  std::vector<const Engine::Material*> shotColours;
  for (int shot = 1; shot <= 5; ++shot) {
    ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->ballController->isDragging; }, 10)) << shot;
    // Read before the drop, because a hit deactivates the ball and Named then no longer finds it.
    shotColours.push_back(BallMaterial("Ball"));
    DragOnto("Ball", "rusk");
    // An assert, since back() on an empty vector would be undefined.
    ASSERT_EQ(events.records.size(), static_cast<size_t>(shot));
    EXPECT_TRUE(Correct(events.records.back()));
    EXPECT_FALSE(Named("Ball"));
    // The record is there as soon as the ball is dropped, but shootCount rises later, so up to 5
    // is allowed for it.
    ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->shootCount == shot; }, 5));
  }
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->isAchieved; }, 10));
  auto first = nlohmann::json::parse(events.records.front());
  EXPECT_FALSE(first["line"].empty());
  std::vector<std::string> counted;
  // Keeps only the number words, so that one comparison proves their order and that none is
  // missing or spoken twice.
  for (const auto& text : events.audio)
    if (text == "one" || text == "two" || text == "three" || text == "four" || text == "five")
      counted.push_back(text);
  EXPECT_EQ(counted, (std::vector<std::string>{"one", "two", "three", "four", "five"}));
  auto tapped = std::find(events.audio.begin(), events.audio.end(), "ball");
  EXPECT_LT(tapped, std::find(events.audio.begin(), events.audio.end(), "one"));
  // Shot 1 keeps the scene's ball; shots 2 to 5 take the shuffled colours in order.
  EXPECT_EQ(shotColours[0], m->ball_newMaterials[0].get());
  // random_ball holds indices into ball_newMaterials: shot 2 checks shotColours[1] against
  // random_ball[0], and shot 5 checks shotColours[4] against random_ball[3].
  for (int n = 2; n <= 5; ++n)
    EXPECT_EQ(shotColours[n - 1], m->ball_newMaterials[m->random_ball[n - 2]].get());
  // The row of balls: one after each of the first four shots, each the colour of its shot's ball.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(m->final_balls[i]->activeSelf(), i < 4) << i;
  // FinalBall1 pairs with shotColours[1], the material of shot 2, and FinalBall3 with that of shot
  // 4.
  for (int i = 1; i < 4; ++i) EXPECT_EQ(BallMaterial("FinalBall" + std::to_string(i)), shotColours[i]) << i;
  EXPECT_FALSE(m->backButton->gameObject()->activeSelf());
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return Outro(); }, 5));
  EXPECT_EQ(goals, 0);
}

// A miss must leave the step armed, so the second drag succeeds without a new tap.
TEST_F(FiveBallsTest, AMissIsLoggedWrongAndTheBallWaitsAtItsStartForTheSameShot) {
  auto* m = OpenToDrag();
  ASSERT_NE(m, nullptr);
  // The controller copies StartPoint's local position, so comparing world positions works only
  // while the ball and the point share the same parent space.
  Engine::Vector3 home = Named("StartPoint")->transform()->position();
  // The point has to stay clear of colliders outside the Touch and Uppermost layers, because the
  // release accepts any of those as a hit.
  DragOnto("Ball", Engine::Vector2{900, 450});
  ASSERT_EQ(events.records.size(), 1u);
  EXPECT_FALSE(Correct(events.records.back()));
  auto* ball = Named("Ball");
  ASSERT_NE(ball, nullptr);
  EXPECT_LT(Engine::Vector3::Distance(ball->transform()->position(), home), 1e-3f);
  // The drag moved the ball to Uppermost; the release has to put it back.
  EXPECT_EQ(ball->layer(), Engine::LayerMask::NameToLayer("Touch"));
  EXPECT_TRUE(m->ballController->isDragging);
  EXPECT_EQ(m->shootCount, 0);
  // The same shot is tried again.
  DragOnto("Ball", "rusk");
  ASSERT_EQ(events.records.size(), 2u);
  EXPECT_TRUE(Correct(events.records.back()));
  EXPECT_TRUE(ActivityTest::StepUntil([&] { return m->shootCount == 1; }, 5));
}

// Covers both hints in order: the tap hint blocks the ball until it goes, then the drag hint
// delays the drag until it has gone too.
TEST_F(FiveBallsTest, AFirstPlayerSeesTheTapHintAtOnceTapsWhileItShowsAreRefusedAndTheDragHintComesOnce) {
  auto* m = Open(false);
  ASSERT_NE(m, nullptr);
  StepFrames(2);
  EXPECT_TRUE(m->handTransform->gameObject()->activeSelf());
  // The same tap is made twice, first with the hand showing and then without it, so the hand is
  // the only thing that explains the refusal.
  CountingTest::TapOn("Ball");
  EXPECT_FALSE(ActivityTest::Has(events.audio, "ball"));
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return !m->handTransform->gameObject()->activeSelf(); }, 5));
  StepFrames(2);
  CountingTest::TapOn("Ball");
  EXPECT_TRUE(ActivityTest::Has(events.audio, "ball"));
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->dragHandTransform->gameObject()->activeSelf(); }, 5));
  // While the drag hand shows, dragging is still closed; it opens only once the hand is hidden.
  EXPECT_FALSE(m->ballController->isDragging);
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->ballController->isDragging; }, 5));
  EXPECT_FALSE(m->dragHandTransform->gameObject()->activeSelf());
  DragOnto("Ball", "rusk");
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->ballController->isDragging; }, 10));
  bool hinted = false;
  // The flag stays true once set, so a hint that flashes for a single frame of the 120 is caught
  // as well.
  for (int i = 0; i < 120; ++i, Step()) hinted = hinted || m->dragHandTransform->gameObject()->activeSelf();
  EXPECT_FALSE(hinted);
}

TEST_F(FiveBallsTest, AReturningPlayerTapsAtOnceAndTheTapHintFirstShowsAfterFourSeconds) {
  auto* m = Open(true);
  ASSERT_NE(m, nullptr);
  // Still hidden at 3.5 seconds and showing within one more, which places the hint between 3.5 and
  // 4.5 seconds after the intro.
  StepSeconds(3.5f);
  EXPECT_FALSE(m->handTransform->gameObject()->activeSelf());
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->handTransform->gameObject()->activeSelf(); }, 1));
  CountingTest::TapOn("Ball");
  EXPECT_TRUE(ActivityTest::Has(events.audio, "ball"));
  EXPECT_FALSE(m->handTransform->gameObject()->activeSelf());
}

TEST_F(FiveBallsTest, TheBackButtonLeavesOnceAndARowMissingItsSoundsIsRefused) {
  auto* m = Open(false);
  ASSERT_NE(m, nullptr);
  // The second tap must add neither a close event nor another step back.
  for (int i = 0; i < 2; ++i) ActivityTest::Tap(ActivityTest::At(m->backButton->gameObject()));
  EXPECT_EQ(events.closes, std::vector<std::string>{"back"});
  EXPECT_EQ(root.backs, 1);

  // 'a;b' gives two effect sounds where three are needed, and 'a' one completion sound where five
  // are needed. Both faults are expected in failedChecks, so the checks must go on after the first
  // failure.
  ASSERT_TRUE(Orvane::MasterTableZentriCounting::Load(
      *ActivityTest::EditedSample(install.Folder().Path(),
                                  "UPDATE zentri_counting SET effects_audio = 'a;b', complete_audio = 'a' "
                                  "WHERE zentri_counting_mid = 10001")));
  ActivityTest::OpenPage(kPage);
  // Fetched again, because the reopened page has a manager of its own.
  m = M();
  ASSERT_NE(m, nullptr);
  StepSeconds(5);
  EXPECT_EQ(m->failedChecks(), (std::vector<std::string>{"three EffectsAudio",
                                                         "five CompleteAudio and CompleteAudioNarration"}));
  EXPECT_FALSE(m->introEnded());
}

// Without an intro text or sound the frame would play no intro and never start the game: the row is
// refused and the back button still leaves.
TEST_F(FiveBallsTest, ARowWithoutItsIntroIsRefusedAndBackStillLeaves) {
  for (const char* set : {"intro_sentence = ''", "intro_sentence_audio = ''"}) {
    ASSERT_TRUE(Orvane::MasterTableZentriCounting::Load(*ActivityTest::EditedSample(
        install.Folder().Path(),
        std::string("UPDATE zentri_counting SET ") + set + " WHERE zentri_counting_mid = 10001")));
    // Reset in each pass, since each expects exactly one step back.
    root.backs = 0;
    ActivityTest::OpenPage(kPage);
    auto* m = M();
    ASSERT_NE(m, nullptr);
    StepSeconds(3);
    EXPECT_EQ(m->failedChecks(), std::vector<std::string>{"an intro text and sound"}) << set;
    ActivityTest::Tap(ActivityTest::At(m->backButton->gameObject()));
    EXPECT_EQ(root.backs, 1) << set;
  }
}

TEST_F(FiveBallsTest, AMissingRowIsNamedInTheLogAndOnlyBackWorks) {
  ASSERT_TRUE(Orvane::MasterTableZentriCounting::Load(*ActivityTest::EditedSample(
      install.Folder().Path(), "DELETE FROM zentri_counting WHERE zentri_counting_mid = 10001")));
  std::vector<std::string> logs;
  // Added before the scene opens, as the message is logged during opening, and removed straight
  // after because the lambda refers to the local logs.
  int sink = Engine::Log::AddSink([&](const Engine::LogEntry& e) { logs.push_back(e.message); });
  ActivityTest::OpenScene("Zentri_Exercise_Numbers_FiveBalls", 33, 10001);
  Engine::Log::RemoveSink(sink);
  auto* m = M();
  ASSERT_NE(m, nullptr);
  EXPECT_NE(std::find(logs.begin(), logs.end(), "not found MasterInfoZentriCounting id : 10001"), logs.end());
  StepSeconds(3);
  EXPECT_FALSE(m->introEnded());
  ActivityTest::Tap(ActivityTest::At(m->backButton->gameObject()));
  EXPECT_EQ(root.backs, 1);
}

TEST_F(FiveBallsTest, LeavingTheSceneKillsItsTweensButNotThoseOfObjectsKeptAcrossLoads) {
  auto* m = Open(true);
  ASSERT_NE(m, nullptr);
  auto* kept = Engine::GameObject::Create("Kept");
  Engine::DontDestroyOnLoad(kept);
  // Thirty seconds is far longer than the test runs, so a tween that is gone at the end was killed
  // and did not simply finish.
  Engine::TweenMove(kept->transform(), {5, 0, 0}, 30);
  auto* court = Named("Court")->transform();
  Engine::TweenMove(court, {1, 1, 5}, 30);
  Engine::Destroy(m->gameObject());
  // Destruction is not immediate, so frames are stepped before the tweens are looked at.
  StepFrames(2);
  EXPECT_TRUE(Engine::Tweens::IsTweening(kept->transform()));
  EXPECT_FALSE(Engine::Tweens::IsTweening(court));
  // Kept survives scene loads, so it has to be destroyed by hand or it would reach later tests.
  Engine::Destroy(kept);
}

TEST_F(FiveBallsTest, TheBallShowsOnTheCourtBelowTheGoal) {
  auto* m = Open(true);
  ASSERT_NE(m, nullptr);
  Engine::Compositor frame(Engine::Screen::width(), Engine::Screen::height());
  frame.RenderScreen();
  auto png = frame.EncodeToPNG();
  EXPECT_GT(png.size(), 100u);
  // Set FIVE_BALLS_PNG to a file path to save the frame and look at it when a colour check fails.
  if (const char* out = std::getenv("FIVE_BALLS_PNG")) {
    std::FILE* f = std::fopen(out, "wb");
    if (f) {
      std::fwrite(png.data(), 1, png.size(), f);
      std::fclose(f);
    }
  }
  // Screen points count from the bottom, like the frame's rows; beside the centre, off the seams.
  auto at = [&](const std::string& name) {
    Engine::Vector2 p = ActivityTest::At(Named(name));
    return frame.GetPixel(static_cast<int>(p.x) + 5, static_cast<int>(p.y) + 5);
  };
  // The limits are loose, to allow for shading: a ball strong in red and weak in blue, a bluer
  // wall above a floor with little blue, and a goal whose channels average over 200.
  auto ball = at("Ball");
  EXPECT_GT(ball.r, 180);
  EXPECT_LT(ball.b, 100);
  auto wall = frame.GetPixel(500, 460), floor = frame.GetPixel(500, 40);
  EXPECT_GT(wall.b, 150);
  EXPECT_LT(floor.b, 120);
  auto goal = at("Goal");
  EXPECT_GT(goal.r + goal.g + goal.b, 600);
  // The ball reads as a ball across the court: an eighth of the screen's height or more.
  auto* picture = Named("Ball")->transform()->GetChild(0)->GetComponent<Engine::SpriteRenderer>();
  ASSERT_NE(picture, nullptr);
  auto bounds = picture->bounds();
  auto* camera = Engine::Camera::main();
  const float top = camera->WorldToScreenPoint(bounds.max()).y,
              bottom = camera->WorldToScreenPoint(bounds.min()).y;
  // On a screen 720 pixels high, for example, the ball must span at least 90.
  EXPECT_GE(top - bottom, Engine::Screen::height() / 8.0f);
}

// The court is framed by what a child plays with: under the ball and its shadow only a thin band
// of floor, the goal and the rack whole on the screen, at every shape.
TEST_F(FiveBallsTest, TheBallGoalAndRackFillTheCourtWithNoEmptyFloorUnderThem) {
  // Lives outside the loop, so it ends after the last shape or when a failed assert returns early.
  ActivityTest::ScreenRestore restore;
  for (auto [width, height] : ActivityTest::kScreenShapes) {
    SetUp();
    Prepare();
    // Set before the page opens, so that the scene starts at this shape.
    Engine::Screen::SetResolution(width, height);
    auto* m = Open(true);
    ASSERT_NE(m, nullptr);
    auto box = [](const std::string& name) {
      return ActivityTest::ScreenBoxOf(Named(name)->GetComponent<Engine::SpriteRenderer>());
    };
    auto shadow = box("BallShadow");
    // Boxes run left, bottom, right, top in pixels. At a height of 720, the shadow's lower edge
    // must lie below 108.
    EXPECT_LT(shadow[1], 0.15f * static_cast<float>(height)) << "empty floor under the ball at " << width;
    for (const char* name : {"Goal", "BallRack", "BallShadow"}) {
      auto b = box(name);
      EXPECT_TRUE(b[0] >= 0 && b[1] >= 0 && b[2] <= static_cast<float>(width) &&
                  b[3] <= static_cast<float>(height))
          << name << " cut off at " << width;
    }
  }
}

}  // namespace

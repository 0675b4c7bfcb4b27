/*
 * Plays the ten friends scene from outside, with simulated touches and stepped time, and checks
 * what the player would hear, see and have recorded. The fixture loads sample data, catches spoken
 * texts, records and closes in `events`, and opens the page either as a first play or as a replay.
 * Most tests then wait until a friend stands at its place, drop it somewhere and look at the
 * records and counts. The last ones read pixels, to hold the painted slide to the curve the
 * friends follow.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "activities/counting/counting_frame/CountingSceneTest.h"
#include "activities/counting/counting_frame/Path.h"
#include "activities/counting/ten_friends/NumbersFriendCharacterController.h"
#include "activities/counting/ten_friends/NumbersFriendGameManager.h"
#include "activities/counting/ten_friends/NumbersFriendTutorial.h"
#include "activities/counting/ten_friends/TenFriendsScene.h"
#include "appbase/state/GlobalStateData.h"
#include "engine/popups/LoadingPopup.h"
#include "lessons/state/LessonSession.h"
#include "platform/input/Input.h"
#include "platform/render/Compositor.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Transform.h"
#include "platform/scene/WorldTest.h"
#include "platform/ui/Image.h"
#include "tests/peers/TestInstall.h"

namespace ZentriExerciseNumbersFriend {
namespace {

using CountingTest::Named;
using State = NumbersFriendTutorial::TutorialState;

constexpr const char* kPage = "vaz_counting_p082";
// The spoken counts in their right order; Counted() both filters by this list and is compared with
// it.
const std::vector<std::string> kCounts = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};

void RegisterScenes() {
  TenFriendsCounting::RegisterScene();
  Engine::SceneManager::RegisterScene(LoadingPopup::sceneName, &LoadingPopup::BuildScene);
}

class TenFriendsTest : public Engine::TestWorld {
 protected:
  // Checks here and in Open are EXPECT, since a fatal gtest assertion can't be used in a
  // constructor or in a function that returns a value.
  TenFriendsTest() {
    ActivityTest::PrepareScenes(RegisterScenes);
    CountingTest::Voices({"counting_one", "counting_two", "counting_three", "counting_four", "counting_five",
                          "counting_six", "counting_seven", "counting_eight", "counting_nine", "counting_ten",
                          "counting_word_friends", "counting_intro_friends", "counting_guide_drag_friend"},
                         0.6f);
    CountingTest::Voices({"counting_bgm", "counting_step", "counting_whee", "counting_friend_vessa",
                          "counting_friend_kivo", "counting_friend_rusk", "counting_friend_fennix_blue",
                          "counting_friend_fennix_green", "counting_friend_tamsin", "counting_friend_kesh",
                          "counting_friend_orbel", "counting_friend_pennow", "counting_friend_zarn"},
                         0.3f);
    for (const char* name : {"outro_01", "outro_02", "common_learn_end_fanfare"})
      ActivityTest::Voice(std::string("Sounds_common/") + name, 1.0f);
    CountingTest::RecordInto(events, goals);
    EXPECT_TRUE(ActivityTest::LoadSampleMasterData());
    ActivityTest::LoadLaunchedScenes();
    root.Install();
  }
  static NumbersFriendGameManager* M() { return NumbersFriendGameManager::Instance(); }
  static NumbersFriendCharacterController* C() { return M() ? M()->Character() : nullptr; }
  // Opens the page and returns once the intro has ended. The tutorial flag and the cleared page
  // are set before the page opens, so that the game finds them when it starts. With `replay` false
  // the player gets the hand tutorial and can't drag until it has played.
  NumbersFriendGameManager* Open(bool replay) {
    Lessons::LessonSession::SetTutorial(!replay);
    if (replay) root.ClearPage("vaz_zentri_sampler_lesson_01", kPage);
    ActivityTest::OpenPage(kPage);
    // A fixed seed makes the random draws from here on the same in each run.
    Engine::Random::InitState(5);
    auto* m = M();
    EXPECT_NE(m, nullptr);
    if (m) {
      EXPECT_TRUE(ActivityTest::StepUntil([&] { return m->introEnded(); }));
    }
    return m;
  }
  // The friend on stage has walked in and waits at its place.
  static bool Waiting() {
    // Index 1 is the waiting place, "point_1" on the path. The other conditions rule out the time
    // between two friends, a friend still walking in, and one on its way back from a wrong drop.
    auto* c = C();
    return c && c->currentCharacter && !c->walking() && !c->returning() && c->currentPositionIndex == 1;
  }
  static Engine::Vector2 FriendAt() { return ActivityTest::At(C()->currentCharacter.Get()); }
  // The whole drag, release included, is done when this returns, so tests may look at the records
  // on the next line.
  static void DropOnSlide() { ActivityTest::Drag(FriendAt(), ActivityTest::At(Named("DropPlace"))); }
  // Keeps order and repeats, so a count spoken twice or out of turn shows up when the result is
  // compared with kCounts.
  std::vector<std::string> Counted() const {
    std::vector<std::string> counted;
    for (const auto& text : events.audio)
      if (std::find(kCounts.begin(), kCounts.end(), text) != kCounts.end()) counted.push_back(text);
    return counted;
  }
  long Heard(const std::string& text) const {
    return std::count(events.audio.begin(), events.audio.end(), text);
  }
  // A record without the field makes the JSON conversion throw, so it can't pass for a wrong
  // answer.
  static bool Correct(const std::string& record) { return nlohmann::json::parse(record)["isCorrect"]; }
  static float CoverAlpha() { return Named("Cover")->GetComponent<Engine::Image>()->color().a; }
  // Either closing line will do.
  bool Outro() const {
    return ActivityTest::Has(events.texts, "Well done!") || ActivityTest::Has(events.texts, "Great job!");
  }

  Peers::TestInstall install;
  ActivityTest::Events events;
  int goals = 0;
  ActivityTest::RootStandIn root;
};

// One full game. Each round checks the count, the record and the spoken number; after the tenth
// friend come the cover, the line-up and the outro, in that order.
TEST_F(TenFriendsTest, TenFriendsSlideInShuffledOrderAreCountedAndLineUpBeforeTheOutro) {
  auto* m = Open(true);
  ASSERT_NE(m, nullptr);
  auto* c = C();
  std::vector<int> order = c->ranChracterNumbers;
  // Sorted, the shuffled list must be 0 to 9: each friend comes once and none is left out.
  std::sort(order.begin(), order.end());
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  std::vector<int> played;
  for (int n = 1; n <= 10; ++n) {
    ASSERT_TRUE(ActivityTest::StepUntil(Waiting, 20)) << n;
    // The count already includes the friend that is waiting, so it reads 1 before anything was
    // dropped.
    EXPECT_EQ(m->CurrentCount(), n);
    played.push_back(c->ranChracterIndex);
    DropOnSlide();
    ASSERT_EQ(events.records.size(), static_cast<size_t>(n));
    EXPECT_TRUE(Correct(events.records.back()));
    // The tenth number is not spoken as the friend leaves but after the cover has cleared, so
    // waiting for it here would run into the time limit.
    if (n < 10) {
      ASSERT_TRUE(ActivityTest::StepUntil([&] { return Counted().size() == static_cast<size_t>(n); }, 20))
          << n;
    }
  }
  EXPECT_EQ(played, c->ranChracterNumbers);
  // The tenth count waits for the line-up and the cover to clear.
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return CoverAlpha() > 0.5f; }, 20));
  // Halfway through the fade nine numbers have been heard; a tenth here would mean it was spoken
  // too early.
  EXPECT_EQ(Counted().size(), 9u);
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return Counted().size() == 10; }, 20));
  EXPECT_FLOAT_EQ(CoverAlpha(), 0);
  EXPECT_EQ(Counted(), kCounts);
  EXPECT_FALSE(Named("Slide"));
  auto* ending = Named("EndingPoint")->transform();
  for (int i = 0; i < 10; ++i) {
    auto* point = ending->Find("point_" + std::to_string(i));
    ASSERT_EQ(point->childCount(), 2) << i;
    auto* model = point->GetChild(0)->gameObject();
    // The line-up follows the model list, not the shuffled order of play: place 3 holds a copy of
    // model 3 whenever that friend had its turn. Child 0 is the model and child 1 its shadow.
    EXPECT_EQ(model->name(), c->characters[static_cast<size_t>(i)]->name() + "(Clone)");
    EXPECT_EQ(point->GetChild(1)->gameObject()->activeSelf(), i != 0) << "only Vessa stands without a shadow";
  }
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return Outro(); }, 10));
  EXPECT_FALSE(m->backButton->gameObject()->activeSelf());
  EXPECT_EQ(goals, 0);
  // One object sound on the first counted press, one tap hint for the first friend.
  EXPECT_EQ(Heard("counting_word_friends"), 1);
  EXPECT_EQ(Heard("Drag a friend to the slide."), 1);
  // The first record also has to carry the drag's track, as a list of points with coordinates.
  auto first = nlohmann::json::parse(events.records.front());
  EXPECT_TRUE(first["isCorrect"].get<bool>());
  ASSERT_FALSE(first["line"].empty());
  EXPECT_TRUE(first["line"][0].contains("x"));
}

// While a friend waits, a ring glows at the ladder's foot, and a friend dropped in the ring is
// counted; the ring is gone while the friend climbs and slides, and back for the next friend.
TEST_F(TenFriendsTest, ARingAtTheLadderShowsWhereTheWaitingFriendGoes) {
  auto* m = Open(true);
  ASSERT_NE(m, nullptr);
  auto* ring = Named("DropPlaceGlow");
  ASSERT_NE(ring, nullptr);
  auto* picture = ring->GetComponent<Engine::SpriteRenderer>();
  ASSERT_TRUE(ActivityTest::StepUntil(Waiting, 20));
  // DropPlaceGlow switches the ring in LateUpdate, so a frame has to pass before its state can be
  // read.
  StepFrames(1);
  EXPECT_TRUE(picture->enabled());
  // The ring lies at height -2.55 and the centre of "DropPlace" at -0.7, so this drop lands 1.85
  // units lower than the one DropOnSlide makes and must still count.
  auto at = Engine::Camera::main()->WorldToScreenPoint(ring->transform()->position());
  ActivityTest::Drag(FriendAt(), {at.x, at.y});
  ASSERT_EQ(events.records.size(), 1u);
  EXPECT_TRUE(Correct(events.records.back()));
  StepFrames(2);
  EXPECT_FALSE(picture->enabled());
  // Asking for count 2 as well makes sure that it is the second friend that waits, not the first.
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->CurrentCount() == 2 && Waiting(); }, 30));
  StepFrames(1);
  EXPECT_TRUE(picture->enabled());
}

// Follows one friend through a wrong drop, a catch on its way back, a second return and at last a
// right drop.
TEST_F(TenFriendsTest, ADropBesideTheSlideIsWrongAndTheFriendGoesBackUnlessPickedUpAgain) {
  auto* m = Open(true);
  ASSERT_NE(m, nullptr);
  auto* c = C();
  ASSERT_TRUE(ActivityTest::StepUntil(Waiting, 20));
  Engine::Vector3 home = c->beforeDragPosition;
  ActivityTest::Drag(FriendAt(), Engine::Vector2{820, 420});
  ASSERT_EQ(events.records.size(), 1u);
  EXPECT_FALSE(Correct(events.records.back()));
  EXPECT_TRUE(c->returning());
  // The shadow is hidden while the friend travels back and shown again once it is home.
  EXPECT_FALSE(c->shadow->activeSelf());
  // Picked up again on its way back: it stops there.
  Engine::Input::TouchDown(0, FriendAt());
  Engine::Runtime::Step(ActivityTest::kFrame);
  EXPECT_FALSE(c->returning());
  // Held without moving the finger, the friend must stay where it was caught; three more frames
  // would show a return that was still running.
  Engine::Vector3 held = c->transform()->position();
  StepFrames(3);
  EXPECT_LT(Engine::Vector3::Distance(c->transform()->position(), held), 1e-3f);
  Engine::Input::TouchUp(0);
  Engine::Runtime::Step(ActivityTest::kFrame);
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return !c->returning(); }, 10));
  EXPECT_LT(Engine::Vector3::Distance(c->transform()->position(), home), 0.11f);
  EXPECT_TRUE(c->shadow->activeSelf());
  DropOnSlide();
  // Three records: the wrong drop, the release in mid-return and this one. Letting go of a caught
  // friend is an answer too.
  ASSERT_EQ(events.records.size(), 3u);
  EXPECT_TRUE(Correct(events.records.back()));
  EXPECT_TRUE(ActivityTest::StepUntil([&] { return Counted().size() == 1; }, 20));
  EXPECT_TRUE(ActivityTest::StepUntil(Waiting, 20));
  EXPECT_EQ(m->CurrentCount(), 2);
}

// For a first player the first press only starts the drag hint: it moves nothing, records nothing
// and plays no object sound. Dragging works once the hint has finished.
TEST_F(TenFriendsTest, AFirstPlayersFirstPressShowsTheDragAndOnlyThenTheFriendCanBeDragged) {
  auto* m = Open(false);
  ASSERT_NE(m, nullptr);
  auto* c = C();
  ASSERT_TRUE(ActivityTest::StepUntil(Waiting, 20));
  EXPECT_EQ(Heard("Drag a friend to the slide."), 1);
  EXPECT_EQ(m->Tutorial()->TutoState(), State::Click);
  EXPECT_TRUE(m->UseTuto());
  Engine::Vector3 home = c->transform()->position();
  DropOnSlide();
  EXPECT_TRUE(events.records.empty());
  EXPECT_LT(Engine::Vector3::Distance(c->transform()->position(), home), 1e-3f);
  EXPECT_FALSE(m->CanTouch());
  EXPECT_FALSE(ActivityTest::Has(events.audio, "counting_word_friends"));
  // ShowDragTutorial waits one second before it moves the state on to Drag, so the change comes
  // within the three seconds allowed.
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->Tutorial()->TutoState() == State::Drag; }, 3));
  auto* hand = m->Tutorial()->hand.Get();
  EXPECT_TRUE(hand->gameObject()->activeSelf());
  // Touch is given back in the last step of the hint, so from here the hand has finished its way
  // and the tutorial object is off.
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->CanTouch(); }, 10));
  // The hand stops as soon as it is within 0.1 of the end point, hence a tolerance just above
  // that.
  EXPECT_LT(Engine::Vector3::Distance(hand->position(), m->Tutorial()->endPoint), 0.11f);
  EXPECT_FALSE(m->UseTuto());
  EXPECT_FALSE(m->Tutorial()->gameObject()->activeSelf());
  DropOnSlide();
  ASSERT_EQ(events.records.size(), 1u);
  EXPECT_TRUE(Correct(events.records.back()));
  // The sound was absent after the press that started the hint, so this one belongs to the first
  // real drag.
  EXPECT_EQ(Heard("counting_word_friends"), 1);
}

// The tap hint shows the hand, fades it in, and 2 s later fades it out: it stays where it is,
// clear, until the next hint.
TEST_F(TenFriendsTest, TheTapHintsHandFadesInAndTwoSecondsLaterOut) {
  auto* m = Open(false);
  ASSERT_NE(m, nullptr);
  auto* hand = m->Tutorial()->hand.Get();
  auto* image = hand->GetComponent<Engine::Image>();
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return hand->gameObject()->activeInHierarchy(); }, 20));
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return image->color().a > 0.99f; }, 1));
  // Shorter than the two seconds ShowClickTutorial waits between its fade-in and fade-out, so the
  // hand must still be fully visible.
  StepSeconds(1.5f);
  EXPECT_GT(image->color().a, 0.99f);
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return image->color().a < 0.01f; }, 1));
  StepSeconds(1);
  // The tap hint never switches the hand off; it is only transparent, and the state stays at Click
  // so that the hint can play again.
  EXPECT_TRUE(hand->gameObject()->activeSelf());
  EXPECT_LT(image->color().a, 0.01f);
  EXPECT_EQ(m->Tutorial()->TutoState(), State::Click);
}

// Leaves the player idle, first before any touch and then after the first right drop, where the
// spoken hint must not come back.
TEST_F(TenFriendsTest, IdlePromptsRepeatTheTapHintForAFirstPlayerAndEndAtTheFirstDrop) {
  auto* m = Open(false);
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(ActivityTest::StepUntil(Waiting, 20));
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return Heard("Drag a friend to the slide.") == 2; }, 12));
  EXPECT_EQ(m->Tutorial()->TutoState(), State::Click);
  // A tap is enough to start the drag hint; no movement is needed.
  ActivityTest::Tap(FriendAt());
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->CanTouch(); }, 10));
  DropOnSlide();
  long heard = Heard("Drag a friend to the slide.");
  // The repeat above came within 12 seconds, so 30 quiet seconds are long enough to show that the
  // prompts have ended.
  StepSeconds(30);
  EXPECT_EQ(Heard("Drag a friend to the slide."), heard);
  EXPECT_GE(m->CurrentCount(), 2);
}

// On a replay the idle prompt is the bounce of the friend stage: the sentence is not spoken again,
// the tutorial state stays None, and the first drag counts without a hint before it.
TEST_F(TenFriendsTest, AReturningPlayerIsPromptedWithTheBounceAndPicksTheFriendUpAtOnce) {
  auto* m = Open(true);
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(ActivityTest::StepUntil(Waiting, 20));
  EXPECT_EQ(Heard("Drag a friend to the slide."), 1);
  auto* bounce = C()->GetComponent<Engine::Animator>();
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return bounce->CurrentStateName() == "bounce_1"; }, 12));
  EXPECT_EQ(m->Tutorial()->TutoState(), State::None);
  EXPECT_EQ(Heard("Drag a friend to the slide."), 1);
  DropOnSlide();
  ASSERT_EQ(events.records.size(), 1u);
  EXPECT_TRUE(Correct(events.records.back()));
}

// Covers the ways out of the game: the back button pressed twice, rows whose sound lists have the
// wrong length, and a row that does not exist. Each has to go back exactly once.
TEST_F(TenFriendsTest, TheBackButtonLeavesOnceAndRowsItCannotPlayLeaveWithTheOverlayHidden) {
  auto* m = Open(true);
  ASSERT_NE(m, nullptr);
  for (int i = 0; i < 2; ++i) ActivityTest::Tap(ActivityTest::At(m->backButton->gameObject()));
  EXPECT_EQ(events.closes, std::vector<std::string>{"back"});
  EXPECT_EQ(root.backs, 1);

  // An edit to the sample row and the checks it must fail, in the order they are reported. Both
  // edits break two checks at once, so a game that stopped at the first failure would not pass.
  struct Case {
    const char* sql;
    std::vector<std::string> failed;
  };
  const std::vector<Case> cases = {
      {"UPDATE zentri_counting SET complete_audio = 'a;b', guidance_audio = '' WHERE zentri_counting_mid = "
       "10082",
       {"ten CompleteAudio", "one guidance entry"}},
      {"UPDATE zentri_counting SET effects_audio = 'a', correct_answer_audio = '' WHERE zentri_counting_mid "
       "= 10082",
       {"ten EffectsAudio", "one CorrectAnswerAudio"}},
  };
  for (const auto& c : cases) {
    // Set back for each case, as the expected single step back is counted from here.
    root.backs = 0;
    ASSERT_TRUE(
        Orvane::MasterTableZentriCounting::Load(*ActivityTest::EditedSample(install.Folder().Path(), c.sql)));
    ActivityTest::OpenPage(kPage);
    // Opening the page again makes a new game, so the old pointer must not be used any longer.
    m = M();
    ASSERT_NE(m, nullptr) << c.sql;
    ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->loaded(); }, 5)) << c.sql;
    // Time for the leaving to finish, and for a second step back or a late intro to show itself if
    // there were one.
    StepSeconds(2);
    EXPECT_EQ(m->failedChecks(), c.failed) << c.sql;
    EXPECT_EQ(root.backs, 1) << c.sql;
    EXPECT_FALSE(Engine::SceneManager::IsSceneLoaded(LoadingPopup::sceneName)) << c.sql;
    EXPECT_FALSE(m->introEnded()) << c.sql;
  }
  // No row at all: the same.
  root.backs = 0;
  ActivityTest::OpenScene(TenFriendsCounting::kSceneName, 33, 99999);
  m = M();
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->loaded(); }, 5));
  StepSeconds(2);
  // Just one failure is listed: without a row the sound lists have nothing to be checked against.
  EXPECT_EQ(m->failedChecks(), std::vector<std::string>{"row exists"});
  EXPECT_EQ(root.backs, 1);
  EXPECT_FALSE(Engine::SceneManager::IsSceneLoaded(LoadingPopup::sceneName));
}

// Draws the screen and samples single pixels of sky, lawn, friend and chute. The bounds are loose,
// so small changes of colour pass while a missing or misplaced object does not.
TEST_F(TenFriendsTest, TheFriendWaitsInTheParkBesideTheSlide) {
  auto* m = Open(true);
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(ActivityTest::StepUntil(Waiting, 20));
  Engine::Compositor frame(Engine::Screen::width(), Engine::Screen::height());
  frame.RenderScreen();
  EXPECT_GT(frame.EncodeToPNG().size(), 100u);
  // Screen points count from the bottom, like the frame's rows.
  Engine::Vector2 at = FriendAt();
  // A little below the friend's own point; it is enough that the colour differs from the sky.
  auto friendPixel = frame.GetPixel(static_cast<int>(at.x), static_cast<int>(at.y) - 25);
  auto sky = frame.GetPixel(500, 480), grass = frame.GetPixel(900, 15);
  EXPECT_GT(sky.b, 180);
  EXPECT_GT(grass.g, grass.r);
  EXPECT_FALSE(friendPixel.r == sky.r && friendPixel.g == sky.g && friendPixel.b == sky.b);
  Engine::Vector2 chute = ActivityTest::At(Named("Slide"));
  // The slide's position is its pivot, set 0.1 under the sliding surface inside the red wall. That
  // red is painted as 235, 61, 46, well within both bounds.
  auto slidePixel = frame.GetPixel(static_cast<int>(chute.x), static_cast<int>(chute.y));
  EXPECT_GT(slidePixel.r, 180);
  EXPECT_LT(slidePixel.g, 100);
}

// The slide is drawn whole, a chute on legs beside a ladder, its edges smoothed over a pixel.
TEST_F(TenFriendsTest, TheSlideIsDrawnWithSmoothEdges) {
  auto* m = Open(true);
  ASSERT_NE(m, nullptr);
  auto* slide = Named("Slide")->GetComponent<Engine::SpriteRenderer>();
  ASSERT_TRUE(slide && slide->sprite);
  int soft = 0, red = 0, metal = 0;
  for (auto p : slide->sprite->texture()->GetPixels32()) {
    // Partly covered pixels exist only along smoothed edges; shapes cut off hard would leave
    // hardly any.
    if (p.a > 0 && p.a < 255) ++soft;
    // Counts the chute's wall but not its dark rim, whose red is only 158.
    if (p.a == 255 && p.r > 200 && p.g < 100) ++red;
    // Counts the light rungs, painted 219, 222, 235. The shine on the chute is left out by its
    // green of 158, the guard rail by its low blue.
    if (p.a == 255 && p.r > 180 && p.g > 180 && p.b > 190) ++metal;
  }
  EXPECT_GT(soft, 1000);
  EXPECT_GT(red, 5000);
  EXPECT_GT(metal, 2000);
}

// The friend slides on the slide: just under every point of its sliding curve lies the red chute,
// and just under the top of the climb the platform at the ladder's top.
TEST_F(TenFriendsTest, TheChuteLiesUnderTheCurveTheFriendsSlideAlong) {
  auto* m = Open(true);
  ASSERT_NE(m, nullptr);
  auto* slide = Named("Slide")->GetComponent<Engine::SpriteRenderer>();
  ASSERT_TRUE(slide && slide->sprite);
  const auto& sprite = *slide->sprite;
  const auto texture = sprite.texture();
  const Engine::Vector3 at = slide->transform()->position();
  // The slide's picture at a world point (its pivot in pixels from its lower left).
  auto pixel = [&](Engine::Vector3 world) {
    const Engine::Vector2 p = sprite.pivot();
    int x = static_cast<int>(p.x + (world.x - at.x) * sprite.pixelsPerUnit());
    int y = static_cast<int>(p.y + (world.y - at.y) * sprite.pixelsPerUnit());
    return texture->GetPixel(x, y);
  };
  auto* top = Named("point_2");
  // The line-up has a "point_2" as well; finding a PathPlacer on this one proves that it is the
  // top of the slide.
  ASSERT_NE(top, nullptr);
  auto* curve = top->GetComponent<VeskCurveEditor::Example::PathPlacer>();
  ASSERT_NE(curve, nullptr);
  ASSERT_GT(curve->Points().size(), 5u);
  for (const auto& point : curve->Points()) {
    // On level ground the red wall reaches from 0.07 above the surface to 0.23 below it, and
    // further where the chute is steep, so 0.12 below lies inside it. Moving the curve without
    // repainting the chute fails here.
    auto under = pixel(point + Engine::Vector3(0, -0.12f, 0));
    EXPECT_GT(under.a, 0.99f) << point.x << ", " << point.y;
    EXPECT_GT(under.r, 0.8f) << point.x << ", " << point.y;
    EXPECT_LT(under.g, 0.4f) << point.x << ", " << point.y;
  }
  // The platform under the friend at the top, and the ladder's rail reaching the ground.
  EXPECT_GT(pixel(top->transform()->position() + Engine::Vector3(0.3f, -0.05f, 0)).a, 0.99f);
  const Engine::Vector3 ladder = Named("DropPlace")->transform()->position();
  // The ladder's middle is x 2.05, so 0.4 to the left is the rail at 1.65, looked at close to its
  // foot at -2.55.
  EXPECT_GT(pixel({ladder.x - 0.4f, -2.4f, 0}).a, 0.99f);
}

}  // namespace
}  // namespace ZentriExerciseNumbersFriend

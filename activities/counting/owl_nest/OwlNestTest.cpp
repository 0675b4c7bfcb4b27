/*
 * Plays the owl nest scene with simulated touches, stepping frames and checking what was spoken,
 * recorded, moved and drawn. The fixture registers the scene, loads sample data and collects
 * sounds, texts and records in `events`, which keeps growing through a test. Helpers build on one
 * another: a page is opened until its intro ends, the first owl is tapped until dragging is free,
 * then owls are dropped on nests. A screen size must be set before the page opens, because the
 * scene takes its view and play area from the screen while it is built.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "activities/common/ScreenShapesTest.h"
#include "activities/counting/counting_frame/CountingSceneTest.h"
#include "activities/counting/owl_nest/OwlNestCharacter.h"
#include "activities/counting/owl_nest/OwlNestGameManager.h"
#include "activities/counting/owl_nest/OwlNestHand.h"
#include "activities/counting/owl_nest/OwlNestScene.h"
#include "appbase/state/GlobalStateData.h"
#include "lessons/state/LessonSession.h"
#include "platform/input/Input.h"
#include "platform/render/Compositor.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Transform.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TestInstall.h"

namespace OwlNestCounting {
namespace {

using CountingTest::DragOnto;
using CountingTest::Named;

constexpr const char* kPage = "vaz_counting_p068";
// `Heard` compares whole strings, so both guides must match the sample data's sentences to the
// letter.
constexpr const char* kTouchGuide = "Tap the owl.";
constexpr const char* kDragGuide = "Take the owls to their nests.";

class OwlNestTest : public Engine::TestWorld {
 protected:
  OwlNestTest() {
    ActivityTest::PrepareScenes(RegisterScene);
    CountingTest::Voices({"counting_one", "counting_two", "counting_word_owl", "counting_intro_owls",
                          "counting_guide_tap_owl", "counting_guide_drag_owl"},
                         0.6f);
    CountingTest::Voices(
        {"counting_bgm", "counting_wings", "counting_wings_two", "counting_correct", "counting_wrong"}, 0.3f);
    for (const char* name : {"outro_01", "outro_02", "common_learn_end_fanfare"})
      ActivityTest::Voice(std::string("Sounds_common/") + name, 1.0f);
    // The recorder keeps filling these two members, so a test reads its results from them after
    // stepping.
    CountingTest::RecordInto(events, goals);
    EXPECT_TRUE(ActivityTest::LoadSampleMasterData());
    ActivityTest::LoadLaunchedScenes();
    root.Install();
  }
  // Looked up at each call, because a page opened again has a manager of its own and an older
  // pointer must not be used.
  static OwlNestGameManager* M() { return OwlNestGameManager::Instance(); }
  static OwlNestCharacter* Owl(int i) { return M()->owls[static_cast<size_t>(i)].Get(); }
  OwlNestGameManager* Open(bool replay) {
    Lessons::LessonSession::SetTutorial(!replay);
    if (replay) root.ClearPage("vaz_zentri_sampler_lesson_01", kPage);
    ActivityTest::OpenPage(kPage);
    auto* m = M();
    EXPECT_NE(m, nullptr);
    if (m) {
      EXPECT_TRUE(ActivityTest::StepUntil([&] { return m->introEnded(); }));
    }
    return m;
  }
  // Tapped the first owl and stepped until both owls can be dragged.
  OwlNestGameManager* OpenToDrag(bool replay) {
    // Callers pass `replay` true. For a first player `tuto` stays false until the drag hint has
    // come, after ten quiet seconds, and been answered, which is longer than the five seconds
    // allowed below.
    auto* m = Open(replay);
    if (!m) return nullptr;
    StepFrames(2);
    CountingTest::TapOn("Owl0");
    EXPECT_TRUE(ActivityTest::Has(events.audio, "owl"));
    EXPECT_TRUE(ActivityTest::StepUntil([&] { return m->tuto; }, 5));
    return m;
  }
  // Counts exact matches since the fixture was made, so "one" is not found inside a longer
  // sentence. Tests that care about new prompts take the count beforehand and compare with it.
  long Heard(const std::string& text) const {
    return std::count(events.audio.begin(), events.audio.end(), text);
  }
  // A record without "isCorrect" throws on the conversion to bool and so fails the test, rather
  // than passing for a wrong answer.
  static bool Correct(const std::string& record) { return nlohmann::json::parse(record)["isCorrect"]; }
  bool Outro() const {
    return ActivityTest::Has(events.texts, "Well done!") || ActivityTest::Has(events.texts, "Great job!");
  }
  // Dropped on its nest, stepped until home, the count display seen while it speaks.
  bool Home(const std::string& owl, const std::string& nest, int i, bool& displayShown) {
    // `i` must be the index of the owl named in `owl`: the drag goes by name, but the wait asks
    // `Owl(i)`.
    DragOnto(owl, nest);
    displayShown = false;
    bool home = ActivityTest::StepUntil(
        [&] {
          // Looked at on every check and kept once true, so a display that shows only for a moment
          // still counts.
          displayShown = displayShown || M()->counts[0]->activeSelf() || M()->counts[1]->activeSelf();
          return Owl(i)->Done();
        },
        5);
    Step();
    return home;
  }

  // Declared first, so it is constructed before the other members and destroyed after them.
  Peers::TestInstall install;
  ActivityTest::Events events;
  int goals = 0;
  ActivityTest::RootStandIn root;
};

TEST_F(OwlNestTest, BothOwlsDroppedOnTheNestsFlyHomeAreCountedAndTheOutroFollows) {
  auto* m = OpenToDrag(true);
  ASSERT_NE(m, nullptr);
  // The second owl is built at x 650, beyond the right edge; by the time `tuto` is set it must
  // have arrived at its start place.
  EXPECT_LT(Engine::Vector3::Distance(Owl(1)->transform()->position(), m->startPos[1]), 1e-3f);
  bool shown = false;
  ASSERT_TRUE(Home("Owl0", "Nest0", 0, shown));
  EXPECT_TRUE(m->counts[0]->activeSelf());
  EXPECT_LT(Engine::Vector3::Distance(Owl(0)->transform()->position(), m->endPos[0]), 0.5f);
  ASSERT_EQ(events.records.size(), 1u);
  EXPECT_TRUE(Correct(events.records.back()));
  EXPECT_EQ(Heard("one"), 1);
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return !m->counts[0]->activeSelf(); }, 3));
  ASSERT_TRUE(Home("Owl1", "Nest1", 1, shown));
  EXPECT_TRUE(m->counts[1]->activeSelf());
  EXPECT_EQ(Heard("two"), 1);
  ASSERT_EQ(events.records.size(), 2u);
  EXPECT_TRUE(Correct(events.records.back()));
  // The outro three seconds after the last landing.
  StepSeconds(2.5f);
  // Half a second short of the outro nothing of it may have been heard, and the back button is
  // still hidden.
  EXPECT_FALSE(Outro());
  EXPECT_FALSE(m->backButton->gameObject()->activeSelf());
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return Outro(); }, 10));
  EXPECT_EQ(goals, 0);
  auto first = nlohmann::json::parse(events.records.front());
  // The two fields are "line" and "isCorrect". The size is taken before the lookup below, because
  // operator[] on a non-const json object adds a missing key.
  EXPECT_EQ(first.size(), 2u);
  EXPECT_FALSE(first["line"].empty());
  // A home owl takes no more touches.
  Engine::Vector3 home = Owl(0)->transform()->position();
  DragOnto("Owl0", Engine::Vector2{800, 300});
  // Still two: the drag above neither records an answer nor moves the owl.
  EXPECT_EQ(events.records.size(), 2u);
  EXPECT_LT(Engine::Vector3::Distance(Owl(0)->transform()->position(), home), 1e-3f);
}

TEST_F(OwlNestTest, AMissFliesTheOwlBackAndTheFirstOwlHomeSaysTheFirstCountWhicheverItIs) {
  auto* m = OpenToDrag(true);
  ASSERT_NE(m, nullptr);
  DragOnto("Owl1", Engine::Vector2{900, 80});
  ASSERT_EQ(events.records.size(), 1u);
  EXPECT_FALSE(Correct(events.records.back()));
  // State 2 is read right after a miss, while the owl flies back; it becomes 0 when the owl is at
  // its start place again.
  EXPECT_EQ(Owl(1)->State(), 2);
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return Owl(1)->State() == 0; }, 5));
  EXPECT_LT(Engine::Vector3::Distance(Owl(1)->transform()->position(), m->startPos[1]), 0.5f);
  EXPECT_FALSE(Owl(1)->Done());
  bool shown = false;
  ASSERT_TRUE(Home("Owl1", "Nest1", 1, shown));
  // The count follows how many owls are home, not which one landed: Owl1 comes first and gets
  // "one" and the first display.
  EXPECT_EQ(Heard("one"), 1);
  EXPECT_EQ(Heard("two"), 0);
  EXPECT_TRUE(m->counts[0]->activeSelf());
  EXPECT_FALSE(m->counts[1]->activeSelf());
  EXPECT_TRUE(Correct(events.records.back()));
}

TEST_F(OwlNestTest, AFirstPlayerSeesTheTouchHintAndTheDragHintAfterTenQuietSeconds) {
  auto* m = Open(false);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(Heard(kTouchGuide), 1);
  auto* touchHand = m->hand->hand.Get();
  // Nine seconds without the hand, then at most two more until it shows, so the hint must come
  // between 9 and 11 seconds.
  StepSeconds(9);
  EXPECT_FALSE(touchHand->activeSelf());
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return touchHand->activeSelf(); }, 2));
  // The guide is spoken a second time together with the hint.
  EXPECT_EQ(Heard(kTouchGuide), 2);
  StepSeconds(4);
  CountingTest::TapOn("Owl0");
  EXPECT_TRUE(ActivityTest::Has(events.audio, "owl"));
  // The entry: the drag instruction, then the drag hint after ten quiet seconds.
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return Heard(kDragGuide) == 1; }, 3));
  StepSeconds(8);
  EXPECT_FALSE(m->hand->hinting());
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->hand->hinting(); }, 4));
  EXPECT_EQ(Heard(kDragGuide), 2);
  EXPECT_FALSE(m->tuto);
  // A tap on a nest moves no owl, yet it is enough to answer the drag hint and set `tuto`.
  ActivityTest::Tap(ActivityTest::At(Named("Nest0")));
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->tuto; }, 4));
}

TEST_F(OwlNestTest, AReturningPlayerSeesNoHintsButIsPromptedAtMostThreeTimesInPlay) {
  auto* m = Open(true);
  ASSERT_NE(m, nullptr);
  // Longer than the ten seconds after which a first player gets the hand.
  StepSeconds(12);
  EXPECT_FALSE(m->hand->hand->activeSelf());
  EXPECT_EQ(Heard(kTouchGuide), 1);
  CountingTest::TapOn("Owl0");
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->tuto; }, 5));
  EXPECT_FALSE(m->hand->hinting());
  long before = Heard(kDragGuide);
  // A held owl stops the idle time.
  Engine::Input::TouchDown(0, ActivityTest::At(Named("Owl0")));
  StepSeconds(12);
  EXPECT_EQ(Heard(kDragGuide), before);
  Engine::Input::TouchUp(0);
  // Let go where it was picked up, away from the nests, the owl returns to rest and the idle time
  // can run again.
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return Owl(0)->State() == 0; }, 5));
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return Heard(kDragGuide) == before + 1; }, 12));
  // Sixty seconds would hold six prompts at ten-second spacing, but only two follow the one just
  // heard, three in all.
  StepSeconds(60);
  EXPECT_EQ(Heard(kDragGuide), before + 3);
  // The builder's scale is 180, so neither the hold nor the prompts may leave the owl larger or
  // smaller.
  EXPECT_FLOAT_EQ(Owl(0)->transform()->localScale().x, 180);
}

TEST_F(OwlNestTest, TheIdleVariesNowAndThenButNotWhileTheOwlIsHeld) {
  auto* m = Open(true);
  ASSERT_NE(m, nullptr);
  // A fixed seed makes the random picks of the idle variation the same on every run.
  Engine::Random::InitState(3);
  auto* animator = Owl(1)->Ani();
  ASSERT_NE(animator, nullptr);
  // Steps the full time even after "special" was seen, and looks at every frame, since that state
  // lasts only 1.5 seconds.
  auto specialWithin = [&](float seconds) {
    bool seen = false;
    for (float t = 0; t < seconds; t += ActivityTest::kFrame, Step())
      seen = seen || animator->CurrentStateName() == "special";
    return seen;
  };
  // Sets the held flag directly, without a touch, so the owl stays in place while its animation is
  // watched.
  Owl(1)->isSelect = true;
  // A pick made before the hold plays out first: its trigger is cleared when the second idle ends,
  // however many frames the opening took.
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return animator->CurrentStateName() == "idle02"; }, 10));
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return animator->CurrentStateName() == "idle01"; }, 5));
  // The two idles last 2 seconds each, so 40 seconds give about ten rounds in which a pick could
  // have been made.
  EXPECT_FALSE(specialWithin(40));
  Owl(1)->isSelect = false;
  EXPECT_TRUE(specialWithin(40));
}

TEST_F(OwlNestTest, TheBackButtonLeavesOnceAndARowMissingItsSoundsIsRefused) {
  auto* m = Open(true);
  ASSERT_NE(m, nullptr);
  // The second tap must do nothing: one close and one step back are expected.
  for (int i = 0; i < 2; ++i) ActivityTest::Tap(ActivityTest::At(m->backButton->gameObject()));
  EXPECT_EQ(events.closes, std::vector<std::string>{"back"});
  EXPECT_EQ(root.backs, 1);

  // The edited row has one completion sound where two are needed, one guidance entry instead of
  // two, and no effects sound, which gives the three failed checks below.
  ASSERT_TRUE(Orvane::MasterTableZentriCounting::Load(
      *ActivityTest::EditedSample(install.Folder().Path(),
                                  "UPDATE zentri_counting SET complete_audio = 'a', guidance_sentence = 'x', "
                                  "effects_audio = '' WHERE zentri_counting_mid = 10068")));
  // Opened directly, because `Open` expects the intro to end and here it must not.
  ActivityTest::OpenPage(kPage);
  m = M();
  ASSERT_NE(m, nullptr);
  StepSeconds(3);
  EXPECT_EQ(m->failedChecks(), (std::vector<std::string>{"two CompleteAudio and CompleteAudioNarration",
                                                         "two guidance entries", "one EffectsAudio"}));
  EXPECT_FALSE(m->introEnded());
}

TEST_F(OwlNestTest, TheOwlsAndTheNestsShowInTheNightWood) {
  auto* m = OpenToDrag(true);
  ASSERT_NE(m, nullptr);
  Engine::Compositor frame(Engine::Screen::width(), Engine::Screen::height());
  frame.RenderScreen();
  EXPECT_GT(frame.EncodeToPNG().size(), 100u);
  // Reads a pixel at an offset from the object's middle. Rows count up from the foot, so a
  // negative `dy` looks below the middle.
  auto at = [&](const std::string& name, int dx, int dy) {
    Engine::Vector2 p = ActivityTest::At(Named(name));
    return frame.GetPixel(static_cast<int>(p.x) + dx, static_cast<int>(p.y) + dy);
  };
  auto sky = frame.GetPixel(600, 470);
  // The sky has more blue than red, but a star has the reverse, so the chosen pixel must not fall
  // on one.
  EXPECT_GT(sky.b, sky.r);
  auto owl = at("Owl0", 0, -30);  // the owl's light belly
  // The belly's red is 0.95, about 242 of 255, and the brown feathers' 0.6 is 153; 200 tells them
  // apart.
  EXPECT_GT(owl.r, 200);
  auto nest = at("Nest0", 0, -30);
  // Both tones of the nest have more red than blue (0.65 to 0.25 and 0.5 to 0.15), while the sky
  // and the leaves have less.
  EXPECT_GT(nest.r, nest.b);
}

// The drawn box of a nest's picture, on the screen.
std::array<float, 4> NestPictureBox(int nest) {
  // The picture is the only child the builder gives a nest. The box is left, foot, right, top, as
  // the drop points below use it.
  auto* picture = Named("Nest" + std::to_string(nest))->transform()->GetChild(0);
  return ActivityTest::ScreenBoxOf(picture->GetComponent<Engine::SpriteRenderer>());
}

// A drop anywhere on a nest's drawn picture, middle, left, right or lower edge, takes the owl home,
// at every screen shape; while dragged, the owl stays under the finger.
TEST_F(OwlNestTest, ADropOnANestsDrawnPictureIsTakenAndTheOwlStaysUnderTheFinger) {
  // Puts the screen size back however the test ends, also when an ASSERT returns early.
  ActivityTest::ScreenRestore restore;
  // Where on the picture the drop lands, as shares of its box (0 left / foot, 1 right / top).
  constexpr std::pair<float, float> kSpots[] = {{0.5f, 0.5f}, {0.2f, 0.5f}, {0.8f, 0.6f}, {0.5f, 0.2f}};
  for (auto [width, height] : ActivityTest::kScreenShapes) {
    Engine::Screen::SetResolution(width, height);
    for (auto [sx, sy] : kSpots) {
      // Opened anew for each spot, because an owl that is home takes no more drags.
      auto* m = OpenToDrag(true);
      ASSERT_NE(m, nullptr) << width;
      for (int i = 0; i < 2; ++i) {
        auto box = NestPictureBox(i);
        // For a box from x 100 to 200, a share of 0.8 gives 180.
        Engine::Vector2 to{box[0] + (box[2] - box[0]) * sx, box[1] + (box[3] - box[1]) * sy};
        Engine::Vector2 from = ActivityTest::At(Owl(i)->gameObject());
        // Held halfway: the owl's middle is where the finger is.
        Engine::Input::TouchDown(0, from);
        Step();
        Engine::Vector2 half = from + (to - from) * 0.5f;
        Engine::Input::TouchMove(0, half);
        Step();
        Engine::Vector2 owlAt = ActivityTest::At(Owl(i)->gameObject());
        EXPECT_LT(std::hypot(owlAt.x - half.x, owlAt.y - half.y), 3.0f) << width << ": owl " << i;
        Engine::Input::TouchMove(0, to);
        Step();
        Engine::Input::TouchUp(0);
        Step();
        EXPECT_TRUE(ActivityTest::StepUntil([&] { return Owl(i)->Done(); }, 5))
            << width << ": owl " << i << " dropped at " << to.x << ", " << to.y << " (" << sx << ", " << sy
            << " of its nest)";
      }
    }
  }
}

// A first-time player's first drag, as soon as both owls sit ready, moves the owl and takes it home.
TEST_F(OwlNestTest, TheFirstDragOfAnOwlIsTaken) {
  // Not `OpenToDrag`: this drag has to come while `tuto` may still be false, before any drag hint.
  auto* m = Open(false);
  ASSERT_NE(m, nullptr);
  CountingTest::TapOn("Owl0");
  // The second owl flown in and the instruction spoken.
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return Heard(kDragGuide) == 1; }, 3));
  StepSeconds(1.2f);
  ASSERT_FALSE(Owl(0)->Done());
  auto box = NestPictureBox(0);
  ActivityTest::Drag(ActivityTest::At(Owl(0)->gameObject()), {(box[0] + box[2]) / 2, (box[1] + box[3]) / 2});
  EXPECT_TRUE(ActivityTest::StepUntil([&] { return Owl(0)->Done(); }, 5));
  ASSERT_EQ(events.records.size(), 1u);
  EXPECT_TRUE(Correct(events.records.back()));
}

// At every screen shape the wood fills the screen, the touch hand is a hand's size beside the
// first owl (not over it), and the second owl, flown in, is wholly in sight.
TEST_F(OwlNestTest, TheTouchHandShowsBesideTheOwlAndBothOwlsAreInSightAtEveryScreenShape) {
  ActivityTest::ScreenRestore restore;
  for (auto [width, height] : ActivityTest::kScreenShapes) {
    Engine::Screen::SetResolution(width, height);
    auto* m = Open(false);
    ASSERT_NE(m, nullptr) << width;
    auto* touchHand = m->hand->hand.Get();
    ASSERT_TRUE(ActivityTest::StepUntil([&] { return touchHand->activeSelf(); }, 12)) << width;
    // Lets the hand's 0.3 fade-in pass before it is measured.
    StepSeconds(0.5f);
    auto* hand = touchHand->GetComponent<Engine::SpriteRenderer>();
    auto* owl = Owl(0)->GetComponentInChildren<Engine::SpriteRenderer>();
    ASSERT_TRUE(hand && owl) << width;
    auto box = ActivityTest::ScreenBoxOf(hand);
    // The hand is 90 units high. A 16:9 view is 500 units high, so it fills 0.18 of the screen; at
    // 4:3 the view grows to about 667 and the share falls to 0.135, still above a twelfth (0.083).
    EXPECT_GT(box[3] - box[1], height / 12.0f) << width;
    EXPECT_TRUE(ActivityTest::WhollyOnScreen(hand)) << width;
    EXPECT_TRUE(ActivityTest::WhollyOnScreen(owl)) << width;
    // The hand's box keeps clear of the owl's middle.
    Engine::Vector2 middle = ActivityTest::At(Owl(0)->gameObject());
    EXPECT_TRUE(middle.x < box[0] || middle.x > box[2] || middle.y < box[1] || middle.y > box[3]) << width;
    Engine::Compositor frame(width, height);
    frame.RenderScreen();
    for (auto [x, y] : {std::pair{2, 2}, {width - 3, 2}, {2, height - 3}, {width - 3, height - 3}}) {
      auto corner = frame.GetPixel(x, y);
      // An empty black corner would sum to 0, while the darkest sky or grass comes to about 175,
      // so 40 leaves a wide margin.
      EXPECT_GT(corner.r + corner.g + corner.b, 40) << width << " at " << x << ", " << y;
    }
    CountingTest::TapOn("Owl0");
    ASSERT_TRUE(ActivityTest::StepUntil(
        [&] {
          // The place is checked as well as the state, since the picture is measured next and the
          // owl must have finished flying in.
          return Owl(1)->State() == -1 &&
                 Engine::Vector3::Distance(Owl(1)->transform()->position(), m->startPos[1]) < 1;
        },
        5))
        << width;
    EXPECT_TRUE(ActivityTest::WhollyOnScreen(Owl(1)->GetComponentInChildren<Engine::SpriteRenderer>()))
        << width;
  }
}

}  // namespace
}  // namespace OwlNestCounting

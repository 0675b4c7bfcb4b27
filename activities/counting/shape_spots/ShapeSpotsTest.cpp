/*
 * Plays the shape spots scenes in a test world and checks what a child sees and what gets
 * recorded. The fixture registers the scenes, loads the sample data and collects records, texts,
 * sounds and closes in `events`. Most tests open the circle page, step time until isGameStart,
 * because presses before that are ignored, and then tap at screen points. Time moves only by
 * stepping, so the waits are chosen to outlast the game's own delays. Others open scenes by name,
 * to vary the content row or to look at the rendered picture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/common/SceneKit.h"
#include "activities/counting/shape_spots/ShapeSpotsScene.h"
#include "activities/counting/shape_spots/ShapesSpots_GameManager.h"
#include "appbase/state/GlobalStateData.h"
#include "lessons/state/LessonSession.h"
#include "platform/render/Compositor.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Transform.h"
#include "platform/scene/WorldTest.h"
#include "platform/ui/RectTransform.h"
#include "tests/peers/TestInstall.h"

namespace ShapeSpots {
namespace {

using Manager = ShapesSpots_GameManager;
using nlohmann::json;

constexpr const char* kPage = "vaz_activities_p038";  // circles
constexpr const char* kFolder = "Sounds_zentri_shape_spot/";

class ShapeSpotsTest : public Engine::TestWorld {
 protected:
  ShapeSpotsTest() {
    ActivityTest::PrepareScenes(RegisterScenes);
    ActivityTest::Voice(std::string(kFolder) + "spot_intro_circle", 1.0f);
    ActivityTest::Voice(std::string(kFolder) + "zentri_voice/rusk_circle", 0.5f);
    for (const char* name : {"spot_bgm", "spot_correct", "common_alarm"})
      ActivityTest::Voice(std::string(kFolder) + name, 0.3f);
    for (const char* name : {"spot_outro_01", "spot_outro_02", "common_learn_end_fanfare"})
      ActivityTest::Voice(std::string("Sounds_common/") + name, 1.0f);
    ActivityTest::RecordInto(events);
    EXPECT_TRUE(ActivityTest::LoadSampleMasterData());
    ActivityTest::LoadLaunchedScenes();
    root.Install();
  }

  static Manager* M() { return Manager::Instance(); }
  // Opened (a first play unless `replay`), seeded, stepped until play has begun.
  Manager* Open(bool replay) {
    // Set before the page opens, because the manager copies the tutorial flag once, in Start.
    Lessons::LessonSession::SetTutorial(!replay);
    ActivityTest::OpenPage(kPage);
    // A fixed seed makes the random choice of hints repeat from run to run.
    Engine::Random::InitState(5);
    auto* m = M();
    EXPECT_NE(m, nullptr);
    if (m) {
      EXPECT_TRUE(ActivityTest::StepUntil([&] { return m->isGameStart; }, 20));
    }
    // May be null, so callers assert on it before going on.
    return m;
  }
  // The screen point of the object RayCast2D compares against, so a tap here counts as a hit.
  static Engine::Vector2 SpotAt(Manager* m, int i) {
    return ActivityTest::At(m->spotList[i]->Spots()->gameObject());
  }
  static json Record(const std::string& text) { return json::parse(text); }

  Peers::TestInstall install;
  ActivityTest::Events events;
  ActivityTest::RootStandIn root;
};

// A whole replay: four finds, four records, then the outro. The steps rely on each other, since
// the game ends just when the last index leaves hintList.
TEST_F(ShapeSpotsTest, EverySpotTappedIsFoundAndRecordedThenTheOutroFollows) {
  auto* m = Open(true);
  ASSERT_NE(m, nullptr);
  ASSERT_EQ(m->spotList.size(), 4u);
  // The list holds the indexes of spots still to be found, so at the start it has all four.
  EXPECT_EQ(m->hintList, (std::vector<int>{0, 1, 2, 3}));
  for (int i = 0; i < 4; ++i) {
    Engine::Vector2 at = SpotAt(m, i);
    ActivityTest::Tap(at);
    ASSERT_EQ(events.records.size(), static_cast<size_t>(i + 1));
    if (i == 0) {
      // The canvas is the screen's size here: the press less the screen's middle.
      int x = static_cast<int>(std::trunc(at.x - 500)), y = static_cast<int>(std::trunc(at.y - 250));
      // Spot 0 lies at (-330, 60) from the middle, which is (170, 310) on this screen. No hint has
      // come yet, so its place reads 0, 0, and the answer is the row's word without its voice
      // prefix.
      EXPECT_EQ(events.records[0],
                "{\"coordinate\":{\"x\":" + std::to_string(x) + ",\"y\":" + std::to_string(y) +
                    "},\"coordinateHint\":{\"x\":0,\"y\":0},\"answer\":\"circle\",\"isCorrect\":true}");
    }
    EXPECT_TRUE(m->spotList[i]->found()) << i;
    EXPECT_TRUE(Record(events.records.back())["isCorrect"]);
    // The other spots pause for 1.5 s.
    if (i < 3) {
      // A find pauses the spots still in hintList, and spot 3 is one of them until the last round.
      // That is why the check stops at i < 3.
      EXPECT_FALSE(m->spotList[3]->listening());
      StepSeconds(1.6f, ActivityTest::kFrame);
      EXPECT_TRUE(m->spotList[3]->listening());
    }
  }
  // Set in the same call that strikes the last spot off, well before the outro, which follows 2.5
  // s later.
  EXPECT_TRUE(m->isGameEnd);
  // Three seconds cover the 2.5 s wait before the outro begins.
  EXPECT_TRUE(ActivityTest::StepUntil([&] { return !m->backButton->gameObject()->activeSelf(); }, 3));
  // No more records once every spot is found.
  ActivityTest::Tap(SpotAt(m, 0));
  EXPECT_EQ(events.records.size(), 4u);
  // Two closing texts are accepted, so the test holds whichever outro is played.
  ASSERT_TRUE(ActivityTest::StepUntil(
      [&] {
        return ActivityTest::Has(events.texts, "Well done!") ||
               ActivityTest::Has(events.texts, "You found them all!");
      },
      5));
  EXPECT_FALSE(m->isFirstGame);
  // The found shapes are drawn in.
  for (auto& spot : m->spotList) EXPECT_FLOAT_EQ(spot->spotImage->color().a, 1);
}

// Presses are recorded whether they hit or miss, and correctness depends on the object under the
// pointer, not on whether the spot is still to be found.
TEST_F(ShapeSpotsTest, PressesBesideTheSpotsOrOnTheBackButtonAreWrongAndAFoundSpotStaysFound) {
  auto* m = Open(true);
  ASSERT_NE(m, nullptr);
  // The middle of the screen, which no spot covers. It reads 0, 0 on the canvas.
  ActivityTest::Tap({500, 250});
  ASSERT_EQ(events.records.size(), 1u);
  auto record = Record(events.records[0]);
  EXPECT_FALSE(record["isCorrect"]);
  EXPECT_EQ(record["answer"], "");
  EXPECT_EQ(record["coordinate"], json({{"x", 0}, {"y", 0}}));
  // A press puts the timer back to 5, and the margin allows for the frames stepped since.
  EXPECT_GT(m->hintTimer, 4.5f);
  ActivityTest::Tap(SpotAt(m, 1));
  StepSeconds(2, ActivityTest::kFrame);
  ActivityTest::Tap(SpotAt(m, 1));
  ASSERT_EQ(events.records.size(), 3u);
  // A second tap on a found spot still counts as correct, while hintList has lost index 1 just
  // once.
  EXPECT_TRUE(Record(events.records[2])["isCorrect"]);
  EXPECT_EQ(m->hintList, (std::vector<int>{0, 2, 3}));
  // Only a spot's shape object is a hit: another button is not.
  auto* other =
      Activities::SceneKit::Button("Other", m->backButton->transform()->parent(), {0, -200}, {80, 80});
  ActivityTest::Tap(ActivityTest::At(other->gameObject()));
  ASSERT_EQ(events.records.size(), 4u);
  EXPECT_FALSE(Record(events.records[3])["isCorrect"]);
  // One press does two things here: it is recorded as wrong and it leaves the activity.
  ActivityTest::Tap(ActivityTest::At(m->backButton->gameObject()));
  ASSERT_EQ(events.records.size(), 5u);
  EXPECT_FALSE(Record(events.records[4])["isCorrect"]);
  EXPECT_EQ(events.closes, std::vector<std::string>{"back"});
  EXPECT_EQ(root.backs, 1);
}

// Until the first find, the hints of a first game go to spot 0 and not to a random one, which
// makes the recorded place predictable.
TEST_F(ShapeSpotsTest, AFirstGameShowsTheHandThenHintsSpotZeroAndRecordsTheHintsPlace) {
  Lessons::LessonSession::SetTutorial(true);
  ActivityTest::OpenPage(kPage);
  auto* m = M();
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(
      ActivityTest::StepUntil([&] { return m->tutorialHandAnimator->gameObject()->activeSelf(); }, 20));
  // The hand comes first and the game waits two seconds for it, so presses don't count yet.
  EXPECT_FALSE(m->isGameStart);
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->isGameStart; }, 3));
  // Spot 0 moved to the middle column: a hint there lies at x 0 and is still recorded.
  m->spotList[0]->transform()->SetLocalPosition({0, 60, 0});
  // The second round runs after five more seconds, enough for the timer to bring another hint, and
  // the place must still be spot 0's.
  for (int hint = 0; hint < 2; ++hint) {
    ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->hintShown(); }, 6)) << hint;
    // The shape and its group sit at the spot's own origin, so the hint's place equals the spot's
    // position.
    EXPECT_EQ(m->RightBeforeArrodanceObject().x, 0);
    EXPECT_EQ(m->RightBeforeArrodanceObject().y, 60);
    StepSeconds(5, ActivityTest::kFrame);
  }
  // A miss, at (400, -200) on the canvas, carries the last hint's place all the same.
  ActivityTest::Tap({900, 50});
  ASSERT_EQ(events.records.size(), 1u);
  EXPECT_EQ(Record(events.records[0])["coordinateHint"], json({{"x", 0}, {"y", 60}}));
}

// Guards the layout made in Build: moving a spot, a shape of the picture or the hand can break it.
// Distances are compared in screen pixels, so canvas units are converted first.
TEST_F(ShapeSpotsTest, TheFirstPlayHandStandsBesideTheFirstSpotClearOfTheShapesAndFadesAfterTwoSeconds) {
  Lessons::LessonSession::SetTutorial(true);
  ActivityTest::OpenPage(kPage);
  auto* m = M();
  ASSERT_NE(m, nullptr);
  auto* hand = m->tutorialHandAnimator->GetComponent<Engine::Image>();
  ASSERT_NE(hand, nullptr);
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return hand->gameObject()->activeSelf(); }, 20));
  // Long enough for the fade-in, yet inside the two seconds the hand stays.
  StepSeconds(1, ActivityTest::kFrame);
  EXPECT_FLOAT_EQ(hand->color().a, 1);

  // Canvas units to screen pixels, from the first spot's rectangle.
  auto* spot = m->spotList[0]->Spots()->GetComponent<Engine::RectTransform>();
  auto box = ActivityTest::ScreenBoxOf(spot->gameObject());
  // Pixels per canvas unit, taken from the spot's known width.
  const float scale = (box[2] - box[0]) / spot->rect().width;
  const Engine::Vector2 centre{(box[0] + box[2]) / 2, (box[1] + box[3]) / 2};
  const Engine::Vector3 spotAt = m->spotList[0]->transform()->localPosition();
  auto toScreen = [&](Engine::Vector2 p) {
    return Engine::Vector2{centre.x + (p.x - spotAt.x) * scale, centre.y + (p.y - spotAt.y) * scale};
  };
  auto h = ActivityTest::ScreenBoxOf(hand->gameObject());
  // Its fingertip (near the picture's top left) just beyond the spot's rim, its picture off the spot.
  const Engine::Vector2 tip{h[0] + 0.18f * (h[2] - h[0]), h[1] + 0.92f * (h[3] - h[1])};
  const float tipFromCentre = std::hypot(tip.x - centre.x, tip.y - centre.y) / scale;
  // With a spot 110 units wide, the tip must be more than 44 and less than 110 units from its
  // centre: beyond the shape, but still plainly pointing at it.
  EXPECT_GT(tipFromCentre, spot->rect().width / 2 * 0.8f);
  EXPECT_LT(tipFromCentre, spot->rect().width);
  // The hand's box must not cover the spot's centre.
  EXPECT_FALSE(centre.x > h[0] && centre.x < h[2] && centre.y > h[1] && centre.y < h[3]);
  for (size_t i = 1; i < m->spotList.size(); ++i)
    EXPECT_FALSE(ActivityTest::Overlap(hand->gameObject(), m->spotList[i]->Spots()->gameObject())) << i;
  for (const auto& other : OtherShapes()) {
    Engine::Vector2 c = toScreen(other.at);
    // Clamping the shape's middle to the hand's box gives the box's nearest point, and the shape
    // is clear when that point is farther away than its radius.
    const float nx = std::clamp(c.x, h[0], h[2]), ny = std::clamp(c.y, h[1], h[3]);
    EXPECT_GT(std::hypot(c.x - nx, c.y - ny), other.radius * scale) << other.at.x << "," << other.at.y;
  }

  // Two seconds after it came it fades, and stays gone.
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->isGameStart; }, 3));
  // isGameStart comes in the same step as the fade-out, so a second is enough for the fade to
  // finish.
  StepSeconds(1, ActivityTest::kFrame);
  EXPECT_FLOAT_EQ(hand->color().a, 0);
  // Several hints fall within these 20 seconds, and none of them may bring the hand back.
  StepSeconds(20, ActivityTest::kFrame);
  EXPECT_FLOAT_EQ(hand->color().a, 0);
}

// Odd screen sizes show the rounding: halves of the screen are whole pixels, and results are cut
// towards zero.
TEST_F(ShapeSpotsTest, CanvasPositionsUseWholePixelHalvesOfTheScreen) {
  auto* m = Open(true);
  ASSERT_NE(m, nullptr);
  struct Case {
    int w, h;
    Engine::Vector2 at, canvas;
  };
  // The canvas keeps its 1000 × 500 units.
  const Case cases[] = {{1000, 500, {750, 125}, {250, -125}},
                        {1001, 501, {500, 250}, {0, 0}},
                        {1001, 501, {0, 0}, {-499, -249}}};
  for (const auto& c : cases) {
    Engine::Screen::SetResolution(c.w, c.h);
    Engine::Vector2 p = m->GetScreenPos(c.at);
    float cw = m->mainCanvas->rect().width, ch = m->mainCanvas->rect().height;
    // `c.w / 2` is an integer division on purpose, as in GetScreenPos. At 1001 wide, x 0 gives
    // -500 / 1001 * 1000 = -499.5, recorded as -499, whereas a half of 500.5 would give -500.
    EXPECT_EQ(p.x, std::trunc((c.at.x - c.w / 2) / c.w * cw)) << c.w;
    EXPECT_EQ(p.y, std::trunc((c.at.y - c.h / 2) / c.h * ch)) << c.h;
  }
}

// A row missing its word or its find sound still plays; a missing row stops the game, silently.
TEST_F(ShapeSpotsTest, OnlyAMissingRowStopsTheGameAndNothingIsLogged) {
  struct Case {
    const char* what;
    const char* sql;
    int key;
    bool plays;
  } cases[] = {
      {"no word", "UPDATE zentri_shape_spot SET object_audio = ''", 10001, true},
      {"no find sound", "UPDATE zentri_shape_spot SET correct_answer_audio = ''", 10001, true},
      {"no row", "SELECT 1", 424242, false},
  };
  for (const auto& c : cases) {
    // Reloads the table with the case's change. "SELECT 1" changes nothing, so there it is the key
    // alone that matches no row.
    ASSERT_TRUE(
        ActivityTest::LoadChangedSampleTable<Orvane::MasterTableZentriShapeSpot>("zentri_shape_spot", c.sql))
        << c.what;
    ActivityTest::RecordInto(events);
    // Made anew in the loop, so entries of one case don't count in the next.
    Engine::LogCapture log;
    Lessons::LessonSession::SetTutorial(false);
    // Opened by scene name and key, because a page could not lead to a key that has no row.
    ActivityTest::OpenScene(SceneName(Shapes().front()), 38, c.key);
    auto* m = M();
    ASSERT_NE(m, nullptr) << c.what;
    StepSeconds(4, ActivityTest::kFrame);
    EXPECT_EQ(m->isGameStart, c.plays) << c.what;
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0) << c.what;
    EXPECT_FALSE(log.Contains("check failed")) << c.what;
    // Start returns before the intro sequence, so neither text nor sound may have come.
    if (!c.plays) {
      EXPECT_TRUE(log.Entries().empty()) << c.what;
      EXPECT_TRUE(events.texts.empty()) << c.what;
      EXPECT_TRUE(events.audio.empty()) << c.what;
    }
  }
}

// Looks at sample pixels and not at a stored image, so colours may shift a little without breaking
// the test.
TEST_F(ShapeSpotsTest, EachSceneShowsItsPictureWithTheShapesInIt) {
  for (const auto& shape : Shapes()) {
    ActivityTest::OpenScene(SceneName(shape), 38, 10001);
    Engine::Compositor frame(Engine::Screen::width(), Engine::Screen::height());
    frame.RenderScreen();
    EXPECT_GT(frame.EncodeToPNG().size(), 100u);
    // Sky above, meadow below, and a shape's rim about the first spot; no sparkle shows before a find.
    auto sky = frame.GetPixel(500, 480), meadow = frame.GetPixel(500, 20);
    EXPECT_GT(sky.b, sky.r) << shape;
    EXPECT_GT(meadow.g, meadow.b) << shape;
    int rim = 0;
    for (int y = 260; y <= 360; ++y)
      for (int x = 120; x <= 220; ++x) {
        auto p = frame.GetPixel(x, y);
        // The rim's red and green are 0.35, about 89 of 255, while sky, meadow and the fill of
        // this spot have more than 120 in at least one of them.
        if (p.r < 120 && p.g < 120) ++rim;
      }
    EXPECT_GT(rim, 20) << shape;
    auto* m = M();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->spotList[0]->particles->GetComponent<Engine::Image>()->color().a, 0) << shape;
  }
}

}  // namespace
}  // namespace ShapeSpots

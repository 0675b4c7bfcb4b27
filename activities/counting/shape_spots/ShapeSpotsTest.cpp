#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/common/SceneKit.h"
#include "activities/counting/shape_spots/ShapeSpotsScene.h"
#include "activities/counting/shape_spots/ShapesSpots_GameManager.h"
#include "appbase/state/PlayState.h"
#include "platform/render/Compositor.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Screen.h"
#include "platform/scene/WorldTest.h"
#include "platform/scene/Transform.h"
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
    *PlayState::isTutorial = !replay;
    ActivityTest::OpenPage(kPage);
    Engine::Random::InitState(5);
    auto* m = M();
    EXPECT_NE(m, nullptr);
    if (m) {
      EXPECT_TRUE(ActivityTest::StepUntil([&] { return m->isGameStart; }, 20));
    }
    return m;
  }
  static Engine::Vector2 SpotAt(Manager* m, int i) { return ActivityTest::At(m->spotList[i]->Spots()->gameObject()); }
  static json Record(const std::string& text) { return json::parse(text); }

  Peers::TestInstall install;
  ActivityTest::Events events;
  ActivityTest::RootStandIn root;
};

TEST_F(ShapeSpotsTest, EverySpotTappedIsFoundAndRecordedThenTheOutroFollows) {
  auto* m = Open(true);
  ASSERT_NE(m, nullptr);
  ASSERT_EQ(m->spotList.size(), 4u);
  EXPECT_EQ(m->hintList, (std::vector<int>{0, 1, 2, 3}));
  for (int i = 0; i < 4; ++i) {
    Engine::Vector2 at = SpotAt(m, i);
    ActivityTest::Tap(at);
    ASSERT_EQ(events.records.size(), static_cast<size_t>(i + 1));
    if (i == 0) {
      // The canvas is the screen's size here: the press less the screen's middle.
      int x = static_cast<int>(std::trunc(at.x - 500)), y = static_cast<int>(std::trunc(at.y - 250));
      EXPECT_EQ(events.records[0], "{\"coordinate\":{\"x\":" + std::to_string(x) + ",\"y\":" + std::to_string(y) +
                                       "},\"coordinateHint\":{\"x\":0,\"y\":0},\"answer\":\"circle\",\"isCorrect\":true}");
    }
    EXPECT_TRUE(m->spotList[i]->found()) << i;
    EXPECT_TRUE(Record(events.records.back())["isCorrect"]);
    // The other spots pause for 1.5 s.
    if (i < 3) {
      EXPECT_FALSE(m->spotList[3]->listening());
      StepSeconds(1.6f, ActivityTest::kFrame);
      EXPECT_TRUE(m->spotList[3]->listening());
    }
  }
  EXPECT_TRUE(m->isGameEnd);
  EXPECT_TRUE(ActivityTest::StepUntil([&] { return !m->backButton->gameObject()->activeSelf(); }, 3));
  // No more records once every spot is found.
  ActivityTest::Tap(SpotAt(m, 0));
  EXPECT_EQ(events.records.size(), 4u);
  ASSERT_TRUE(ActivityTest::StepUntil(
      [&] { return ActivityTest::Has(events.texts, "Well done!") || ActivityTest::Has(events.texts, "You found them all!"); },
      5));
  EXPECT_FALSE(m->isFirstGame);
  // The found shapes are drawn in.
  for (auto& spot : m->spotList) EXPECT_FLOAT_EQ(spot->spotImage->color().a, 1);
}

TEST_F(ShapeSpotsTest, PressesBesideTheSpotsOrOnTheBackButtonAreWrongAndAFoundSpotStaysFound) {
  auto* m = Open(true);
  ASSERT_NE(m, nullptr);
  ActivityTest::Tap({500, 250});
  ASSERT_EQ(events.records.size(), 1u);
  auto record = Record(events.records[0]);
  EXPECT_FALSE(record["isCorrect"]);
  EXPECT_EQ(record["answer"], "");
  EXPECT_EQ(record["coordinate"], json({{"x", 0}, {"y", 0}}));
  EXPECT_GT(m->hintTimer, 4.5f);
  ActivityTest::Tap(SpotAt(m, 1));
  StepSeconds(2, ActivityTest::kFrame);
  ActivityTest::Tap(SpotAt(m, 1));
  ASSERT_EQ(events.records.size(), 3u);
  EXPECT_TRUE(Record(events.records[2])["isCorrect"]);
  EXPECT_EQ(m->hintList, (std::vector<int>{0, 2, 3}));
  // Only a spot's shape object is a hit: another button is not.
  auto* other = Activities::SceneKit::Button("Other", m->backButton->transform()->parent(), {0, -200}, {80, 80});
  ActivityTest::Tap(ActivityTest::At(other->gameObject()));
  ASSERT_EQ(events.records.size(), 4u);
  EXPECT_FALSE(Record(events.records[3])["isCorrect"]);
  ActivityTest::Tap(ActivityTest::At(m->backButton->gameObject()));
  ASSERT_EQ(events.records.size(), 5u);
  EXPECT_FALSE(Record(events.records[4])["isCorrect"]);
  EXPECT_EQ(events.closes, std::vector<std::string>{"back"});
  EXPECT_EQ(root.backs, 1);
}

TEST_F(ShapeSpotsTest, AFirstGameShowsTheHandThenHintsSpotZeroAndRecordsTheHintsPlace) {
  *PlayState::isTutorial = true;
  ActivityTest::OpenPage(kPage);
  auto* m = M();
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->tutorialHandAnimator->gameObject()->activeSelf(); }, 20));
  EXPECT_FALSE(m->isGameStart);
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->isGameStart; }, 3));
  // Spot 0 moved to the middle column: a hint there lies at x 0 and is still recorded.
  m->spotList[0]->transform()->SetLocalPosition({0, 60, 0});
  for (int hint = 0; hint < 2; ++hint) {
    ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->hintShown(); }, 6)) << hint;
    EXPECT_EQ(m->RightBeforeArrodanceObject().x, 0);
    EXPECT_EQ(m->RightBeforeArrodanceObject().y, 60);
    StepSeconds(5, ActivityTest::kFrame);
  }
  ActivityTest::Tap({900, 50});
  ASSERT_EQ(events.records.size(), 1u);
  EXPECT_EQ(Record(events.records[0])["coordinateHint"], json({{"x", 0}, {"y", 60}}));
}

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
    EXPECT_EQ(p.x, std::trunc((c.at.x - c.w / 2) / c.w * cw)) << c.w;
    EXPECT_EQ(p.y, std::trunc((c.at.y - c.h / 2) / c.h * ch)) << c.h;
  }
}

TEST_F(ShapeSpotsTest, ARowWithoutItsWordIsRefused) {
  ASSERT_TRUE(ActivityTest::LoadChangedSampleTable<Orvane::MasterTableZentriShapeSpot>(
      "zentri_shape_spot", "UPDATE zentri_shape_spot SET object_audio = '' WHERE zentri_shape_spot_mid = 10001"));
  ActivityTest::OpenPage(kPage);
  auto* m = M();
  ASSERT_NE(m, nullptr);
  StepSeconds(3, ActivityTest::kFrame);
  EXPECT_EQ(m->failedChecks(), std::vector<std::string>{"an ObjectAudio"});
  EXPECT_FALSE(m->isGameStart);
}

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

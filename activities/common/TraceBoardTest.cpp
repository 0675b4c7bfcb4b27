#include "activities/common/TraceBoard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/common/ActivitySceneTest.h"
#include "platform/physics/Collider.h"
#include "platform/ui/UiTestScene.h"

namespace Activities {
namespace {

using Common::FreePenWriting::FreePenWriting;
using Engine::Input;
using Engine::Vector2;

constexpr int kLayer = 8;

// A 200 × 100 board at the screen's centre, so its local point (x, y) is at screen (500 + x, 250 + y).
// Guide: stroke 0 across the middle, stroke 1 down through its centre.
class TraceBoardTest : public Engine::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    texture = Engine::Texture2D::Create(200, 100);
    auto* root = Rect("Writing", canvas->transform(), {0, 0}, {1000, 500});
    root->gameObject()->SetActive(false);
    auto* image = MakeImage("Board", {0, 0}, {200, 100}, root);
    image->SetSprite(Engine::Sprite::FromTexture(texture));
    image->gameObject()->SetLayer(kLayer);
    image->gameObject()->AddComponent<Engine::BoxCollider2D>()->size = {200, 100};
    pen = root->gameObject()->AddComponent<FreePenWriting>();
    pen->writingBoard = image;
    pen->drawing_layer = 1 << kLayer;
    root->gameObject()->SetActive(true);
    pen->Show({"a", "", ""});
    board = Engine::GameObject::Create("Trace")->AddComponent<TraceBoard>();
    board->pen = pen;
    board->tolerance = 8;
    board->SetGuide({{{-80, 0}, {80, 0}}, {{0, -40}, {0, 40}}});
    board->onLine = [this](const TraceBoard::LineRecord& r) { records.push_back(r); };
    board->onStrokeDone = [this](int stroke) { events.push_back("done " + std::to_string(stroke)); };
    board->onComplete = [this] { events.push_back("complete"); };
  }

  static Vector2 Pixel(Vector2 p) { return {500 + p.x, 250 + p.y}; }
  // Pressed at the first point, moved through the others a frame each, released.
  static void TraceAlong(const std::vector<Vector2>& points) {
    Input::TouchDown(0, Pixel(points.front()));
    Engine::Runtime::Step(ActivityTest::kFrame);
    for (size_t i = 1; i < points.size(); ++i) {
      Input::TouchMove(0, Pixel(points[i]));
      Engine::Runtime::Step(ActivityTest::kFrame);
    }
    Input::TouchUp(0);
    Engine::Runtime::Step(ActivityTest::kFrame);
  }
  static void TraceLine(Vector2 from, Vector2 to) { ActivityTest::Drag(Pixel(from), Pixel(to)); }

  std::shared_ptr<Engine::Texture2D> texture;
  FreePenWriting* pen = nullptr;
  TraceBoard* board = nullptr;
  std::vector<TraceBoard::LineRecord> records;
  std::vector<std::string> events;
};

TEST_F(TraceBoardTest, InOrderALineCountsOnlyForTheStrokeDueAndTheLastCompletesTheBoard) {
  // Down first: it is recorded against the stroke due, and stroke 1 gains nothing.
  TraceLine({0, -40}, {0, 40});
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].index, 0);
  EXPECT_FALSE(records[0].outcome);
  EXPECT_EQ(board->Coverage(1), 0);
  EXPECT_GT(board->Coverage(0), 0);  // the crossing
  EXPECT_LT(board->Coverage(0), 0.2f);
  EXPECT_TRUE(events.empty());

  TraceLine({-80, 0}, {80, 0});
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1].index, 0);
  EXPECT_TRUE(records[1].outcome);
  EXPECT_EQ(events, (std::vector<std::string>{"done 0"}));
  EXPECT_EQ(board->DueStroke(), 1);

  TraceLine({0, 40}, {0, -40});
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[2].index, 1);
  EXPECT_TRUE(records[2].outcome);
  EXPECT_EQ(events, (std::vector<std::string>{"done 0", "done 1", "complete"}));
  EXPECT_TRUE(board->IsComplete());

  // Once complete, lines are still recorded, and completion is not reported again.
  TraceLine({-80, 0}, {80, 0});
  EXPECT_EQ(records.size(), 4u);
  EXPECT_EQ(events.size(), 3u);
}

TEST_F(TraceBoardTest, TheRecordHoldsTheStartPointTheLineItsCountAndTheTimeSinceTheLastGoodLine) {
  TraceLine({-80, 0}, {80, 0});
  ASSERT_EQ(records.size(), 1u);
  auto& r = records[0];
  EXPECT_EQ(r.startPoint.x, -80);
  EXPECT_EQ(r.startPoint.y, 0);
  std::vector<int64_t> xs;
  for (auto& p : r.line) {
    xs.push_back(p.x);
    EXPECT_EQ(p.y, 0);
  }
  EXPECT_EQ(xs, (std::vector<int64_t>{-80, -40, 0, 40, 80}));
  EXPECT_EQ(r.pointCount, 5);
  // From the guide's setting to the release frame: six frames.
  EXPECT_EQ(r.duration, 600);

  // The stopwatch restarts after a good line only: a miss of stroke 1, then a trace of it.
  TraceLine({-80, 45}, {80, 45});
  ASSERT_EQ(records.size(), 2u);
  EXPECT_FALSE(records[1].outcome);
  EXPECT_EQ(records[1].duration, 600);
  TraceLine({0, -40}, {0, 40});
  ASSERT_EQ(records.size(), 3u);
  EXPECT_TRUE(records[2].outcome);
  EXPECT_EQ(records[2].duration, 1200);
  board->Restart();
  TraceLine({-80, 0}, {80, 0});
  EXPECT_EQ(records.back().duration, 600);
}

TEST_F(TraceBoardTest, AGuidePointIsCoveredOnlyWithinTheTolerance) {
  struct Case {
    float offset;
    bool covered;
  };
  for (auto [offset, covered] :
       {Case{0, true}, Case{7, true}, Case{-7, true}, Case{10, false}, Case{-20, false}}) {
    records.clear();
    events.clear();
    board->Restart();
    TraceLine({-80, offset}, {80, offset});
    ASSERT_EQ(records.size(), 1u) << offset;
    EXPECT_EQ(board->Coverage(0), covered ? 1.0f : 0.0f) << offset;
    EXPECT_EQ(board->IsDone(0), covered) << offset;
    EXPECT_EQ(records[0].outcome, covered) << offset;
  }
}

TEST_F(TraceBoardTest, CoverageIsTheShareOfTheLengthAndAddsUpAcrossLines) {
  TraceLine({-80, 0}, {0, 0});
  ASSERT_EQ(records.size(), 1u);
  // Half the stroke, and the tolerance's reach past the line's end.
  EXPECT_NEAR(board->Coverage(0), 0.55f, 0.06f);
  EXPECT_FALSE(board->IsDone(0));
  EXPECT_FALSE(records.back().outcome);
  TraceLine({0, 0}, {80, 0});
  EXPECT_EQ(board->Coverage(0), 1.0f);
  EXPECT_TRUE(records.back().outcome);
  EXPECT_EQ(events, (std::vector<std::string>{"done 0"}));
}

TEST_F(TraceBoardTest, ALineThatFinishesItsStrokeButWandersOffFailsItsOutcome) {
  // Five points along the stroke, two far from it: 5 of 7 near is below the 0.8 share.
  TraceAlong({{-80, 0}, {-40, 0}, {0, 0}, {40, 0}, {80, 0}, {80, 45}, {-80, 45}});
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].pointCount, 7);
  EXPECT_TRUE(board->IsDone(0));
  EXPECT_FALSE(records[0].outcome);
}

TEST_F(TraceBoardTest, OutOfOrderALineCountsForEveryStrokeAndIsRecordedAgainstTheNearest) {
  board->inOrder = false;
  TraceLine({0, -40}, {0, 40});
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].index, 1);
  EXPECT_TRUE(records[0].outcome);
  EXPECT_EQ(events, (std::vector<std::string>{"done 1"}));
  EXPECT_EQ(board->DueStroke(), 0);
  TraceLine({80, 0}, {-80, 0});
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1].index, 0);
  EXPECT_EQ(events, (std::vector<std::string>{"done 1", "done 0", "complete"}));
}

TEST_F(TraceBoardTest, ALineEndsWhenTheFingerLeavesTheBoard) {
  Input::TouchDown(0, Pixel({-80, 0}));
  Engine::Runtime::Step(ActivityTest::kFrame);
  Input::TouchMove(0, Pixel({20, 0}));
  Engine::Runtime::Step(ActivityTest::kFrame);
  Input::TouchMove(0, Pixel({160, 0}));  // past the board's right edge
  Engine::Runtime::Step(ActivityTest::kFrame);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].pointCount, 2);
  Input::TouchUp(0);
  Engine::Runtime::Step(ActivityTest::kFrame);
  EXPECT_EQ(records.size(), 1u);
}

TEST_F(TraceBoardTest, BadGuidesFallBackWithoutBreaking) {
  // A stroke without points is left out; a one-point stroke is a dot to touch.
  board->SetGuide({{}, {{-40, -20}}});
  EXPECT_EQ(board->StrokeCount(), 1);
  Engine::Runtime::Step(ActivityTest::kFrame);
  ActivityTest::Tap(Pixel({-38, -19}));
  ASSERT_EQ(records.size(), 1u);
  EXPECT_TRUE(records[0].outcome);
  EXPECT_EQ(events, (std::vector<std::string>{"done 0", "complete"}));

  // No guide: lines are recorded as failed and the board never completes.
  records.clear();
  events.clear();
  board->SetGuide({});
  TraceLine({-80, 0}, {80, 0});
  ASSERT_EQ(records.size(), 1u);
  EXPECT_FALSE(records[0].outcome);
  EXPECT_FALSE(board->IsComplete());
  EXPECT_EQ(board->DueStroke(), -1);
  EXPECT_TRUE(events.empty());

  // A negative tolerance is none: only the line's own pixels cover.
  board->tolerance = -5;
  board->SetGuide({{{-80, 0}, {80, 0}}});
  TraceLine({-80, 1}, {80, 1});
  EXPECT_EQ(board->Coverage(0), 0);
  TraceLine({-80, 0}, {80, 0});
  EXPECT_EQ(board->Coverage(0), 1.0f);
}

}  // namespace
}  // namespace Activities

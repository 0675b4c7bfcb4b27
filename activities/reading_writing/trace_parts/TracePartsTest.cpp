/*
 * Tests the parts that the tracing activities are built from: reading points out of a marked
 * picture, checking strokes against rules, the growing line, the drawn pieces, the look of a dot
 * and the numbered dots with their sound. The picture and dot tests run without a scene, while the
 * others build their objects under one canvas made by the shared fixture. Scene tests drive the
 * managers directly and move time forward by steps where destruction, pop-in or sound must be seen
 * to happen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivitySceneTest.h"
#include "activities/common/SceneKit.h"
#include "activities/reading_writing/trace_parts/TraceDrawManager.h"
#include "activities/reading_writing/trace_parts/TraceImageData.h"
#include "activities/reading_writing/trace_parts/TraceLoadPointManager.h"
#include "activities/reading_writing/trace_parts/TracePointManager.h"
#include "activities/reading_writing/trace_parts/TraceSceneParts.h"
#include "engine/sound/SoundManager.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/Texture2D.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Transform.h"
#include "platform/scene/WorldTest.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace TraceParts {
namespace {

namespace Kit = Activities::SceneKit;
using Engine::Color32;
using Engine::Vector2;

// A white picture with the given points: (x, y, stroke, order).
std::shared_ptr<Engine::Texture2D> Picture(int w, int h, const std::vector<std::array<int, 4>>& points) {
  // Pixels are stored row by row, so point (x, y) sits at y * w + x. A marked pixel has red 0, its
  // stroke number in green and its order in blue; the rest stay white.
  auto texture = Engine::Texture2D::Create(w, h);
  std::vector<Color32> pixels(static_cast<size_t>(w * h), Color32(255, 255, 255, 255));
  for (auto& p : points)
    pixels[static_cast<size_t>(p[1] * w + p[0])] =
        Color32(0, static_cast<uint8_t>(p[2]), static_cast<uint8_t>(p[3]), 255);
  texture->SetPixels32(pixels);
  texture->Apply();
  return texture;
}

TEST(TraceImageDataTest, PointsAreReadFromTheCentreByStrokeAndOrder) {
  TraceImageData data;
  // The middle of a 4 x 4 picture is (2, 2), so pixel (1, 3) must come out as (-1, 1), with its
  // order 2 as the Id.
  data.SetObjectData(Picture(4, 4, {{1, 3, 0, 2}}));
  ASSERT_EQ(data.GetPixelData(), 1);
  const auto& stroke = data.PointDic().at(0);
  ASSERT_EQ(stroke.size(), 1u);
  EXPECT_EQ(stroke[0].PosX(), -1);
  EXPECT_EQ(stroke[0].PosY(), 1);
  EXPECT_EQ(stroke[0].Id(), 2);

  // Column by column: the later column comes later, whatever the order numbers say.
  data.SetObjectData(Picture(5, 3, {{3, 0, 1, 0}, {0, 2, 1, 1}, {2, 1, 0, 0}}));
  // Three points in two strokes give 2: the result counts strokes, not points.
  ASSERT_EQ(data.GetPixelData(), 2);
  ASSERT_EQ(data.PointDic().at(1).size(), 2u);
  // Both points belong to stroke 1. The one in column 0 has order 1 and the one in column 3 has
  // order 0, yet column 0 comes first.
  EXPECT_EQ(data.PointDic().at(1)[0].Id(), 1);
  // Half of width 5 is taken as 2, so column 3 lands at 3 - 2 = 1.
  EXPECT_EQ(data.PointDic().at(1)[1].PosX(), 1);
}

TEST(TraceImageDataTest, StrokeRulesRefuseWhatAGameCannotTrace) {
  // The two rules refuse different things: `picture` wants gapless orders and at least two points
  // a stroke, while `grid` only sets upper limits. Its limits 4 and 19 are the last indices of the
  // 5 x 20 grid in TracePointManager.
  TraceStrokeRule picture, grid;
  picture.ordersComplete = true;
  picture.minPoints = 2;
  grid.maxStroke = 4;
  grid.maxOrder = 19;
  struct Case {
    const char* what;
    std::vector<std::array<int, 4>> points;
    const TraceStrokeRule* rule;
    bool ok;
  } cases[]{
      {"two whole strokes", {{0, 0, 0, 0}, {1, 0, 0, 1}, {2, 2, 1, 0}, {3, 2, 1, 1}}, &picture, true},
      {"a gap in stroke numbers", {{0, 0, 0, 0}, {1, 0, 0, 1}, {2, 2, 2, 0}, {3, 2, 2, 1}}, &picture, false},
      {"a missing order", {{0, 0, 0, 0}, {1, 0, 0, 2}}, &picture, false},
      {"a repeated order", {{0, 0, 0, 0}, {1, 0, 0, 0}}, &picture, false},
      {"a one-point stroke", {{0, 0, 0, 0}, {1, 0, 0, 1}, {2, 2, 1, 0}}, &picture, false},
      {"a one-point stroke on the grid", {{0, 0, 0, 0}}, &grid, true},
      {"stroke 5 is off the grid",
       {{0, 0, 0, 0}, {1, 0, 1, 0}, {2, 0, 2, 0}, {3, 0, 3, 0}, {4, 0, 4, 0}, {5, 0, 5, 0}},
       &grid,
       false},
      {"order 20 is off the grid", {{0, 0, 0, 20}}, &grid, false},
      {"no point at all", {}, &grid, false},
  };
  for (const auto& c : cases) {
    TraceImageData data;
    data.SetObjectData(Picture(8, 4, c.points));
    data.GetPixelData();
    // CheckStrokes gives a result that tests false when the strokes pass, hence the negation
    // before comparing with `ok`.
    EXPECT_EQ(!CheckStrokes(data.PointDic(), *c.rule), c.ok) << c.what;
  }
}

// gtest builds a new fixture for each test, so the canvas and its children are not carried over
// from one test to the next. The resolution is set before the canvas is made.
class TracePartsTest : public Engine::TestWorld {
 protected:
  TracePartsTest() {
    Engine::Screen::SetResolution(1000, 500);
    ActivityTest::AddSoundManager();
    canvas = Kit::Canvas("Canvas");
  }
  Engine::Canvas* canvas = nullptr;
};

TEST_F(TracePartsTest, TheLineStretchesItsLastPieceAndAddsOnePastTwenty) {
  auto* line = Kit::Rect("Line", canvas->transform())->gameObject()->AddComponent<TraceLoadPointManager>();
  line->lineParent1 = Kit::Rect("Current", canvas->transform());
  line->lineParent2 = Kit::Rect("Done", canvas->transform());
  auto* piece = Kit::Image("Piece", canvas->transform(), {}, {10, 10});
  piece->gameObject()->SetActive(false);
  line->loadPoint = piece->gameObject();
  line->Initialize();
  line->MovePoint({0, 0, 0});
  ASSERT_EQ(line->PointCount(), 1);
  // A move of 15 stays under the limit of 20, so the one piece is stretched instead: its width
  // becomes 15 + 125 = 140, with the pivot 62 units in from the left.
  line->MovePoint({15, 0, 0});
  EXPECT_EQ(line->PointCount(), 1);
  auto* first = line->Points()[0]->GetComponent<Engine::RectTransform>();
  EXPECT_FLOAT_EQ(first->sizeDelta().x, 15 + 125);
  EXPECT_FLOAT_EQ(first->pivot().x, 62.0f / 140);
  // The piece still begins at (0, 0), so this move is 25 long. It turns the first piece straight
  // up and, being past 20, adds a second.
  line->MovePoint({0, 25, 0});
  EXPECT_EQ(line->PointCount(), 2);
  EXPECT_NEAR(line->Points()[0]->transform()->localEulerAngles().z, 90, 0.01f);
  // Only 5 units on from the last piece, too short to add one by itself; the `true` forces it.
  line->MovePoint({0, 30, 0}, true);
  EXPECT_EQ(line->PointCount(), 3);

  // Finished strokes are forgotten once destroyed.
  line->CleanList();
  line->ChangeParent();
  line->CleanPoint();
  EXPECT_EQ(line->lineParent2->childCount(), 3);
  line->ClearPoint();
  // The list must be empty at once, while the child count is checked only after a Step, by which
  // time the destroyed pieces have left their parent.
  EXPECT_TRUE(line->DonePoints().empty());
  Step();
  EXPECT_EQ(line->lineParent2->childCount(), 0);
}

TEST_F(TracePartsTest, AWrongMoveRollsTheLineBackToTheSavedPiece) {
  auto* line = Kit::Rect("Line", canvas->transform())->gameObject()->AddComponent<TraceLoadPointManager>();
  line->lineParent1 = Kit::Rect("Current", canvas->transform());
  auto* piece = Kit::Image("Piece", canvas->transform(), {}, {10, 10});
  line->loadPoint = piece->gameObject();
  // Steps of 30 exceed the limit of 20, so each move adds a piece, at x = 0, 30, 60 and 90.
  for (int i = 0; i < 4; ++i) line->MovePoint({30.0f * i, 0, 0});
  line->SaveLastPoint();
  // The saved value is an index, not a count: 3 for four pieces. Rolling back therefore leaves 3 +
  // 1 = 4 pieces, the last at x = 90.
  EXPECT_EQ(line->GetLastPoint(), 3);
  for (int i = 4; i < 8; ++i) line->MovePoint({30.0f * i, 0, 0});
  ASSERT_EQ(line->PointCount(), 8);
  line->DeleteToLastPoint();
  EXPECT_EQ(line->PointCount(), 4);
  EXPECT_EQ(line->GetPointPos(3), (Vector2{90, 0}));
  // With nothing drawn since the save, a second rollback must change nothing.
  line->DeleteToLastPoint();
  EXPECT_EQ(line->PointCount(), 4);
  line->SetMode(1);
  EXPECT_EQ(line->Thickness(), 62);
  // Mode 7 is refused and the mode set before it stays.
  line->SetMode(7);
  EXPECT_EQ(line->Mode(), 1);
}

TEST_F(TracePartsTest, DrawnPiecesRollBackToTheLastPointReached) {
  TraceDrawManager draw;
  // Stroke 0 has not been added with DicAdd yet, so this piece must be ignored and must not create
  // the stroke.
  draw.ListAdd(0, Kit::Rect("Lost", canvas->transform())->gameObject());
  EXPECT_FALSE(draw.ContainsKey(0));
  draw.DicAdd(0);
  draw.DicAdd(1);
  for (int i = 0; i < 3; ++i) draw.ListAdd(0, Kit::Rect("P", canvas->transform())->gameObject());
  // Marks the three pieces as reached, so the difference is 0 and the rollback that follows
  // removes none.
  draw.SetLastIndex(0);
  EXPECT_EQ(draw.GetCountDifference(0), 0);
  draw.DeleteToLastPoint(0);
  EXPECT_EQ(draw.DicCount().at(0), 3);
  for (int i = 0; i < 2; ++i) draw.ListAdd(0, Kit::Rect("P", canvas->transform())->gameObject());
  EXPECT_EQ(draw.GetCountDifference(0), 2);
  // Five pieces with three of them saved: the two later ones go. The count and the list are both
  // checked because they must stay in step.
  draw.DeleteToLastPoint(0);
  EXPECT_EQ(draw.DicCount().at(0), 3);
  EXPECT_EQ(draw.DrawDic().at(0).size(), 3u);
  // A stroke that never reached a point loses all it drew.
  draw.ListAdd(1, Kit::Rect("Q", canvas->transform())->gameObject());
  draw.DeleteToLastPoint(1);
  EXPECT_EQ(draw.DicCount().at(1), 0);
  draw.DeleteAll();
  EXPECT_TRUE(draw.DrawDic().empty());
  EXPECT_TRUE(draw.DicCount().empty());
}

// A trace dot is round at the size it is shown: drawn large, its rim softened, not in steps.
TEST(TraceDotTest, ADotIsRoundWithASoftRim) {
  auto dot = TraceScenes::Dot({0.95f, 0.45f, 0.4f, 1});
  ASSERT_TRUE(dot && dot->texture());
  auto texture = dot->texture();
  ASSERT_GE(texture->width(), 48);
  // Sorts pixels by alpha: up to 0.05 counts as outside, from 0.95 as solid, and what lies between
  // as the soft rim.
  int soft = 0, solid = 0;
  for (int x = 0; x < texture->width(); ++x)
    for (int y = 0; y < texture->height(); ++y) {
      const float a = texture->GetPixel(x, y).a;
      if (a > 0.05f && a < 0.95f) ++soft;
      if (a >= 0.95f) ++solid;
    }
  // A circle's edge is about 3.14 times its width in length, so a rim softened all the way round
  // has more soft pixels than the texture is wide.
  EXPECT_GT(soft, texture->width()) << "the dot's rim is drawn in steps";
  // A disc: about pi/4 of its square.
  const float area =
      static_cast<float>(solid + soft) / static_cast<float>(texture->width() * texture->height());
  EXPECT_NEAR(area, 0.785f, 0.05f);
}

TEST_F(TracePartsTest, DotsTakeEndAndAlternatingInnerPictures) {
  auto* dots = Kit::Rect("Points", canvas->transform())->gameObject()->AddComponent<TracePointManager>();
  auto* dot = Kit::Image("Dot", canvas->transform(), {}, {20, 20});
  dot->gameObject()->AddComponent<TracePointObject>();
  dot->gameObject()->SetActive(false);
  dots->pointObject = dot->gameObject();
  // Five separate sprites, so the pictures can be told apart by comparing pointers.
  for (int i = 0; i < 5; ++i)
    dots->pointSprite.push_back(Engine::Sprite::FromTexture(Engine::Texture2D::Create(2, 2)));
  // Stroke 0 gets three dots and leaves the rest of its row unset; stroke 1 fills its row of 20,
  // which tests the end of the grid as well.
  for (int i = 0; i < 3; ++i) dots->SetPointArray(0, i, 10.0f + 10 * i, 20);
  for (int i = 0; i < 20; ++i) dots->SetPointArray(1, i, 5.0f + i, 5);
  // A fixed seed makes the random inner pictures the same on each run.
  Engine::Random::InitState(5);
  dots->CreatePoint(50, 50);
  const auto& three = dots->GetList(0);
  ASSERT_EQ(three.size(), 3u);
  auto picture = [&](const Engine::Ref<Engine::GameObject>& d) {
    return d->GetComponent<Engine::Image>()->sprite();
  };
  EXPECT_EQ(picture(three[0]), dots->pointSprite[4]);
  EXPECT_NE(picture(three[1]), dots->pointSprite[4]);
  EXPECT_EQ(picture(three[2]), dots->pointSprite[4]);
  // The half sizes are subtracted: (10 - 50, 20 - 50) = (-40, -30).
  EXPECT_EQ(dots->GetStartPosition(0), (Engine::Vector3{-40, -30, 0}));
  EXPECT_EQ(dots->GetStartPosition(3), (Engine::Vector3{0, 0, -1}));
  const auto& twenty = dots->GetList(1);
  ASSERT_EQ(twenty.size(), 20u);
  // Runs over the pairs (1, 2) to (17, 18), leaving out dots 0 and 19, which carry the end
  // picture.
  for (size_t i = 1; i + 2 < twenty.size(); ++i) EXPECT_NE(picture(twenty[i]), picture(twenty[i + 1])) << i;
  EXPECT_EQ(picture(twenty[19]), dots->pointSprite[4]);
  EXPECT_FALSE(three[0]->activeSelf());

  // The stroke's sound plays for a new stroke only; the dots pop in one by one.
  dots->SetClip(Engine::AudioClip::Create("intro", 1000, 1, 1000));
  bool done = false;
  dots->StartSetLine(0, [&] { done = true; });
  EXPECT_EQ(dots->SoundId(), 0);
  auto* channel = SoundManager::FindAudioSource(0);
  ASSERT_NE(channel, nullptr);
  EXPECT_TRUE(channel->isPlaying());
  // Three dots at 0.1 s each and the closing 0.5 s make about 0.8 s, well inside the limit of 3 s.
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return done; }, 3));
  EXPECT_TRUE(three[2]->activeSelf());
  // The clip is 1000 samples at 1000 Hz, one second long, so it has ended by now and any sound
  // after the next call would be a new one.
  StepSeconds(2);
  EXPECT_FALSE(channel->isPlaying());
  dots->StartSetLine(0, {});
  EXPECT_FALSE(channel->isPlaying());
}

}  // namespace
}  // namespace TraceParts

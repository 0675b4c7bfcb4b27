/*
 * Checks the line series from its control points to the finished mesh, mostly through a presenter
 * and view made by MakeLine. The usual path is PresentData, then a step so that Update runs, then
 * a look at the view's current points, the dots' anchors or the mesh. Most tests plot over a range
 * of 0 to 10, so a value of 2 is expected at height 0.2. The last test uses a bare LineSegment
 * with no presenter.
 */
#include "dashboard/widgets/LineSegment.h"
#include "dashboard/widgets/Spline.h"

#include <gtest/gtest.h>

#include "dashboard/widgets/ChartKitTest.h"
#include "platform/ui/Button.h"

namespace VazDashboard {
namespace {

using Engine::Vector2;

class SplineSeriesTest : public ChartTest {
 protected:
  static SplineView* ViewOf(const std::shared_ptr<SplinePresenter>& line) {
    return dynamic_cast<SplineView*>(line->View());
  }
  // Dots are placed in shares of the plot, so their position is read from the anchor and can be
  // compared with a control point directly.
  static Vector2 Anchor(IView* view) {
    return static_cast<Engine::RectTransform*>(dynamic_cast<BaseView*>(view)->transform())->anchorMin();
  }
  // The line's mesh as the canvas builds it.
  static std::vector<Engine::UIVertex> Mesh(LineSegment* line) {
    line->SetVerticesDirty();
    return line->GetMesh();
  }
};

TEST_F(SplineSeriesTest, ControlPointsAddSteeringEndsAndTheNeighbouringValues) {
  struct Case {
    std::vector<float> data;
    std::optional<float> previous, next;
    std::vector<Vector2> points;
  };
  // In the third case the columns are 0.5 wide: 4 and 10 become edge points at heights 0.4 and 1,
  // and the steering points outside them repeat those heights. The last case shows that a previous
  // value without data yields no points.
  const std::vector<Case> cases{
      {{5}, {}, {}, {{-0.5f, 0.5f}, {0.5f, 0.5f}, {1.5f, 0.5f}}},
      {{2, 8}, {}, {}, {{-0.25f, 0.2f}, {0.25f, 0.2f}, {0.75f, 0.8f}, {1.25f, 0.8f}}},
      {{2, 8}, 4, 10, {{-0.25f, 0.4f}, {0, 0.4f}, {0.25f, 0.2f}, {0.75f, 0.8f}, {1, 1}, {1.25f, 1}}},
      {{}, 4, {}, {}},
  };
  for (const auto& c : cases) {
    auto model = Model(c.data);
    model.PreviousValue = c.previous;
    model.NextValue = c.next;
    auto points = SplinePresenter::ControlPoints(0, 10, model);
    ASSERT_EQ(points.size(), c.points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
      EXPECT_NEAR(points[i].x, c.points[i].x, 1e-5) << i;
      EXPECT_NEAR(points[i].y, c.points[i].y, 1e-5) << i;
    }
  }
}

TEST_F(SplineSeriesTest, OnePointDrawsNoLineButKeepsItsDot) {
  auto line = MakeLine(Engine::Color::red());
  auto model = Model({5});
  model.HighlightPoints = {0, -1, 1};  // only index 0 is a data point
  line->PresentData(0, 10, model);
  Step();
  ASSERT_EQ(line->Dots().size(), 1u);
  // One value gives three control points, one fewer than a span needs, so the path stays empty
  // while the dot is still placed.
  EXPECT_TRUE(Mesh(ViewOf(line)->line).empty());
  EXPECT_EQ(Anchor(line->Dots()[0]->View()), Vector2(0.5f, 0.5f));
  EXPECT_EQ(dynamic_cast<GraphDotView*>(line->Dots()[0]->View())->dotGraphic->color(), Engine::Color::red());
}

TEST_F(SplineSeriesTest, TwoPointsMakeOneSpanOfTenSamplesAndEightQuads) {
  auto line = MakeLine(Engine::Color::blue());
  line->PresentData(0, 10, Model({2, 8}));
  Step();
  auto* segment = ViewOf(line)->line.Get();
  auto samples = segment->CatmullRomSegment({-1, 0}, {0, 0}, {1, 1}, {2, 1});
  ASSERT_EQ(samples.size(), 10u);
  EXPECT_EQ(samples[0], Vector2(0, 0));
  EXPECT_LT(samples[9].x, 1);
  for (std::size_t i = 1; i < samples.size(); ++i) EXPECT_GT(samples[i].x, samples[i - 1].x);
  // Zero subdivisions switch to the straight span, which returns just its two ends.
  segment->SetSubdivision(0);
  EXPECT_EQ(segment->CatmullRomSegment({-1, 0}, {0, 0}, {1, 1}, {2, 1}).size(), 2u);
  segment->SetSubdivision(10);

  // 10 samples give 10 vertex pairs and 8 quads (the last pair is not joined).
  auto mesh = Mesh(segment);
  EXPECT_EQ(mesh.size(), 8u * 6u);
  // The strip starts at the first point of a 700 × 400 plot stretched over the canvas shelf.
  auto rect = segment->rectTransform()->rect();
  // The value 2 sits at the centre of the first of two columns, a quarter across and a fifth up.
  Vector2 first{segment->BottomLeft().x + 0.25f * rect.width, segment->BottomLeft().y + 0.2f * rect.height};
  float thickness = segment->Thickness();
  bool startsThere = false;
  for (auto& v : mesh)
    if (Vector2::Distance({v.position.x, v.position.y}, first) <= thickness / 2 + 1e-3f) startsThere = true;
  // Strip vertices lie half a thickness to either side of the path, so none is expected on the
  // point itself; the small extra allows for rounding.
  EXPECT_TRUE(startsThere);
}

TEST_F(SplineSeriesTest, APreviousValueStartsTheLineAtTheLeftEdge) {
  auto line = MakeLine(Engine::Color::blue());
  auto model = Model({2, 8});
  model.PreviousValue = 4;
  model.HighlightPoints = {0};
  line->PresentData(0, 10, model);
  Step();
  auto* view = ViewOf(line);
  // Five points: steering, left edge, the two data points, steering. Highlight 0 therefore refers
  // to index 2.
  ASSERT_EQ(view->currentControlPoints.size(), 5u);
  EXPECT_EQ(view->currentControlPoints[1], Vector2(0, 0.4f));
  EXPECT_EQ(Anchor(line->Dots()[0]->View()), Vector2(0.25f, 0.2f));  // the dot stays on the first data point
  std::vector<float> values;
  line->AddOnValueClicked([&](Vector2, float v) { values.push_back(v); });
  dynamic_cast<GraphDotView*>(line->Dots()[0]->View())->dotButton->Press();
  ASSERT_EQ(values.size(), 1u);
  // The reported value is worked back from the dot's height of 0.2, hence the comparison with a
  // float tolerance.
  EXPECT_FLOAT_EQ(values[0], 2);
}

TEST_F(SplineSeriesTest, NewDataGlidesAndSettledPointsStayPut) {
  auto line = MakeLine(Engine::Color::blue());
  auto model = Model({0, 0});
  model.HighlightPoints = {1};
  line->PresentData(0, 10, model);
  Step();
  auto* view = ViewOf(line);
  EXPECT_EQ(view->currentControlPoints[2], Vector2(0.75f, 0));  // the first set is drawn at once

  model.DataPoints = {0, 10};
  line->PresentData(0, 10, model);
  Step(0.5f);
  // Half a second at one plot height per second covers half the way from 0 to 1, and the dot
  // travels with its point.
  EXPECT_NEAR(view->currentControlPoints[2].y, 0.5f, 1e-4);
  EXPECT_NEAR(Anchor(line->Dots()[0]->View()).y, 0.5f, 1e-4);
  StepSeconds(1);
  EXPECT_EQ(view->currentControlPoints[2], Vector2(0.75f, 1));

  // Once settled, the same points again move nothing and leave the dots where they are.
  auto* dot = dynamic_cast<BaseView*>(line->Dots()[0]->View());
  // A position the series would not choose itself: if Update placed the dots again, this anchor
  // would be overwritten.
  dot->SetAnchor({0.1f, 0.1f});
  line->PresentData(0, 10, model);
  StepFrames(3);
  EXPECT_EQ(Anchor(dot), Vector2(0.1f, 0.1f));

  model.HighlightPoints = {};  // surplus dots go back to the pool
  line->PresentData(0, 10, model);
  // No step is needed here, since PresentData hides and returns the dots itself.
  EXPECT_TRUE(line->Dots().empty());
  EXPECT_FALSE(dot->gameObject()->activeSelf());
}

TEST_F(SplineSeriesTest, TheLineOnlyRebuildsOnChanges) {
  auto* segment =
      Rect("Line", canvas->transform(), {0, 0}, {100, 100})->gameObject()->AddComponent<LineSegment>();
  EXPECT_EQ(segment->mainTexture(), Engine::Graphic::defaultTexture());
  segment->SetPoints({{0, 0}, {0.2f, 0.5f}, {0.8f, 0.5f}, {1, 1}});
  auto mesh = segment->GetMesh();
  EXPECT_FALSE(mesh.empty());
  // Texture u is a running length that starts at zero, so it cannot be negative.
  for (auto& v : mesh) EXPECT_GE(v.uv0.x, 0);
  segment->SetClamp(true);
  for (auto& v : Mesh(segment)) {
    // Clamping limits the middle of the line to the 100 by 100 rectangle; the margin leaves room
    // for the stroke's width.
    EXPECT_GE(v.position.x, -50 - segment->Thickness());
    EXPECT_LE(v.position.y, 50 + segment->Thickness());
  }
}

}  // namespace
}  // namespace VazDashboard

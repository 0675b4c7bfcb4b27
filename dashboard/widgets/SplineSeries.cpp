/*
 * Builds the line's mesh and drives it from graph data. Values become control points in shares of
 * the plot, the view glides its current points towards them in Update, and LineSegment scales them
 * to its rectangle, samples a spline between them and widens the samples into a strip of
 * triangles. LineSegment's setters only store a value and mark the vertices dirty; the geometry
 * itself is made in OnPopulateMesh. The first and last control points merely steer the curve, so a
 * drawn span needs four of them.
 */
#include "dashboard/widgets/SplineSeries.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/scene/Runtime.h"
#include "platform/ui/RectTransform.h"

namespace VazDashboard {

using Engine::Vector2;

void LineSegment::SetThickness(float value) {
  if (value == m_Thickness) return;
  m_Thickness = value;
  SetVerticesDirty();
}

void LineSegment::SetSubdivision(int value) {
  if (value == m_Subdivision) return;
  m_Subdivision = value;
  SetVerticesDirty();
}

void LineSegment::SetSplineAlpha(float value) {
  if (value == m_SplineAlpha) return;
  m_SplineAlpha = value;
  SetVerticesDirty();
}

void LineSegment::SetTexture(std::shared_ptr<Engine::Texture> value) {
  if (value == m_Texture) return;
  m_Texture = std::move(value);
  SetVerticesDirty();
}

void LineSegment::SetPoints(const std::vector<Vector2>& points) {
  // Passing the segment its own Points() does nothing. Only the address is compared, so another
  // vector with equal contents still marks the mesh dirty.
  if (&points == &m_Points) return;
  m_Points = points;
  SetVerticesDirty();
}

void LineSegment::SetTextureTiling(float value) {
  if (value == m_TextureTiling) return;
  m_TextureTiling = value;
  SetVerticesDirty();
}

void LineSegment::SetClamp(bool value) {
  if (value == m_Clamp) return;
  m_Clamp = value;
  SetVerticesDirty();
}

Vector2 LineSegment::BottomLeft() const {
  auto* rt = rectTransform();
  if (!rt) return {0, 0};
  auto r = rt->rect();
  // A 100 by 100 rectangle with its pivot at (0.5, 0.5) gives (-50, -50).
  return {-rt->pivot().x * r.width, -rt->pivot().y * r.height};
}

float LineSegment::CatmullRomT(float t, Vector2 a, Vector2 b, float alpha) {
  // Knots are spaced by the distance raised to alpha: at 0.5, two points 4 units apart lie 2 apart
  // in t.
  float d = Vector2::Distance(a, b);
  // The centripetal spline's exponent without the general power.
  return (alpha == 0.5f ? std::sqrt(d) : std::pow(d, alpha)) + t;
}

std::vector<Vector2> LineSegment::CatmullRomSegment(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3) const {
  // Without subdivisions the span is straight and includes both ends, whereas a sampled span
  // leaves p2 to the span after it.
  if (m_Subdivision < 1) return {p1, p2};
  float t0 = 0;
  float t1 = CatmullRomT(t0, p0, p1, m_SplineAlpha);
  float t2 = CatmullRomT(t1, p1, p2, m_SplineAlpha);
  float t3 = CatmullRomT(t2, p2, p3, m_SplineAlpha);
  std::vector<Vector2> samples;
  samples.reserve(static_cast<std::size_t>(m_Subdivision));
  float d = (t2 - t1) / static_cast<float>(m_Subdivision);
  for (int i = 0;; ++i) {
    float t = t1 + d * static_cast<float>(i);
    // Rounding can leave t just below t2 after the last step, hence the second test on i. If p1
    // and p2 coincide, t2 equals t1 and the loop ends before anything is divided by t2 - t1.
    if (!(t < t2) || i >= m_Subdivision) break;
    // Three rounds of linear blending: a1 to a3 between neighbouring points, b1 and b2 between
    // those, then the sample itself. At t = t1 the result is p1, so the span starts on its control
    // point.
    Vector2 a1 = ((t1 - t) * p0 + (t - t0) * p1) / (t1 - t0);
    Vector2 a2 = ((t2 - t) * p1 + (t - t1) * p2) / (t2 - t1);
    Vector2 a3 = ((t3 - t) * p2 + (t - t2) * p3) / (t3 - t2);
    Vector2 b1 = ((t2 - t) * a1 + (t - t0) * a2) / (t2 - t0);
    Vector2 b2 = ((t3 - t) * a2 + (t - t1) * a3) / (t3 - t1);
    samples.push_back(((t2 - t) * b1 + (t - t1) * b2) / (t2 - t1));
  }
  return samples;
}

void LineSegment::OnPopulateMesh(Engine::VertexHelper& vh) {
  vh.Clear();
  if (m_Points.empty()) return;
  auto* rt = rectTransform();
  auto rect = rt ? rt->rect() : Engine::Rect(0, 0, 0, 0);
  Vector2 origin = BottomLeft();
  std::vector<Vector2> placed;
  placed.reserve(m_Points.size());
  // Scaled before sampling, so the spline measures its distances in the rectangle's real
  // proportions and not in shares.
  for (auto p : m_Points) placed.push_back(origin + Vector2{p.x * rect.width, p.y * rect.height});
  std::vector<Vector2> path;
  // At least two per point, because a span without subdivisions still yields two; this also keeps
  // a negative subdivision from turning into a huge unsigned size.
  path.reserve(placed.size() * static_cast<std::size_t>(std::max(m_Subdivision, 2)));
  // Written as i + 2 because size() - 2 would wrap around for fewer than two points. Six control
  // points give three spans, three give none.
  for (std::size_t i = 1; i + 2 < placed.size(); ++i) {
    auto span = CatmullRomSegment(placed[i - 1], placed[i], placed[i + 1], placed[i + 2]);
    path.insert(path.end(), span.begin(), span.end());
  }
  // Clamping acts on the middle of the line, so half the thickness can still lie outside the
  // rectangle.
  if (m_Clamp)
    for (auto& p : path) p = {std::clamp(p.x, origin.x, origin.x + rect.width), std::clamp(p.y, origin.y, origin.y + rect.height)};
  if (path.size() < 2) return;
  Engine::Color32 c = color();
  float u = 0;
  Vector2 lastMid{};
  for (std::size_t j = 0; j < path.size(); ++j) {
    Vector2 dir = j + 1 < path.size() ? path[j + 1] - path[j] : path[j - 1] - path[j];
    Vector2 normal = Vector2{-dir.y, dir.x}.normalized() * (m_Thickness / 2);
    Vector2 a = path[j] + normal, b = path[j] - normal;
    Vector2 mid = (a + b) / 2;
    // u grows with the distance covered: 250 units at a tiling of 100 reach 2.5, so the texture
    // keeps its scale however unevenly the samples are spaced.
    if (j > 0) u += Vector2::Distance(lastMid, mid) / m_TextureTiling;
    lastMid = mid;
    vh.AddVert({a.x, a.y, 0}, c, {u, 1});
    vh.AddVert({b.x, b.y, 0}, c, {u, 0});
  }
  int pairs = static_cast<int>(path.size());
  for (int k = 0; k + 2 < pairs; ++k) {
    // Vertices 2k and 2k + 1 are the two sides of path point k; for k = 0 the quad consists of the
    // triangles 0-2-1 and 2-3-1.
    vh.AddTriangle(2 * k, 2 * k + 2, 2 * k + 1);
    vh.AddTriangle(2 * k + 2, 2 * k + 3, 2 * k + 1);
  }
}

std::vector<Vector2> SplinePresenter::ControlPoints(float min, float max, const GraphDataModel& model) {
  const int n = static_cast<int>(model.DataPoints.size());
  std::vector<Vector2> points;
  for (int k = 0; k < n; ++k) points.push_back({ColumnCentre(model, k), PlotHeight(min, max, model.DataPoints[k])});
  if (n == 0) return points;
  int columns = model.ColumnCount != 0 ? model.ColumnCount : n;
  float w = 1.0f / static_cast<float>(columns);
  float s = static_cast<float>(model.StartAtColumnIndex);
  float yFirst = points.front().y, yLast = points.back().y;
  if (model.PreviousValue) {
    yFirst = PlotHeight(min, max, *model.PreviousValue);
    points.insert(points.begin(), Vector2{0, yFirst});
  }
  if (model.NextValue) {
    yLast = PlotHeight(min, max, *model.NextValue);
    points.push_back({1, yLast});
  }
  // For the values 2 and 8 in a range of 0 to 10, w is 0.5 and the steering points lie at x =
  // -0.25 and 1.25, a full column outside the first and last centres, at the heights 0.2 and 0.8.
  points.insert(points.begin(), Vector2{w * (s - 0.5f), yFirst});
  points.push_back({w * (static_cast<float>(n) + s + 0.5f), yLast});
  return points;
}

void SplinePresenter::PresentData(float min, float max, const GraphDataModel& model) {
  auto points = ControlPoints(min, max, model);
  const int n = static_cast<int>(model.DataPoints.size());
  const int extrasBefore = model.PreviousValue ? 2 : 1;
  std::vector<int> kept;
  for (int h : model.HighlightPoints)
    if (h >= 0 && h < n) kept.push_back(h + extrasBefore);
  auto* view = TypedView();
  while (graphDotPresenters.size() < kept.size()) {
    auto dot = dotsPool->Borrow();
    if (view) dot->SetColor(view->Color());
    dot->Show();
    graphDotPresenters.push_back(dot);
  }
  while (graphDotPresenters.size() > kept.size()) {
    auto dot = graphDotPresenters.back();
    dot->SetOnClicked(nullptr);
    dot->Hide();
    dotsPool->Return(dot);
    graphDotPresenters.pop_back();
  }
  std::vector<IGraphDotView*> dotViews;
  for (std::size_t i = 0; i < kept.size(); ++i) {
    Vector2 c = points[static_cast<std::size_t>(kept[i])];
    // Recovers the value from the plotted height: 0.2 in a range of 0 to 10 gives 2.
    float value = min + c.y * (max - min);
    graphDotPresenters[i]->SetOnClicked([this, c, value] { valueClicked.Raise(c, value); });
    if (auto* dotView = graphDotPresenters[i]->TypedView()) dotViews.push_back(dotView);
  }
  if (!view) return;
  view->SetHighlightPoints(dotViews);
  view->SetNormalizedControlPoints(points, kept);
}

void SplinePresenter::SetColor(Engine::Color color) {
  if (auto* view = TypedView()) view->SetColor(color);
  for (auto& dot : graphDotPresenters) dot->SetColor(color);
}

Engine::Color SplineView::Color() const { return line ? line->color() : Engine::Color::white(); }

void SplineView::SetColor(Engine::Color color) {
  if (line) line->SetColor(color);
}

void SplineView::SetHighlightPoints(const std::vector<IGraphDotView*>& dots) {
  for (auto& held : highlightDots)
    if (auto* dot = held.Get()) dot->Hide();
  highlightDots.clear();
  for (auto* dot : dots) {
    dot->SetParent(transform());
    dot->Show();
    highlightDots.emplace_back(dot);
  }
}

void SplineView::SetThickness(float thickness) {
  if (line) line->SetThickness(thickness);
}

void SplineView::SetSubdivisions(int subdivisions) {
  if (line) line->SetSubdivision(subdivisions);
}

void SplineView::SetNormalizedControlPoints(const std::vector<Vector2>& points,
                                            const std::vector<int>& highlightedIndices) {
  highlightedControlPointIndices = highlightedIndices;
  desiredControlPoints = points;
  if (line) line->SetPoints(points);
}

void SplineView::Update() {
  bool changed = false;
  float step = interpolationSpeed * Engine::Time::deltaTime();
  for (std::size_t i = 0; i < desiredControlPoints.size(); ++i) {
    if (i >= currentControlPoints.size()) {
      currentControlPoints.push_back(desiredControlPoints[i]);
      changed = true;
    } else if (Vector2::Distance(currentControlPoints[i], desiredControlPoints[i]) >
               std::numeric_limits<float>::denorm_min()) {
      // MoveTowards stops at the target instead of passing it, so the distance becomes zero and a
      // settled line is no longer rebuilt.
      currentControlPoints[i] = Vector2::MoveTowards(currentControlPoints[i], desiredControlPoints[i], step);
      changed = true;
    }
  }
  if (currentControlPoints.size() > desiredControlPoints.size()) {
    currentControlPoints.resize(desiredControlPoints.size());
    changed = true;
  }
  if (!changed) return;
  if (line) line->SetPoints(currentControlPoints);
  const Engine::Color colour = Color();
  for (std::size_t j = 0; j < highlightDots.size(); ++j) {
    auto* dot = highlightDots[j].Get();
    if (!dot) continue;
    if (j < highlightedControlPointIndices.size() &&
        static_cast<std::size_t>(highlightedControlPointIndices[j]) < currentControlPoints.size()) {
      dot->Show();
      dot->SetNormalizedPosition(currentControlPoints[static_cast<std::size_t>(highlightedControlPointIndices[j])]);
      dot->SetColor(colour);
    } else {
      dot->Hide();
    }
  }
}

}  // namespace VazDashboard

/*
 * Turns a list of control points into a textured ribbon mesh. The setters store a value and mark
 * the vertices dirty, and OnPopulateMesh later rebuilds the whole mesh from the current fields. It
 * scales the points to the rectangle, collects the samples CatmullRomSegment gives for each inner
 * span, clamps them if asked, and adds two vertices per sample. The first and last control points
 * only bend the curve, so fewer than four points draw nothing.
 */
#include "dashboard/widgets/LineSegment.h"

#include <algorithm>
#include <cmath>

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
  // Handing back the list that Points() returned changes nothing. Any other list is copied without
  // comparing contents, so an equal one still causes a rebuild.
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

// With pivot (0.5, 0) and a 200 by 100 rectangle this gives (-100, 0).
Vector2 LineSegment::BottomLeft() const {
  auto* rt = rectTransform();
  if (!rt) return {0, 0};
  auto r = rt->rect();
  return {-rt->pivot().x * r.width, -rt->pivot().y * r.height};
}

// Gives the next knot, the distance raised to alpha and added to the previous knot: t = 1,
// distance 4 and alpha 0.5 give 3.
float LineSegment::CatmullRomT(float t, Vector2 a, Vector2 b, float alpha) {
  float d = Vector2::Distance(a, b);
  // The centripetal spline's exponent without the general power.
  return (alpha == 0.5f ? std::sqrt(d) : std::pow(d, alpha)) + t;
}

std::vector<Vector2> LineSegment::CatmullRomSegment(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3) const {
  if (m_Subdivision < 1) return {p1, p2};
  float t0 = 0;
  float t1 = CatmullRomT(t0, p0, p1, m_SplineAlpha);
  float t2 = CatmullRomT(t1, p1, p2, m_SplineAlpha);
  float t3 = CatmullRomT(t2, p2, p3, m_SplineAlpha);
  std::vector<Vector2> samples;
  samples.reserve(static_cast<std::size_t>(m_Subdivision));
  float d = (t2 - t1) / static_cast<float>(m_Subdivision);
  for (int i = 0;; ++i) {
    // Each t is computed from the index rather than summed, so rounding does not pile up. With t1
    // = 2, t2 = 4 and 10 subdivisions the samples sit at 2.0, 2.2 and so on to 3.8. If p1 and p2
    // coincide, t2 equals t1 and no sample is made.
    float t = t1 + d * static_cast<float>(i);
    if (!(t < t2) || i >= m_Subdivision) break;
    // Repeated linear blending: three blends of neighbouring points, then two of those, then one.
    // At t = t1 it comes out as p1, so the curve passes through its inner control points.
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
  for (auto p : m_Points) placed.push_back(origin + Vector2{p.x * rect.width, p.y * rect.height});
  std::vector<Vector2> path;
  // At least two per point, because a subdivision below 1 still yields both ends of each span.
  path.reserve(placed.size() * static_cast<std::size_t>(std::max(m_Subdivision, 2)));
  for (std::size_t i = 1; i + 2 < placed.size(); ++i) {
    auto span = CatmullRomSegment(placed[i - 1], placed[i], placed[i + 1], placed[i + 2]);
    path.insert(path.end(), span.begin(), span.end());
  }
  // The spline can swing beyond its control points, so points inside the rectangle do not by
  // themselves keep the curve inside.
  if (m_Clamp)
    for (auto& p : path)
      p = {std::clamp(p.x, origin.x, origin.x + rect.width),
           std::clamp(p.y, origin.y, origin.y + rect.height)};
  // A single sample has no neighbour to take a direction from, and path[j - 1] would index before
  // the start.
  if (path.size() < 2) return;
  Engine::Color32 c = color();
  float u = 0;
  Vector2 lastMid{};
  for (std::size_t j = 0; j < path.size(); ++j) {
    Vector2 dir = j + 1 < path.size() ? path[j + 1] - path[j] : path[j - 1] - path[j];
    Vector2 normal = Vector2{-dir.y, dir.x}.normalized() * (m_Thickness / 2);
    Vector2 a = path[j] + normal, b = path[j] - normal;
    Vector2 mid = (a + b) / 2;
    // The texture coordinate follows the length travelled, not the sample count: at a tiling of
    // 100, 250 units along the line give u = 2.5.
    if (j > 0) u += Vector2::Distance(lastMid, mid) / m_TextureTiling;
    lastMid = mid;
    vh.AddVert({a.x, a.y, 0}, c, {u, 1});
    vh.AddVert({b.x, b.y, 0}, c, {u, 0});
  }
  int pairs = static_cast<int>(path.size());
  // Sample k owns vertices 2k and 2k + 1, so k = 0 gives the triangles (0, 2, 1) and (2, 3, 1).
  for (int k = 0; k + 2 < pairs; ++k) {
    vh.AddTriangle(2 * k, 2 * k + 2, 2 * k + 1);
    vh.AddTriangle(2 * k + 2, 2 * k + 3, 2 * k + 1);
  }
}

}  // namespace VazDashboard

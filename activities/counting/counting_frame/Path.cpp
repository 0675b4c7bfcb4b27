/*
 * Turns a chain of cubic Bezier segments into points a fixed distance apart.
 * CalculateEvenlySpacedPoints walks the segments in small steps, adds up the straight distances
 * between samples and places a point whenever the sum reaches the spacing. PathPlacer runs this on
 * the path beside it, keeps the result and can mark each point with a sphere.
 */
#include "activities/counting/counting_frame/Path.h"

#include <algorithm>
#include <cmath>

#include "engine/debug/Debug.h"
#include "platform/anim/Material.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace VeskCurveEditor {

using Engine::Vector3;

namespace {
Vector3 Blend(Vector3 a, Vector3 b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return a + (b - a) * t;
}
}  // namespace

Vector3 Bezier::EvaluateQuadratic(Vector3 a, Vector3 b, Vector3 c, float t) {
  return Blend(Blend(a, b, t), Blend(b, c, t), t);
}

Vector3 Bezier::EvaluateCubic(Vector3 a, Vector3 b, Vector3 c, Vector3 d, float t) {
  return Blend(EvaluateQuadratic(a, b, c, t), EvaluateQuadratic(b, c, d, t), t);
}

std::vector<Vector3> Path::GetPointsInSegment(int i) const {
  int count = static_cast<int>(points.size());
  // The modulo closes the loop. With six points, segment 1 takes points 3, 4, 5 and then 6 % 6 =
  // 0; with seven, it ends at point 6.
  return {points[3 * i], points[3 * i + 1], points[3 * i + 2], points[(3 * i + 3 + count) % count]};
}

std::vector<Vector3> Path::CalculateEvenlySpacedPoints(float spacing, float resolution) const {
  std::vector<Vector3> result;
  if (points.empty()) return result;
  result.push_back(points[0]);
  // The sampling below would never end (or never place a point) without a positive step.
  if (!(spacing > 0) || !(resolution > 0)) {
    // The test is written as a negation so that NaN is refused as well.
    Debug::LogError(Engine::Format(
        "CalculateEvenlySpacedPoints - spacing {0} and resolution {1} must be above 0", spacing, resolution));
    return result;
  }
  Vector3 previous = points[0];
  // Declared outside the segment loop, so the distance left over at one anchor counts towards the
  // next point.
  float sinceLast = 0;
  for (int i = 0; i < NumSegments(); ++i) {
    auto p = GetPointsInSegment(i);
    float controlNet =
        Vector3::Distance(p[0], p[1]) + Vector3::Distance(p[1], p[2]) + Vector3::Distance(p[2], p[3]);
    // A guess at the length that sets the sampling step. A straight segment of length 3 with its
    // controls evenly between gives 3 + 3 / 2 = 4.5, so 45 divisions at resolution 1.
    float estimated = Vector3::Distance(p[0], p[3]) + controlNet / 2;
    int divisions = static_cast<int>(std::ceil(estimated * resolution * 10));
    // Four coinciding points give 0, which would divide by zero below.
    if (divisions < 1) divisions = 1;
    float t = 0;
    while (t <= 1) {
      // The step comes before the sample, so t can pass 1; Blend clamps it and the end point is
      // sampled.
      t += 1.0f / divisions;
      Vector3 onCurve = Bezier::EvaluateCubic(p[0], p[1], p[2], p[3], t);
      sinceLast += Vector3::Distance(previous, onCurve);
      // One sample can place several points. At spacing 0.1, a sum of 0.25 places one 0.15 behind
      // the sample and another 0.05 behind it, and carries 0.05 on.
      while (sinceLast >= spacing) {
        float overshoot = sinceLast - spacing;
        Vector3 placed = onCurve + (previous - onCurve).normalized() * overshoot;
        result.push_back(placed);
        sinceLast = overshoot;
        previous = placed;
      }
      previous = onCurve;
    }
  }
  return result;
}

namespace Example {

const std::vector<Vector3>& PathPlacer::Points() {
  // An empty list means not computed yet, so without a creator or any path points the next call
  // tries again.
  if (points_.empty()) {
    if (auto* creator = GetComponent<PathCreator>())
      points_ = creator->path.CalculateEvenlySpacedPoints(spacing, resolution);
  }
  return points_;
}

void PathPlacer::Awake() {
  if (!turnOnAtBuild) return;
  for (const auto& point : Points()) {
    auto* sphere = Engine::GameObject::Create("Sphere");
    sphere->transform()->SetParent(transform(), false);
    sphere->transform()->SetPosition(point);
    sphere->transform()->SetLocalScale(Vector3::one() * (spacing * 0.5f));
    sphere->AddComponent<Engine::MeshRenderer>()->SetEnabled(displaySphere);
  }
}

}  // namespace Example

}  // namespace VeskCurveEditor

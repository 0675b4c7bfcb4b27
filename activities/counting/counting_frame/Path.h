#pragma once
// A route drawn in the scene as a chain of cubic Bezier segments (anchor, control, control, anchor,
// ...), its evenly spaced points, and the components that hold it (PathCreator) and turn it once
// into points for movers (PathPlacer, with optional marker spheres).
#include <vector>

#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"

namespace VeskCurveEditor {

struct Bezier {
  // Blends clamp t to [0, 1].
  static Engine::Vector3 EvaluateQuadratic(Engine::Vector3 a, Engine::Vector3 b, Engine::Vector3 c, float t);
  static Engine::Vector3 EvaluateCubic(Engine::Vector3 a, Engine::Vector3 b, Engine::Vector3 c,
                                       Engine::Vector3 d, float t);
};

class Path {
 public:
  std::vector<Engine::Vector3> points;
  bool isClosed = false;
  bool autoSetControlPoints = false;

  int NumSegments() const { return static_cast<int>(points.size()) / 3; }
  // The four points of segment i; the closing segment of a closed path ends at point 0.
  std::vector<Engine::Vector3> GetPointsInSegment(int i) const;
  // Points `spacing` apart along the sampled curve, from the first anchor on. A spacing or
  // resolution of 0 or less gives the first point alone (logged).
  std::vector<Engine::Vector3> CalculateEvenlySpacedPoints(float spacing, float resolution = 1) const;
};

class PathCreator : public Engine::MonoBehaviour {
 public:
  Path path;
};

namespace Example {

class PathPlacer : public Engine::MonoBehaviour {
 public:
  bool turnOnAtBuild = false;
  bool displaySphere = true;
  float spacing = 0.1f;
  float resolution = 1;

  // Computed on first read from the PathCreator on this object, then kept.
  const std::vector<Engine::Vector3>& Points();

 protected:
  void Awake() override;

 private:
  std::vector<Engine::Vector3> points_;
};

}  // namespace Example

}  // namespace VeskCurveEditor

/*
 * Checks the Bezier evaluation, the even spacing of points along a path and the component that
 * places markers on it. The expected values come from independent arithmetic or from bounds on
 * count and distance, so the tests don't repeat the code they check. Table-driven cases cover
 * open, closed and degenerate paths, and the last test builds a live object to check caching and
 * marker creation.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "activities/counting/counting_frame/Path.h"
#include "platform/anim/Material.h"
#include "platform/runtime/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/WorldTest.h"
#include "platform/scene/Transform.h"

namespace VeskCurveEditor {
namespace {

using Engine::Vector3;

// The cubic Bezier by its Bernstein form, an independent answer.
Vector3 Bernstein(const std::vector<Vector3>& p, float t) {
  // The four weights sum to 1. With the points of the first test and t = 0.5 they are 1/8, 3/8,
  // 3/8 and 1/8, which gives (2, 1.5, 0.375).
  float u = 1 - t;
  return p[0] * (u * u * u) + p[1] * (3 * u * u * t) + p[2] * (3 * u * t * t) + p[3] * (t * t * t);
}

TEST(PathTest, CubicEvaluationMatchesTheBernsteinFormAndClampsItsParameter) {
  std::vector<Vector3> p{{0, 0, 0}, {1, 2, 0}, {3, 2, 1}, {4, 0, 0}};
  for (float t : {0.0f, 0.25f, 0.5f, 0.9f, 1.0f})
    EXPECT_LT(Vector3::Distance(Bezier::EvaluateCubic(p[0], p[1], p[2], p[3], t), Bernstein(p, t)), 1e-5f)
        << t;
  // Without clamping, 1.3 and -0.5 would extrapolate past the ends of the curve; they must land on
  // the last and first point instead.
  EXPECT_LT(Vector3::Distance(Bezier::EvaluateCubic(p[0], p[1], p[2], p[3], 1.3f), p[3]), 1e-6f);
  EXPECT_LT(Vector3::Distance(Bezier::EvaluateCubic(p[0], p[1], p[2], p[3], -0.5f), p[0]), 1e-6f);
}

TEST(PathTest, PointsAreSpacedEvenlyAlongTheSampledCurve) {
  struct Case {
    std::string name;
    std::vector<Vector3> anchorsAndControls;
    bool closed;
    float spacing, resolution;
    size_t minPoints, maxPoints;
    // The chord between two points over a bend is shorter than the spacing along the curve.
    float minChord;
  };
  // Cubic segments share their end anchors: seven points make two open segments, while the six
  // closed ones make two because the second runs back to the first point. The straight case admits
  // 10 or 11 points, since ten steps of 0.1 just fill the length of 1 and rounding may drop the
  // last.
  std::vector<Case> cases{
      {"straight", {{0, 0, 0}, {0.3f, 0, 0}, {0.6f, 0, 0}, {1, 0, 0}}, false, 0.1f, 1, 10, 11, 0.0999f},
      {"arch", {{0, 0, 0}, {0, 2, 0}, {4, 2, 0}, {4, 0, 0}}, false, 0.25f, 1, 20, 30, 0.18f},
      {"two segments",
       {{0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {3, 0, 0}, {4, -1, 0}, {5, -1, 0}, {6, 0, 0}},
       false,
       0.5f,
       2,
       12,
       16,
       0.4f},
      {"closed",
       {{0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {3, 0, 0}, {2, -1, 0}, {1, -1, 0}},
       true,
       0.3f,
       1,
       15,
       25,
       0.2f},
  };
  for (const auto& c : cases) {
    Path path;
    path.points = c.anchorsAndControls;
    path.isClosed = c.closed;
    auto points = path.CalculateEvenlySpacedPoints(c.spacing, c.resolution);
    // This has to be an ASSERT: front() below needs a vector that is not empty.
    ASSERT_GE(points.size(), c.minPoints) << c.name;
    EXPECT_LE(points.size(), c.maxPoints) << c.name;
    EXPECT_EQ(points.front(), c.anchorsAndControls.front()) << c.name;
    // Along the polyline of samples each step is the spacing; the straight line between two points
    // is at most that.
    for (size_t i = 1; i < points.size(); ++i) {
      float d = Vector3::Distance(points[i - 1], points[i]);
      EXPECT_LE(d, c.spacing + 1e-4f) << c.name << " " << i;
      EXPECT_GT(d, c.minChord) << c.name << " " << i;
    }
  }
  // The controls at 0.3 and 0.6 make x = 0.9t + 0.1t³, so t = 0.5 lies at 0.4625, not 0.5. Equal
  // steps in t would therefore miss these multiples of 0.1.
  Path straight;
  straight.points = cases[0].anchorsAndControls;
  auto points = straight.CalculateEvenlySpacedPoints(0.1f, 1);
  for (size_t i = 0; i < points.size(); ++i) {
    EXPECT_NEAR(points[i].x, 0.1f * static_cast<float>(i), 1e-4f);
    EXPECT_NEAR(points[i].y, 0, 1e-6f);
  }
  // The last point may not run past the curve's end at x = 1.
  EXPECT_LE(points.back().x, 1 + 1e-4f);
}

TEST(PathTest, NoSegmentOrNoPositiveStepGivesTheFirstPointAlone) {
  struct Case {
    std::vector<Vector3> points;
    float spacing, resolution;
    bool logged;
  };
  std::vector<Vector3> segment{{0, 0, 0}, {0.3f, 0, 0}, {0.6f, 0, 0}, {1, 0, 0}};
  // One or two points form no cubic segment, which is a quiet result. A zero or negative spacing
  // or resolution on a real segment must also be logged.
  for (const auto& c : {Case{{{2, 3, 4}}, 0.1f, 1, false}, Case{{{2, 3, 4}, {5, 5, 5}}, 0.1f, 1, false},
                        Case{segment, 0, 1, true}, Case{segment, -0.5f, 1, true},
                        Case{segment, 0.1f, 0, true}, Case{segment, 0.1f, -1, true}}) {
    std::vector<std::string> errors;
    int sink = Engine::Log::AddSink([&](const Engine::LogEntry& e) { errors.push_back(e.message); });
    Path path;
    path.points = c.points;
    auto points = path.CalculateEvenlySpacedPoints(c.spacing, c.resolution);
    // The sink writes to the local errors vector, so it is removed before the ASSERT below, which
    // returns from the test when it fails.
    Engine::Log::RemoveSink(sink);
    ASSERT_EQ(points.size(), 1u) << c.spacing << " " << c.resolution;
    EXPECT_EQ(points[0], c.points[0]);
    EXPECT_EQ(!errors.empty(), c.logged) << c.spacing << " " << c.resolution;
  }
}

class PathPlacerTest : public Engine::TestWorld {};

TEST_F(PathPlacerTest, PointsAreComputedOnceAndMarkersOnlyWhenTurnedOn) {
  for (bool markers : {false, true}) {
    SetUp();
    auto* object = Engine::GameObject::Create("Route");
    // The object stays inactive until the path and both flags are set, so that the placer starts
    // with its final settings.
    object->SetActive(false);
    object->AddComponent<PathCreator>()->path.points = {{0, 0, 0}, {0.3f, 0, 0}, {0.6f, 0, 0}, {1, 0, 0}};
    auto* placer = object->AddComponent<Example::PathPlacer>();
    placer->turnOnAtBuild = markers;
    placer->displaySphere = false;
    object->SetActive(true);
    const auto& first = placer->Points();
    // With the source path emptied, a second computation could not give 11 points again. The equal
    // address and the unchanged size together show that the first result is kept.
    object->GetComponent<PathCreator>()->path.points.clear();
    EXPECT_EQ(&placer->Points(), &first);
    EXPECT_EQ(placer->Points().size(), 11u);
    EXPECT_EQ(object->transform()->childCount(), markers ? 11 : 0);
    if (markers) {
      // Any marker would do here. With displaySphere off the marker still exists at its small
      // scale, and just its renderer is disabled.
      auto* sphere = object->transform()->GetChild(3);
      EXPECT_NEAR(sphere->localScale().x, 0.05f, 1e-6f);
      EXPECT_FALSE(sphere->GetComponent<Engine::MeshRenderer>()->enabled());
    }
  }
}

}  // namespace
}  // namespace VeskCurveEditor

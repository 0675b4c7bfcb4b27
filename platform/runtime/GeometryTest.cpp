#include "platform/runtime/Geometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace Engine {
namespace {

TEST(GeometryTest, RaysAgainstSpheresBoxesAndPlanes) {
  Ray ray({0, 0, -10}, {0, 0, 1});
  struct Case {
    std::optional<float> hit;
    std::optional<float> expected;
  };
  const Case cases[] = {
      {Geometry::RaySphere(ray, {0, 0, 0}, 2), 8},
      {Geometry::RaySphere(ray, {3, 0, 0}, 2), std::nullopt},
      {Geometry::RaySphere(ray, {0, 0, -20}, 2), std::nullopt},  // behind
      {Geometry::RaySphere(ray, {0, 0, -10}, 1), 0},             // starts inside
      {Geometry::RayOrientedBox(ray, {0, 0, 0}, Quaternion::identity(), {1, 1, 1}), 9},
      {Geometry::RayOrientedBox(ray, {1.5f, 0, 0}, Quaternion::identity(), {1, 1, 1}), std::nullopt},
      // Turned 45° about y, the box's corner faces the ray: sqrt(2) from its centre.
      {Geometry::RayOrientedBox(ray, {0, 0, 0}, Quaternion::Euler(0, 45, 0), {1, 1, 1}),
       10 - std::sqrt(2.0f)},
      {Bounds({0, 0, 5}, {2, 2, 2}).IntersectRay(ray), 14},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    ASSERT_EQ(cases[i].hit.has_value(), cases[i].expected.has_value()) << i;
    if (cases[i].hit) {
      EXPECT_NEAR(*cases[i].hit, *cases[i].expected, 1e-4) << i;
    }
  }
  float enter = 0;
  EXPECT_TRUE(Plane(Vector3::back(), Vector3::zero()).Raycast(ray, enter));
  EXPECT_FLOAT_EQ(enter, 10);
  EXPECT_FALSE(Plane(Vector3::up(), Vector3::zero()).Raycast(ray, enter));
}

TEST(GeometryTest, BoundsGrowAndContain) {
  Bounds b({0, 0, 0}, {2, 2, 2});
  EXPECT_TRUE(b.Contains({1, 1, 1}));
  EXPECT_FALSE(b.Contains({1.01f, 0, 0}));
  b.Encapsulate(Vector3(3, 0, 0));
  EXPECT_EQ(b.min(), Vector3(-1, -1, -1));
  EXPECT_EQ(b.max(), Vector3(3, 1, 1));
  EXPECT_TRUE(b.Intersects(Bounds({3.5f, 0, 0}, {1, 1, 1})));
  EXPECT_FALSE(b.Intersects(Bounds({4, 0, 0}, {1, 1, 1})));
  EXPECT_FLOAT_EQ(b.SqrDistance({5, 0, 0}), 4);
}

TEST(GeometryTest, TwoDimensionalShapes) {
  std::vector<Vector2> square = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  std::vector<Vector2> ell = {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}};
  EXPECT_TRUE(Geometry::PointInPolygon({0, 0}, square));
  EXPECT_FALSE(Geometry::PointInPolygon({2, 0}, square));
  EXPECT_TRUE(Geometry::PointInPolygon({0.5f, 2.5f}, ell));
  EXPECT_FALSE(Geometry::PointInPolygon({2, 2}, ell));  // in the notch of the L

  auto hit = Geometry::RayPolygon(Ray2D({-5, 0}, {1, 0}), square, 100);
  ASSERT_TRUE(hit);
  EXPECT_FLOAT_EQ(hit->distance, 4);
  EXPECT_EQ(hit->normal, Vector2(-1, 0));
  EXPECT_FALSE(Geometry::RayPolygon(Ray2D({-5, 0}, {1, 0}), square, 3));
  auto circle = Geometry::RayCircle(Ray2D({0, -5}, {0, 1}), {0, 0}, 1, 100);
  ASSERT_TRUE(circle);
  EXPECT_FLOAT_EQ(circle->distance, 4);
  EXPECT_EQ(circle->normal, Vector2(0, -1));
  EXPECT_TRUE(Geometry::CirclePolygonOverlap({1.5f, 0}, 0.6f, square));
  EXPECT_FALSE(Geometry::CirclePolygonOverlap({1.5f, 1.5f}, 0.6f, square));
  std::vector<Vector2> moved = {{1.5f, -1}, {3, -1}, {3, 1}, {1.5f, 1}};
  EXPECT_FALSE(Geometry::PolygonsOverlap(square, moved));
  moved[0].x = moved[3].x = 0.5f;
  EXPECT_TRUE(Geometry::PolygonsOverlap(square, moved));
}

}  // namespace
}  // namespace Engine

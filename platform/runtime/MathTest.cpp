#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/runtime/Math.h"

namespace Engine {
namespace {

void ExpectNear(Vector3 a, Vector3 b, const std::string& what, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps) << what;
  EXPECT_NEAR(a.y, b.y, eps) << what;
  EXPECT_NEAR(a.z, b.z, eps) << what;
}

TEST(MathTest, EulerRotationsTurnTheAxesAsTheSceneExpects) {
  struct Case {
    Vector3 euler;
    Vector3 input;
    Vector3 output;
  };
  for (auto [euler, input, output] : {
           Case{{0, 90, 0}, Vector3::forward(), Vector3::right()},
           Case{{90, 0, 0}, Vector3::forward(), Vector3::down()},
           Case{{0, 0, 90}, Vector3::right(), Vector3::up()},
           // z first, then x, then y.
           Case{{90, 90, 0}, Vector3::up(), Vector3::right()},
           Case{{0, 90, 90}, Vector3::right(), Vector3::up()},
       })
    ExpectNear(Quaternion::Euler(euler) * input, output, "rotate");
}

TEST(MathTest, EulerAnglesRoundTrip) {
  for (Vector3 e : {Vector3(10, 20, 30), Vector3(0, 0, 0), Vector3(350, 5, 270), Vector3(45, 180, 90),
                    Vector3(90, 30, 0), Vector3(270, 0, 0)}) {
    Quaternion q = Quaternion::Euler(e);
    Vector3 back = q.eulerAngles();
    EXPECT_GE(back.x, 0);
    EXPECT_LT(back.x, 360);
    // Same rotation, compared through what it does to two axes.
    Quaternion r = Quaternion::Euler(back);
    ExpectNear(r * Vector3::forward(), q * Vector3::forward(), "forward");
    ExpectNear(r * Vector3::up(), q * Vector3::up(), "up");
  }
  ExpectNear(Quaternion::Euler(10, 20, 30).eulerAngles(), {10, 20, 30}, "plain angles come back");
}

TEST(MathTest, QuaternionOperations) {
  Quaternion q = Quaternion::Euler(0, 90, 0);
  ExpectNear(Quaternion::Inverse(q) * Vector3::right(), Vector3::forward(), "inverse");
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), q), 90, 1e-3f);
  ExpectNear(Quaternion::Slerp(Quaternion::identity(), q, 0.5f).eulerAngles(), {0, 45, 0}, "slerp");
  ExpectNear(Quaternion::LookRotation(Vector3::right()) * Vector3::forward(), Vector3::right(), "look");
  ExpectNear(Quaternion::FromToRotation(Vector3::up(), Vector3::right()) * Vector3::up(), Vector3::right(),
             "from-to");
  ExpectNear(Quaternion::AngleAxis(90, Vector3::up()) * Vector3::forward(), Vector3::right(), "angle-axis");
}

// Points turned by no rotation come back bit for bit as the rotation formula gives them,
// signed zeros, infinities and NaN included.
TEST(MathTest, UnturnedPointsMatchTheRotationFormula) {
  auto formula = [](Quaternion q, Vector3 v) {
    auto cross = [](Vector3 a, Vector3 b) {
      return Vector3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
    };
    Vector3 u(q.x, q.y, q.z);
    Vector3 t = cross(u, v) * 2.0f;
    return v + t * q.w + cross(u, t);
  };
  auto bits = [](float f) { return std::isnan(f) ? uint32_t{0x7fc00000} : std::bit_cast<uint32_t>(f); };
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  const Quaternion unturned[] = {Quaternion::identity(),
                                 Quaternion::Inverse(Quaternion::identity()),
                                 {0, 0, 0, 2},
                                 {-0.0f, 0, -0.0f, -1},
                                 {0, 0, 0, inf},
                                 {0, 0, 0, nan},
                                 // Turned a little: the formula itself.
                                 {-0.0f, 1e-40f, 0, 1},
                                 {0.25f, 0, -0.0f, 1}};
  const Vector3 points[] = {{0, 0, 0},          {-0.0f, 0, -0.0f}, {12.5f, -300, 0}, {-0.0f, 7, 1e-30f},
                            {3e38f, -3e38f, 1}, {inf, 0, 1},       {nan, 1, 2},      {1, -inf, -0.0f}};
  for (const Quaternion& q : unturned)
    for (const Vector3& v : points) {
      Vector3 got = q * v, want = formula(q, v);
      EXPECT_EQ(bits(got.x), bits(want.x)) << v.x << "," << v.y << "," << v.z << " w " << q.w;
      EXPECT_EQ(bits(got.y), bits(want.y)) << v.x << "," << v.y << "," << v.z << " w " << q.w;
      EXPECT_EQ(bits(got.z), bits(want.z)) << v.x << "," << v.y << "," << v.z << " w " << q.w;
    }
}

TEST(MathTest, MatricesInvertAndCompose) {
  Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 3, 4});
  Vector3 p(5, -1, 2);
  ExpectNear(m.inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p, "inverse");
  Matrix4x4 id = m * m.inverse();
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(id(r, c), r == c ? 1 : 0, 1e-4f);
}

TEST(MathTest, ScalarHelpers) {
  EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);  // to even
  EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
  EXPECT_EQ(Mathf::RoundToInt(-2.5f), -2);
  EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 2), 10);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 15), 0.5f);
  EXPECT_FLOAT_EQ(Mathf::Repeat(370, 360), 10);
  EXPECT_FLOAT_EQ(Mathf::PingPong(3, 2), 1);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  float v = 0, x = 0;
  for (int i = 0; i < 200; ++i) x = Mathf::SmoothDamp(x, 10, v, 0.3f, 0.02f);
  EXPECT_NEAR(x, 10, 1e-2f);
  EXPECT_LE(x, 10);  // never overshoots
}

TEST(MathTest, ColoursRectsAndVectors) {
  EXPECT_EQ(Color32(Color(1, 0.5f, 0, 2)), Color32(255, 128, 0, 255));
  EXPECT_EQ(Color(Color32(255, 0, 51, 255)), Color(1, 0, 0.2f, 1));
  EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
  Rect r(0, 0, 10, 5);
  EXPECT_TRUE(r.Contains({0, 0}));
  EXPECT_FALSE(r.Contains({10, 2}));
  EXPECT_TRUE(r.Overlaps(Rect(9, 4, 5, 5)));
  EXPECT_EQ(r.center(), Vector2(5, 2.5f));
  EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
  EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right(), Vector3::up()), 90);
  EXPECT_EQ(Vector3(3, 4, 0).normalized(), Vector3(0.6f, 0.8f, 0));
  EXPECT_EQ(Vector2(Vector3(1, 2, 3)), Vector2(1, 2));
}

TEST(MathTest, SlerpTurnsDirectionsAndBlendsLengths) {
  const float s = std::sqrt(0.5f);
  struct Case {
    Vector3 a, b;
    float t;
    Vector3 expected;
  };
  for (auto [a, b, t, expected] : {
           Case{{1, 0, 0}, {0, 1, 0}, 0.5f, {s, s, 0}},
           Case{{2, 0, 0}, {0, 4, 0}, 0.5f, {3 * s, 3 * s, 0}},  // length 3, half way round
           Case{{1, 0, 0}, {0, 0, 1}, 1.0f / 3, {std::cos(Mathf::PI / 6), 0, std::sin(Mathf::PI / 6)}},
           Case{{1, 0, 0}, {0, 1, 0}, -1, {1, 0, 0}},  // t clamped
           Case{{1, 0, 0}, {0, 1, 0}, 2, {0, 1, 0}},
           Case{{1, 0, 0}, {3, 0, 0}, 0.5f, {2, 0, 0}},      // same direction: linear
           Case{{0, 0, 0}, {0, 2, 0}, 0.25f, {0, 0.5f, 0}},  // zero: linear
           Case{{0, 4, 0}, {0, 0, 0}, 0.25f, {0, 3, 0}},
       }) {
    ExpectNear(Vector3::Slerp(a, b, t), expected, "slerp");
  }
  // Opposite vectors turn through a perpendicular, keeping the blended length.
  for (Vector3 a : {Vector3(1, 0, 0), Vector3(0, 2, 0), Vector3(0, 0, -3)}) {
    Vector3 mid = Vector3::Slerp(a, -a * 2, 0.5f);
    EXPECT_NEAR(Vector3::Dot(mid, a), 0, 1e-4f);
    EXPECT_NEAR(mid.magnitude(), a.magnitude() * 1.5f, 1e-4f);
    ExpectNear(Vector3::Slerp(a, -a * 2, 1), -a * 2, "opposite end");
  }
}

}  // namespace
}  // namespace Engine

#include "platform/runtime/Gradient.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(GradientTest, DefaultIsOpaqueWhite) {
  Gradient g;
  EXPECT_EQ(g.Evaluate(0), Color::white());
  EXPECT_EQ(g.Evaluate(0.7f), Color::white());
}

TEST(GradientTest, BlendsAndHoldsBetweenKeys) {
  Gradient g;
  // Given out of order: kept sorted.
  g.SetKeys({{Color::blue(), 0.75f}, {Color::red(), 0.25f}}, {{0, 1}, {1, 0}});
  struct Case {
    float t;
    Color blend, fixed;
  };
  for (auto [t, blend, fixed] : {
           Case{-1, {1, 0, 0, 1}, {1, 0, 0, 1}},
           Case{0, {1, 0, 0, 1}, {1, 0, 0, 1}},
           Case{0.25f, {1, 0, 0, 0.75f}, {1, 0, 0, 0}},
           Case{0.5f, {0.5f, 0, 0.5f, 0.5f}, {0, 0, 1, 0}},
           Case{0.75f, {0, 0, 1, 0.25f}, {0, 0, 1, 0}},
           Case{2, {0, 0, 1, 0}, {0, 0, 1, 0}},
       }) {
    g.mode = GradientMode::Blend;
    EXPECT_EQ(g.Evaluate(t), blend) << t;
    g.mode = GradientMode::Fixed;
    EXPECT_EQ(g.Evaluate(t), fixed) << t;
  }
  ASSERT_EQ(g.colorKeys().size(), 2u);
  EXPECT_EQ(g.colorKeys()[0].color, Color::red());
}

TEST(GradientTest, NoKeysMeansWhiteAndOpaque) {
  Gradient g;
  g.SetKeys({}, {{0.5f, 0}});
  EXPECT_EQ(g.Evaluate(0.3f), (Color{1, 1, 1, 0.5f}));
  g.SetKeys({{Color::green(), 0}}, {});
  EXPECT_EQ(g.Evaluate(0.3f), Color::green());
}

}  // namespace
}  // namespace Engine

#include "platform/anim/Easing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace Engine {
namespace {

constexpr double Pi = std::numbers::pi;
constexpr double C1 = 1.70158, C2 = C1 * 1.525, C3 = C1 + 1;

// Closed forms as usually published, written independently of the implementation.
double Bounce(double x) {
  const double n = 7.5625, d = 2.75;
  if (x < 1 / d) return n * x * x;
  auto at = [&](double c, double add) { return n * (x - c / d) * (x - c / d) + add; };
  if (x < 2 / d) return at(1.5, 0.75);
  if (x < 2.5 / d) return at(2.25, 0.9375);
  return at(2.625, 0.984375);
}

struct Formula {
  Ease ease;
  std::function<double(double)> f;
};

const Formula kFormulas[] = {
    {Ease::Linear, [](double x) { return x; }},
    {Ease::InSine, [](double x) { return 1 - std::cos(x * Pi / 2); }},
    {Ease::OutSine, [](double x) { return std::sin(x * Pi / 2); }},
    {Ease::InOutSine, [](double x) { return -(std::cos(Pi * x) - 1) / 2; }},
    {Ease::InQuad, [](double x) { return x * x; }},
    {Ease::OutQuad, [](double x) { return 1 - (1 - x) * (1 - x); }},
    {Ease::Unset, [](double x) { return 1 - (1 - x) * (1 - x); }},
    {Ease::InOutQuad, [](double x) { return x < 0.5 ? 2 * x * x : 1 - std::pow(-2 * x + 2, 2) / 2; }},
    {Ease::InCubic, [](double x) { return x * x * x; }},
    {Ease::OutCubic, [](double x) { return 1 - std::pow(1 - x, 3); }},
    {Ease::InOutCubic, [](double x) { return x < 0.5 ? 4 * x * x * x : 1 - std::pow(-2 * x + 2, 3) / 2; }},
    {Ease::InQuart, [](double x) { return std::pow(x, 4); }},
    {Ease::OutQuart, [](double x) { return 1 - std::pow(1 - x, 4); }},
    {Ease::InOutQuart,
     [](double x) { return x < 0.5 ? 8 * std::pow(x, 4) : 1 - std::pow(-2 * x + 2, 4) / 2; }},
    {Ease::InQuint, [](double x) { return std::pow(x, 5); }},
    {Ease::OutQuint, [](double x) { return 1 - std::pow(1 - x, 5); }},
    {Ease::InOutQuint,
     [](double x) { return x < 0.5 ? 16 * std::pow(x, 5) : 1 - std::pow(-2 * x + 2, 5) / 2; }},
    {Ease::InExpo, [](double x) { return x == 0 ? 0 : std::pow(2, 10 * x - 10); }},
    {Ease::OutExpo, [](double x) { return x == 1 ? 1 : 1 - std::pow(2, -10 * x); }},
    {Ease::InOutExpo,
     [](double x) {
       if (x == 0 || x == 1) return x;
       return x < 0.5 ? std::pow(2, 20 * x - 10) / 2 : (2 - std::pow(2, -20 * x + 10)) / 2;
     }},
    {Ease::InCirc, [](double x) { return 1 - std::sqrt(1 - x * x); }},
    {Ease::OutCirc, [](double x) { return std::sqrt(1 - (x - 1) * (x - 1)); }},
    {Ease::InOutCirc,
     [](double x) {
       return x < 0.5 ? (1 - std::sqrt(1 - 4 * x * x)) / 2 : (std::sqrt(1 - std::pow(-2 * x + 2, 2)) + 1) / 2;
     }},
    {Ease::InBack, [](double x) { return C3 * x * x * x - C1 * x * x; }},
    {Ease::OutBack, [](double x) { return 1 + C3 * std::pow(x - 1, 3) + C1 * std::pow(x - 1, 2); }},
    {Ease::InOutBack,
     [](double x) {
       return x < 0.5 ? (std::pow(2 * x, 2) * ((C2 + 1) * 2 * x - C2)) / 2
                      : (std::pow(2 * x - 2, 2) * ((C2 + 1) * (x * 2 - 2) + C2) + 2) / 2;
     }},
    {Ease::InElastic,
     [](double x) {
       if (x == 0 || x == 1) return x;
       return -std::pow(2, 10 * x - 10) * std::sin((x * 10 - 10.75) * (2 * Pi / 3));
     }},
    {Ease::OutElastic,
     [](double x) {
       if (x == 0 || x == 1) return x;
       return std::pow(2, -10 * x) * std::sin((x * 10 - 0.75) * (2 * Pi / 3)) + 1;
     }},
    {Ease::InOutElastic,
     [](double x) {
       if (x == 0 || x == 1) return x;
       const double c5 = 2 * Pi / 4.5;
       return x < 0.5 ? -(std::pow(2, 20 * x - 10) * std::sin((20 * x - 11.125) * c5)) / 2
                      : (std::pow(2, -20 * x + 10) * std::sin((20 * x - 11.125) * c5)) / 2 + 1;
     }},
    {Ease::InBounce, [](double x) { return 1 - Bounce(1 - x); }},
    {Ease::OutBounce, [](double x) { return Bounce(x); }},
    {Ease::InOutBounce,
     [](double x) { return x < 0.5 ? (1 - Bounce(1 - 2 * x)) / 2 : (1 + Bounce(2 * x - 1)) / 2; }},
};

TEST(EasingTest, MatchesPublishedFormulasAtFixedTimes) {
  for (const auto& [ease, f] : kFormulas)
    for (double t : {0.0, 0.1, 0.25, 0.3, 0.5, 0.6, 0.75, 0.9, 1.0})
      EXPECT_NEAR(Easing::Evaluate(ease, static_cast<float>(t)), f(t), 2e-5) << EnumName(ease) << " at " << t;
}

TEST(EasingTest, EveryCurveRunsFromZeroToOne) {
  for (Ease ease : EnumValues<Ease>()) {
    EXPECT_NEAR(Easing::Evaluate(ease, 0), 0, 1e-6) << EnumName(ease);
    EXPECT_NEAR(Easing::Evaluate(ease, 1), 1, 1e-6) << EnumName(ease);
  }
}

TEST(EasingTest, OvershootShapesBackCurves) {
  // OutBack's peak grows with the overshoot; with 0 it never passes 1.
  float peakDefault = 0, peakFlat = 0;
  for (int i = 0; i <= 100; ++i) {
    peakDefault = std::max(peakDefault, Easing::Evaluate(Ease::OutBack, i / 100.0f));
    peakFlat = std::max(peakFlat, Easing::Evaluate(Ease::OutBack, i / 100.0f, 0));
  }
  EXPECT_GT(peakDefault, 1.09f);
  EXPECT_LE(peakFlat, 1.0f + 1e-6f);
}

}  // namespace
}  // namespace Engine

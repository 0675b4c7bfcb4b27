/*
 * Checks painted pictures by numbers instead of stored images: the summed alpha of a shape against
 * its geometric area, single pixels for edge smoothing and blending, and the size limits of the
 * constructor. Each case paints into a fresh picture, so no result depends on another.
 */
#include "engine/widgets/PixelPainter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "platform/runtime/Errors.h"

namespace {

using EngineCore::UI::PixelPainter;
using Engine::Color;
using Engine::Vector2;

constexpr float kPi = 3.14159265f;

// The painted area in pixels: the sum of the alpha of every pixel.
float Area(const PixelPainter& p) {
  // Smoothed edge pixels count by their share, so the sum comes close to the true area and not to
  // a whole number of pixels.
  float sum = 0;
  for (auto c : p.Pixels()) sum += c.a / 255.0f;
  return sum;
}

TEST(PixelPainterTest, ShapesCoverTheirGeometricArea) {
  struct Case {
    const char* name;
    std::function<void(PixelPainter&)> paint;
    float area;
  };
  // Areas follow from geometry. The rounded box is 80 * 50 less the corners, (4 - pi) * 10 * 10,
  // about 3914. The line is 60 * 10 plus two half discs of radius 5, together pi * 25; the half
  // ring has the same two ends.
  const Color ink = Color::white();
  const Vector2 square[] = {{20, 20}, {80, 20}, {80, 80}, {20, 80}};
  const Vector2 squareClockwise[] = {{20, 20}, {20, 80}, {80, 80}, {80, 20}};
  const Vector2 triangle[] = {{10, 10}, {90, 10}, {10, 70}};
  for (const Case& c : {
           Case{"circle", [&](PixelPainter& p) { p.Circle({50, 50}, 30, ink); }, kPi * 900},
           Case{"ellipse", [&](PixelPainter& p) { p.Ellipse({50, 50}, {40, 20}, ink); }, kPi * 800},
           Case{"turned ellipse", [&](PixelPainter& p) { p.Ellipse({50, 50}, {40, 20}, ink, 30); }, kPi * 800},
           Case{"square", [&](PixelPainter& p) { p.Polygon(square, ink); }, 3600},
           Case{"square the other way round", [&](PixelPainter& p) { p.Polygon(squareClockwise, ink); }, 3600},
           Case{"triangle", [&](PixelPainter& p) { p.Polygon(triangle, ink); }, 2400},
           Case{"rounded box", [&](PixelPainter& p) { p.RoundedBox({10, 20, 80, 50}, 10, ink); },
                4000 - (4 - kPi) * 100},
           Case{"line", [&](PixelPainter& p) { p.Line({20, 50}, {80, 50}, 10, ink); }, 600 + kPi * 25},
           Case{"half a ring", [&](PixelPainter& p) { p.Arc({50, 50}, 30, 10, 0, 180, ink); },
                kPi * 30 * 10 + kPi * 25},
           Case{"ring cut from a disc",
                [&](PixelPainter& p) {
                  p.Circle({50, 50}, 40, ink);
                  p.SetCutting(true);
                  p.Circle({50, 50}, 20, ink);
                },
                kPi * (1600 - 400)},
           Case{"disc half out of the picture", [&](PixelPainter& p) { p.Circle({0, 50}, 30, ink); }, kPi * 450},
           Case{"fewer than three corners", [&](PixelPainter& p) { p.Polygon(std::span(square, 2), ink); }, 0},
       }) {
    PixelPainter p(100, 100);
    c.paint(p);
    // The tolerance is 1 percent but at least 2 pixels, so that small or empty areas are not held
    // to almost nothing.
    EXPECT_NEAR(Area(p), c.area, std::max(2.0f, c.area * 0.01f)) << c.name;
  }
}

TEST(PixelPainterTest, EdgesAreSmoothedOverOnePixel) {
  PixelPainter p(64, 64);
  // Pixel (52, 31) has its centre at (52.5, 31.5), about 20.506 from the circle's centre. That is
  // 0.006 outside the edge, so its coverage is about 0.494 and its alpha about 126.
  p.Circle({32, 32}, 20.5f, Color::white());
  EXPECT_EQ(p.PixelAt(32, 32).a, 255);
  EXPECT_EQ(p.PixelAt(32, 60).a, 0);
  // The pixel whose centre lies on the edge is half covered.
  EXPECT_NEAR(p.PixelAt(52, 31).a, 128, 40);
}

TEST(PixelPainterTest, PaintBlendsOverWhatIsThereAndGivesStraightAlpha) {
  PixelPainter p(4, 4);
  // A box of radius 0 over the whole picture covers every pixel fully, so only the blending
  // affects the result.
  p.RoundedBox({0, 0, 4, 4}, 0, {0, 0, 1, 1});
  p.RoundedBox({0, 0, 4, 4}, 0, {1, 0, 0, 0.5f});
  auto c = p.PixelAt(1, 1);
  EXPECT_NEAR(c.r, 128, 1);
  EXPECT_EQ(c.g, 0);
  EXPECT_NEAR(c.b, 128, 1);
  EXPECT_EQ(c.a, 255);
  // Half see-through on nothing: the colour stays whole, its alpha halves.
  PixelPainter q(4, 4);
  // Stored premultiplied as (0.1, 0.2, 0.3, 0.5); reading divides by 0.5 and gives back 0.2, 0.4
  // and 0.6, or 51, 102 and 153.
  q.RoundedBox({0, 0, 4, 4}, 0, {0.2f, 0.4f, 0.6f, 0.5f});
  auto d = q.PixelAt(2, 2);
  EXPECT_NEAR(d.r, 51, 1);
  EXPECT_NEAR(d.g, 102, 1);
  EXPECT_NEAR(d.b, 153, 1);
  EXPECT_NEAR(d.a, 128, 1);
  // A gradient runs from the bottom row to the top one.
  PixelPainter g(2, 3);
  g.VerticalGradient(Color::black(), Color::white());
  EXPECT_EQ(g.PixelAt(0, 0).r, 0);
  EXPECT_NEAR(g.PixelAt(1, 1).r, 128, 1);
  EXPECT_EQ(g.PixelAt(0, 2).r, 255);
  auto texture = g.ToTexture();
  EXPECT_EQ(texture->width(), 2);
  EXPECT_EQ(texture->height(), 3);
  // With two pixels to a row, index 4 is the first pixel of the third row, the white top one.
  EXPECT_EQ(texture->GetPixels32()[4].r, 255);
}

TEST(PixelPainterTest, SizesOutOfRangeAreRefused) {
  // 4097 is the first size over the limit, and each side is also tried alone with the other one
  // valid.
  for (auto [w, h] : {std::pair{0, 10}, {10, 0}, {4097, 10}, {-1, -1}})
    EXPECT_THROW(PixelPainter(w, h), Engine::ArgumentOutOfRangeException) << w << " x " << h;
}

}  // namespace

/*
 * Paints the board's art in code: each public function hands a lambda to DrawnSprite, and the
 * lambda lays shapes over one another, so later shapes cover earlier ones. Heights grow upward,
 * which is why the sill has the small y values. The window is written in layout units and scaled
 * by kScale, while the four pane overlays share one size in pixels so that they stack exactly. The
 * mud is scattered by a generator that starts from the same seed at each painting.
 */
#include "activities/talk_keyword/talk_demo/DemoFDLook.h"

#include <cstdint>

#include "engine/widgets/PixelPainter.h"
#include "engine/widgets/Theme.h"

namespace TalkDemo::Art {

namespace Theme = EngineCore::UI::Theme;
using Engine::Color;
using Engine::Vector2;
using EngineCore::UI::PixelPainter;

namespace {
// Pixels per layout unit: the board is seen about 1.4 times its layout size on a 1080p screen.
constexpr float kScale = 1.5f;
// The pane's 190 × 160 layout units in pixels: 190 × 1.5 = 285 and 160 × 1.5 = 240. They are
// written out, so a new kScale needs new values here.
constexpr int kPaneWidth = 285, kPaneHeight = 240;

constexpr Color kWood{0.60f, 0.38f, 0.22f, 1};
constexpr Color kLightWood{0.74f, 0.51f, 0.31f, 1};
constexpr Color kDarkWood{0.42f, 0.26f, 0.15f, 1};
constexpr Color kSky{0.80f, 0.92f, 1, 1};
constexpr Color kCurtain{0.88f, 0.33f, 0.38f, 1};

Color Faded(Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }

// The same smudges on every dirty pane: a small generator with a fixed seed.
class Scatter {
 public:
  // Steps the state and maps its top 24 bits onto the range. The unsigned product wraps by
  // definition, and 24 bits fit a float exactly, so the fraction stays below 1: a half-way state
  // turns Next(22, 58) into 40.
  float Next(float from, float to) {
    state_ = state_ * 1664525u + 1013904223u;
    return from + (to - from) * static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
  }

 private:
  uint32_t state_ = 20240611u;
};
}  // namespace

std::shared_ptr<Engine::Sprite> Window() {
  constexpr int side = static_cast<int>(240 * kScale);
  return Theme::DrawnSprite(
      "talk_demo_window", side, side,
      [](PixelPainter& p) {
        // Takes layout units, corner radius included, so the numbers below read against a window
        // of 240 × 240.
        auto box = [&p](float x, float y, float w, float h, float r, Color c) {
          p.RoundedBox({x * kScale, y * kScale, w * kScale, h * kScale}, r * kScale, c);
        };
        // The shadow goes first and sits four units lower than the wood, so it shows mainly along
        // the bottom edge.
        box(4, 0, 234, 236, 18, {0.2f, 0.16f, 0.22f, 0.25f});
        box(0, 4, 240, 236, 18, kDarkWood);
        box(3, 7, 234, 230, 16, kWood);
        box(7, 60, 226, 172, 12, kLightWood);
        for (float y : {100.0f, 150.0f, 200.0f})
          p.Line({9 * kScale, y * kScale}, {20 * kScale, (y + 6) * kScale}, 2 * kScale,
                 Faded(kDarkWood, 0.5f));
        box(21, 56, 198, 168, 8, kDarkWood);
        // The pane spans 25 to 215 across and 60 to 220 up. Its centre is (120, 140), 20 above the
        // window's own, as the header promises.
        box(25, 60, 190, 160, 6, kSky);
        box(25, 60, 190, 50, 6, {0.9f, 0.96f, 1, 1});
        box(6, 3, 228, 54, 10, kDarkWood);
        box(8, 6, 224, 49, 10, kSill);
        p.Line({20 * kScale, 22 * kScale}, {80 * kScale, 24 * kScale}, 1.5f * kScale, Faded(kWood, 0.35f));
        p.Line({150 * kScale, 38 * kScale}, {220 * kScale, 36 * kScale}, 1.5f * kScale, Faded(kWood, 0.35f));
      },
      {}, kSill);
}

std::shared_ptr<Engine::Sprite> Dirt() {
  return Theme::DrawnSprite("talk_demo_dirt", kPaneWidth, kPaneHeight, [](PixelPainter& p) {
    float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
    p.RoundedBox({0, 0, w, h}, 9, {0.56f, 0.49f, 0.39f, 1});
    Scatter at;
    for (int i = 0; i < 14; ++i) {
      // Braces evaluate left to right, so x takes its number before y. An added or removed call
      // shifts every smudge after it.
      Vector2 centre{at.Next(0, w), at.Next(0, h)};
      Vector2 radii{at.Next(22, 58), at.Next(14, 38)};
      // Every third blot is light: i = 0, 3, 6, 9 and 12, so five light and nine dark.
      bool dark = i % 3 != 0;
      Color c = dark ? Color{0.43f, 0.36f, 0.27f, 0.8f} : Color{0.68f, 0.62f, 0.52f, 0.7f};
      p.Ellipse(centre, radii, c, at.Next(0, 180));
    }
    // Smears left by a dirty hand.
    for (int i = 0; i < 5; ++i) {
      float x = at.Next(20, w - 60), y = at.Next(30, h - 30);
      p.Line({x, y}, {x + at.Next(30, 70), y - at.Next(10, 40)}, at.Next(6, 12),
             {0.72f, 0.67f, 0.58f, 0.55f});
    }
    for (int i = 0; i < 24; ++i)
      p.Circle({at.Next(6, w - 6), at.Next(6, h - 6)}, at.Next(2, 6), {0.33f, 0.27f, 0.2f, 0.8f});
  });
}

std::shared_ptr<Engine::Sprite> Shine() {
  return Theme::DrawnSprite("talk_demo_shine", kPaneWidth, kPaneHeight, [](PixelPainter& p) {
    float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
    p.RoundedBox({0, 0, w, h}, 9, {0.85f, 0.95f, 1, 0.3f});
    p.Line({30, 70}, {110, h - 20}, 16, {1, 1, 1, 0.6f});
    p.Line({80, 60}, {140, h - 50}, 7, {1, 1, 1, 0.5f});
    // A sparkle: a four-pointed star.
    Vector2 c{w - 55, h - 55};
    // Tips 26 pixels out alternate with notches 6 pixels in, listed in order round the outline.
    // The centre is (230, 185).
    const Vector2 star[] = {{c.x, c.y + 26}, {c.x + 6, c.y + 6}, {c.x + 26, c.y}, {c.x + 6, c.y - 6},
                            {c.x, c.y - 26}, {c.x - 6, c.y - 6}, {c.x - 26, c.y}, {c.x - 6, c.y + 6}};
    p.Polygon(star, {1, 1, 1, 0.9f});
  });
}

std::shared_ptr<Engine::Sprite> Bars() {
  return Theme::DrawnSprite("talk_demo_bars", kPaneWidth, kPaneHeight, [](PixelPainter& p) {
    float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
    p.Line({w / 2, 2}, {w / 2, h - 2}, 14, kDarkWood);
    p.Line({2, h / 2}, {w - 2, h / 2}, 14, kDarkWood);
    // The lighter strokes follow both dark ones, so no dark edge cuts through the crossing; 14
    // against 9 leaves a 2.5 pixel rim on each side.
    p.Line({w / 2, 4}, {w / 2, h - 4}, 9, kWood);
    p.Line({4, h / 2}, {w - 4, h / 2}, 9, kWood);
    p.Line({w / 2 - 2, 6}, {w / 2 - 2, h - 6}, 2, Faded(kLightWood, 0.9f));
  });
}

std::shared_ptr<Engine::Sprite> Curtains() {
  return Theme::DrawnSprite("talk_demo_curtains", kPaneWidth, kPaneHeight, [](PixelPainter& p) {
    float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
    Color fold{0.70f, 0.22f, 0.28f, 1};
    for (int side = 0; side < 2; ++side) {
      // Mirrored for the right curtain.
      auto x = [side, w](float at) { return side == 0 ? at : w - at; };
      const Vector2 drape[] = {{x(0), h},   {x(46), h}, {x(34), h - 50}, {x(20), 112},
                               {x(30), 50}, {x(42), 0}, {x(0), 0}};
      p.Polygon(drape, kCurtain);
      p.Line({x(14), h - 8}, {x(12), 118}, 3, fold);
      p.Line({x(12), 104}, {x(20), 8}, 3, fold);
      // A box is placed by its left edge, so the right tie starts at w - 30 = 255; mirroring 0
      // would put it outside the pane.
      p.RoundedBox({side == 0 ? 0 : w - 30, 100, 30, 14}, 6, {0.98f, 0.78f, 0.25f, 1});
    }
    p.RoundedBox({0, h - 18, w, 18}, 5, fold);
    for (float x = 10; x < w; x += 22) p.Circle({x, h - 18}, 9, fold);
  });
}

std::shared_ptr<Engine::Sprite> Sponge() {
  return Theme::DrawnSprite("talk_demo_sponge", 120, 80, [](PixelPainter& p) {
    p.RoundedBox({0, 0, 120, 80}, 18, {0.55f, 0.42f, 0.1f, 1});
    p.RoundedBox({3, 3, 114, 74}, 16, {0.98f, 0.85f, 0.25f, 1});
    p.RoundedBox({3, 56, 114, 21}, 10, {0.3f, 0.65f, 0.4f, 1});
    for (Vector2 hole : {Vector2{24, 20}, Vector2{52, 34}, Vector2{84, 18}, Vector2{98, 40}, Vector2{36, 44}})
      p.Circle(hole, 5, {0.86f, 0.68f, 0.15f, 1});
  });
}

}  // namespace TalkDemo::Art

#include "engine/widgets/ThemeBackgrounds.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <tuple>

#include "engine/widgets/PixelPainter.h"
#include "engine/widgets/SceneBuilders.h"
#include "engine/widgets/Theme.h"

namespace EngineCore::UI::Theme {

using Engine::Color;

namespace {

constexpr int kHeight = 240, kWidth = 480;
constexpr Engine::Vector2 kSun{392, 196};

// The scene `width` pixels wide, its sun at `sun` (pixels from the bottom left corner); the
// clouds and hills spread over the width.
std::shared_ptr<Engine::Sprite> DrawScene(Color tint, int width, Engine::Vector2 sun) {
  tint.a = 1;
  Engine::Color32 key(tint);
  char name[80];
  if (width == kWidth && sun == kSun)
    std::snprintf(name, sizeof name, "theme/day/%02x%02x%02x", key.r, key.g, key.b);
  else
    std::snprintf(name, sizeof name, "theme/day/%02x%02x%02x/%d/%d,%d", key.r, key.g, key.b, width,
                  static_cast<int>(sun.x), static_cast<int>(sun.y));
  const float sx = static_cast<float>(width) / kWidth;
  // Small and smooth: stretched over any screen, it stays soft.
  return DrawnSprite(
      name, width, kHeight,
      [tint, sx, sun](PixelPainter& p) {
        const Color white{1, 1, 1, 1};
        auto shade = [&](float towardsWhite, float darker) {
          Color c = Color::Lerp(tint, white, towardsWhite);
          return Color(c.r * (1 - darker), c.g * (1 - darker), c.b * (1 - darker), 1);
        };
        p.VerticalGradient(tint, shade(0.55f, 0));
        p.Circle(sun, 30, {1, 1, 1, 0.25f});
        p.Circle(sun, 22, {1, 0.97f, 0.8f, 0.9f});
        for (auto [x, y, w] : {std::tuple{96.0f, 200.0f, 46.0f}, {250.0f, 214.0f, 36.0f}, {330.0f, 170.0f, 30.0f}}) {
          p.Ellipse({x * sx, y}, {w, 11}, {1, 1, 1, 0.55f});
          p.Ellipse({(x + w * 0.25f) * sx, y + 7}, {w * 0.5f, 11}, {1, 1, 1, 0.55f});
        }
        // Rolling hills, the near ones deeper.
        p.Ellipse({120 * sx, -20}, {230 * sx, 90}, shade(0.15f, 0.08f));
        p.Ellipse({390 * sx, -30}, {210 * sx, 100}, shade(0.1f, 0.14f));
        p.Ellipse({250 * sx, -80}, {320 * sx, 110}, shade(0, 0.22f));
      },
      {}, tint);
}

}  // namespace

std::shared_ptr<Engine::Sprite> DaySceneSprite(Color tint) { return DrawScene(tint, kWidth, kSun); }

void SetDayScene(Engine::Image* image, Color tint) {
  if (!image) return;
  image->SetSprite(DaySceneSprite(tint));
  image->SetColor(Color::white());
  // A day scene the size of the builders' layout is its scene's background: on a screen of
  // another shape it reaches past the layout's edges to the screen's.
  auto* rect = image->rectTransform();
  auto layout = SceneBuilders::kLayoutSize;
  if (rect && rect->anchorMin() == rect->anchorMax() && rect->sizeDelta() == layout) {
    auto screen = SceneBuilders::ScreenInUnits(layout);
    rect->SetSizeDelta({std::max(layout.x, screen.x), std::max(layout.y, screen.y)});
  }
}

void SetDaySceneWithSun(Engine::Image* image, Color tint, Engine::Vector2 sunFromTopRight) {
  if (!image) return;
  SetDayScene(image, tint);
  auto* rect = image->rectTransform();
  if (!rect) return;
  const auto size = rect->sizeDelta();
  if (size.x <= 0 || size.y <= 0) return;
  const float perUnit = kHeight / size.y;
  const int width = std::max(1, static_cast<int>(std::lround(size.x * perUnit)));
  const Engine::Vector2 sun{std::round((size.x - sunFromTopRight.x) * perUnit),
                            std::round((size.y - sunFromTopRight.y) * perUnit)};
  image->SetSprite(DrawScene(tint, width, sun));
}

}  // namespace EngineCore::UI::Theme

#include "engine/widgets/ThemeBackgrounds.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <tuple>

#include "engine/widgets/PixelPainter.h"
#include "engine/widgets/SceneBuilders.h"
#include "engine/widgets/Theme.h"

namespace EngineCore::UI::Theme {

using Engine::Color;

std::shared_ptr<Engine::Sprite> DaySceneSprite(Color tint) {
  tint.a = 1;
  Engine::Color32 key(tint);
  char name[40];
  std::snprintf(name, sizeof name, "theme/day/%02x%02x%02x", key.r, key.g, key.b);
  // Small and smooth: stretched over any screen, it stays soft.
  constexpr int kWidth = 480, kHeight = 240;
  return DrawnSprite(
      name, kWidth, kHeight,
      [tint](PixelPainter& p) {
        const Color white{1, 1, 1, 1};
        auto shade = [&](float towardsWhite, float darker) {
          Color c = Color::Lerp(tint, white, towardsWhite);
          return Color(c.r * (1 - darker), c.g * (1 - darker), c.b * (1 - darker), 1);
        };
        p.VerticalGradient(tint, shade(0.55f, 0));
        p.Circle({392, 196}, 30, {1, 1, 1, 0.25f});
        p.Circle({392, 196}, 22, {1, 0.97f, 0.8f, 0.9f});
        for (auto [x, y, w] : {std::tuple{96.0f, 200.0f, 46.0f}, {250.0f, 214.0f, 36.0f}, {330.0f, 170.0f, 30.0f}}) {
          p.Ellipse({x, y}, {w, 11}, {1, 1, 1, 0.55f});
          p.Ellipse({x + w * 0.25f, y + 7}, {w * 0.5f, 11}, {1, 1, 1, 0.55f});
        }
        // Rolling hills, the near ones deeper.
        p.Ellipse({120, -20}, {230, 90}, shade(0.15f, 0.08f));
        p.Ellipse({390, -30}, {210, 100}, shade(0.1f, 0.14f));
        p.Ellipse({250, -80}, {320, 110}, shade(0, 0.22f));
      },
      {}, tint);
}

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

}  // namespace EngineCore::UI::Theme

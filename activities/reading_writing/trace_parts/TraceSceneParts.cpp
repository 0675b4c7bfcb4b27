/*
 * Makes the simple pictures of a scene in code: flat images that let touches through, a soft-edged
 * dot drawn pixel by pixel, and backgrounds sized to fill the screen.
 */
#include "activities/reading_writing/trace_parts/TraceSceneParts.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/Texture2D.h"
#include "platform/ui/RectTransform.h"

namespace TraceScenes {

Engine::Image* Plain(const std::string& name, Engine::Transform* parent, Engine::Vector2 at,
                     Engine::Vector2 size, Engine::Color color) {
  auto* image = Activities::SceneKit::Image(name, parent, at, size);
  image->SetColor(color);
  image->raycastTarget = false;
  return image;
}

std::shared_ptr<Engine::Sprite> Dot(Engine::Color color) {
  // Large enough to stay round when shown big, its rim a pixel of soft cover.
  const int n = 64;
  auto texture = Engine::Texture2D::Create(n, n);
  const float radius = n / 2.0f - 1;
  for (int x = 0; x < n; ++x)
    for (int y = 0; y < n; ++y) {
      const float dx = static_cast<float>(x) - n / 2.0f + 0.5f, dy = static_cast<float>(y) - n / 2.0f + 0.5f;
      // Cover falls from 1 to 0 over one pixel around the radius of 31: a pixel centre 30.5 away
      // is full, 31 away is half, 31.5 away is clear.
      const float cover = std::clamp(radius - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
      texture->SetPixel(x, y, {color.r, color.g, color.b, color.a * cover});
    }
  texture->Apply();
  return Engine::Sprite::FromTexture(texture);
}

void CoverTheScreen(Engine::Image* image) {
  if (!image) return;
  const auto screen = Activities::SceneKit::ScreenInUnits();
  auto sprite = image->sprite();
  if (!sprite || !sprite->texture() || sprite->texture()->width() <= 0 || sprite->texture()->height() <= 0) {
    image->rectTransform()->SetSizeDelta(screen);
    return;
  }
  const float aspect =
      static_cast<float>(sprite->texture()->width()) / static_cast<float>(sprite->texture()->height());
  // The larger width wins, so neither side falls short: on a 1000 by 800 screen a picture of
  // aspect 2 becomes 1600 by 800, a square one 1000 by 1000.
  const float width = std::max(screen.x, screen.y * aspect);
  image->rectTransform()->SetSizeDelta({width, width / aspect});
}

}  // namespace TraceScenes

#include "activities/reading_writing/trace_parts/TraceSceneParts.h"

#include "platform/assets/Texture2D.h"

namespace TraceScenes {

Engine::Image* Plain(const std::string& name, Engine::Transform* parent, Engine::Vector2 at, Engine::Vector2 size,
                     Engine::Color color) {
  auto* image = Activities::SceneKit::Image(name, parent, at, size);
  image->SetColor(color);
  image->raycastTarget = false;
  return image;
}

std::shared_ptr<Engine::Sprite> Dot(Engine::Color color) {
  const int n = 16;
  auto texture = Engine::Texture2D::Create(n, n);
  for (int x = 0; x < n; ++x)
    for (int y = 0; y < n; ++y) {
      float dx = x - n / 2 + 0.5f, dy = y - n / 2 + 0.5f;
      texture->SetPixel(x, y, dx * dx + dy * dy <= n * n / 4.0f ? color : Engine::Color{1, 1, 1, 0});
    }
  texture->Apply();
  return Engine::Sprite::FromTexture(texture);
}

}  // namespace TraceScenes

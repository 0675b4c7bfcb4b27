/*
 * Reads the picture file a media result points at, decodes it and wraps the whole texture in a
 * sprite.
 */
#include "dashboard/core/MediaFileExtensions.h"

#include "platform/assets/Texture2D.h"
#include "platform/device/Files.h"

namespace VazDashboard::Extensions {

std::shared_ptr<Engine::Sprite> MediaFileExtensions::ToSprite(
    const std::optional<VeskMedia::MediaFile>& file) {
  if (!file || !Engine::Files::FileExists(file->Path())) return nullptr;
  auto bytes = Engine::Files::ReadAllBytes(file->Path());
  // Stays 2 × 2 when the bytes are no picture.
  auto texture = Engine::Texture2D::Create(2, 2);
  texture->LoadImage(bytes);
  // The size is read after LoadImage, which resizes the texture to the picture; taken earlier it
  // would give 2 × 2.
  return Engine::Sprite::Create(
      texture,
      Engine::Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
      Engine::Vector2(0.5f, 0.5f));
}

}  // namespace VazDashboard::Extensions

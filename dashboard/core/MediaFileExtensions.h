#pragma once
// A picked or taken photo as a sprite of the whole picture, pivot at the centre.
#include <memory>
#include <optional>

#include "engine/device/VeskMedia.h"

namespace Engine {
class Sprite;
}

namespace VazDashboard::Extensions {

class MediaFileExtensions {
 public:
  // Null for no file result or no file at its path.
  static std::shared_ptr<Engine::Sprite> ToSprite(const std::optional<VeskMedia::MediaFile>& file);
};

}  // namespace VazDashboard::Extensions

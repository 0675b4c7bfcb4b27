#pragma once
// Makes a sprite from an image path, for the handwriting gallery's photos.
#include <memory>
#include <string>

#include "engine/device/VeskMedia.h"
#include "platform/runtime/Task.h"

namespace Engine {
class Sprite;
}

namespace VazDashboard::Services {

class ISpriteCreator {
 public:
  virtual ~ISpriteCreator() = default;
  virtual Engine::Task<std::shared_ptr<Engine::Sprite>> Create(const std::string& imagePath) = 0;
};

}  // namespace VazDashboard::Services

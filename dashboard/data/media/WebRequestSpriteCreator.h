#pragma once
// Loads an image (a stored file or a web address) by web request and makes a sprite of it, for
// the handwriting gallery's photos and thumbnails.
#include <memory>
#include <string>

#include "dashboard/data/media/ISpriteCreator.h"
#include "engine/device/VeskMedia.h"
#include "platform/runtime/Task.h"

namespace Engine {
class Sprite;
}

namespace VazDashboard::Services {

// Main thread. A download that yields no texture fails the task.
class WebRequestSpriteCreator final : public ISpriteCreator {
 public:
  Engine::Task<std::shared_ptr<Engine::Sprite>> Create(const std::string& imagePath) override;
};

}  // namespace VazDashboard::Services

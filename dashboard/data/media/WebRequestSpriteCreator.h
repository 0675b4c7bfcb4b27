#pragma once
// The web request sprite creator.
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

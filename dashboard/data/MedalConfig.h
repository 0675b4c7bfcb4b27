/*
 * Ties a medal value to a name and a picture as one plain configuration entry.
 */
#pragma once
#include <string>

#include "dashboard/data/Medal.h"
#include "dashboard/data/ProgramProgressModel.h"

namespace Engine {
class Sprite;
}

namespace VazDashboard::Configuration {

struct MedalConfig {
  std::string name;
  Model::Medal medal = Model::Medal::None;
  // Not owned: the struct never deletes the sprite, and null means none has been set.
  Engine::Sprite* sprite = nullptr;
};

}  // namespace VazDashboard::Configuration

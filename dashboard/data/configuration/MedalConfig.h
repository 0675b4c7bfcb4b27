#pragma once
// One medal a program score can earn (gold, silver, bronze, starter) and the picture shown for it.
#include <string>
#include <utility>

#include "dashboard/data/base/Medal.h"
#include "dashboard/data/base/ProgramProgressModel.h"

namespace Engine {
class Sprite;
}

namespace VazDashboard::Configuration {

struct MedalConfig {
  // An entry made in code.
  static MedalConfig Construct(std::string name, Model::Medal medal, Engine::Sprite* sprite) {
    return {std::move(name), medal, sprite};
  }
  Model::Medal Medal() const { return medal; }
  Engine::Sprite* Sprite() const { return sprite; }

  std::string name;  // not read
  Model::Medal medal = Model::Medal::None;
  Engine::Sprite* sprite = nullptr;
};

}  // namespace VazDashboard::Configuration

#pragma once
// The configuration of a navigation bar item.
#include <string>

#include "dashboard/core/PageId.h"
#include "dashboard/data/base/ProgramProgressModel.h"

namespace Engine {
class Sprite;
}

namespace VazDashboard::Configuration {

struct NavigationBarItemConfig {
  std::string Name;  // the text key of the button's title
  Presentation::Enums::PageId ID = Presentation::Enums::PageId::None;
  Engine::Sprite* Sprite = nullptr;
  bool Include = true;
};

}  // namespace VazDashboard::Configuration

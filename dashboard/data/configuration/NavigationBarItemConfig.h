#pragma once
// One button of the dashboard's navigation bar: its title, the page it opens, its icon and whether
// it is shown.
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

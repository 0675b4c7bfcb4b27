#pragma once
// The home page's carousel of program charts, each the share of the program's activities completed.
#include <vector>

#include "dashboard/home/ProgramsProgressWidgetItem.h"
#include "dashboard/widgets/SnapScroller.h"
#include "platform/input/UIEvent.h"

namespace VazDashboard {

// The carousel of program charts, one item per registry entry in registry order.
class ProgramsProgressSnapScroller : public SnapScroller {
 public:
  std::vector<ProgramsProgressWidgetItem> items;
  Engine::UIEvent<int> ItemClicked;
  void SetProgress(const std::vector<float>& values);

 protected:
  void Awake() override;
};

}  // namespace VazDashboard

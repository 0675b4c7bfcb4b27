#pragma once
// One item of the home page's program carousel: the program's completion chart and its button.
#include <functional>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/data/programprogress/ProfileProgressRepository.h"
#include "dashboard/widgets/PlaceholderPage.h"
#include "dashboard/widgets/SnapScroller.h"
#include "platform/input/UIEvent.h"
#include "platform/scene/Object.h"

namespace Engine {
class Button;
}

namespace VazDashboard {

class PieChart;

struct ProgramsProgressWidgetItem {
  Engine::Ref<PieChart> progressBar;
  Engine::Ref<Engine::Button> button;
  void SetProgress(float value);
  void AddListener(std::function<void()> action);
};

}  // namespace VazDashboard

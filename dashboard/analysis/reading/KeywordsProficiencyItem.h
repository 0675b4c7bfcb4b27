#pragma once
// One count of the reading progress tab (new, short-term or long-term keywords) with its detail
// and info buttons.
#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/widgets/GraphDot.h"
#include "dashboard/widgets/GraphInformation.h"
#include "dashboard/widgets/PlaceholderPage.h"
#include "platform/input/UIEvent.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace VazDashboard {

// One count of the tab: its detail and info buttons and its label.
struct KeywordsProficiencyItem {
  Engine::Ref<Engine::Button> detailButton;
  Engine::Ref<Engine::Button> infoButton;
  Engine::Ref<Engine::Text> countLabel;
};

}  // namespace VazDashboard

/*
 * Groups the scene references of one skill entry, a pie chart, a percentage text and a button, so
 * that they can be passed around as one value; it has no logic of its own.
 */
#pragma once
// One item of the skills progress widget.
#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/data/programprogress/ProfileProgressRepository.h"
#include "dashboard/widgets/PlaceholderPage.h"
#include "dashboard/widgets/SnapScroller.h"
#include "platform/input/UIEvent.h"
#include "platform/scene/Object.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace VazDashboard {

class PieChart;

struct SkillsProgressWidgetitem {
  Engine::Ref<PieChart> progressBar;
  Engine::Ref<Engine::Text> percentageLabel;
  Engine::Ref<Engine::Button> button;
};

}  // namespace VazDashboard

#pragma once
// The code-built templates of the home page's widgets and of the report and graph information
// popups.
#include <functional>

namespace Engine {
class Transform;
}

namespace VazDashboard {

class BaseView;

namespace HomeTemplates {

// The inbox, programs progress and skills progress widgets, in that order.
void AddWidgetViews(Engine::Transform* templates, const std::function<void(BaseView*)>& add);
// The weekly and daily report cards, then the time and keywords graph information popups.
void AddPopupViews(Engine::Transform* templates, const std::function<void(BaseView*)>& add);

}  // namespace HomeTemplates
}  // namespace VazDashboard

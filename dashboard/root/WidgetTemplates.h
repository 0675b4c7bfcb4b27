#pragma once
// The code-built templates of the graphs, statistics, pickers, filters, toggle groups, list rows,
// the dialog and the speech player.
#include <functional>

namespace Engine {
class Transform;
}

namespace VazDashboard {

class BaseView;

namespace WidgetTemplates {

// Adds each template under `templates` through `add`.
void AddViews(Engine::Transform* templates, const std::function<void(BaseView*)>& add);

}  // namespace WidgetTemplates
}  // namespace VazDashboard

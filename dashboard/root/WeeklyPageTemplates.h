#pragma once
// The code-built templates of the weekly metrics page, the speech progress tab and their
// statistics tiles.
#include <functional>

namespace Engine {
class Transform;
}

namespace VazDashboard {

class BaseView;

namespace WeeklyPageTemplates {

// Adds each template under `templates` through `add`.
void AddViews(Engine::Transform* templates, const std::function<void(BaseView*)>& add);

}  // namespace WeeklyPageTemplates
}  // namespace VazDashboard

#pragma once
// The code-built templates of the overall progress, achievements, vocabulary size and partner
// sync pages and of the details home with its rows.
#include <functional>

namespace Engine {
class Transform;
}

namespace VazDashboard {

class BaseView;

namespace ProgressTemplates {

// Adds each template under `templates` through `add`; `programCount` bars "Level1", "Level2", ...
void AddViews(Engine::Transform* templates, int programCount, const std::function<void(BaseView*)>& add);

}  // namespace ProgressTemplates
}  // namespace VazDashboard

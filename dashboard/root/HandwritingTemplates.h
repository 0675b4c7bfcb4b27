#pragma once
// The view templates of the writing analysis page, its handwriting progress and portfolio tabs,
// the handwriting gallery and the photo capture and photo popups.
#include <functional>

namespace Engine {
class Transform;
}

namespace VazDashboard {

class BaseView;

void AddHandwritingViews(Engine::Transform* templates, const std::function<void(BaseView*)>& add);

}  // namespace VazDashboard

#pragma once
// The view templates of the reading and phoneme pages and of their popups.
#include <functional>

namespace Engine {
class Transform;
}

namespace VazDashboard {

class BaseView;

void AddReadingAndPhonemeViews(Engine::Transform* templates, const std::function<void(BaseView*)>& add);

}  // namespace VazDashboard

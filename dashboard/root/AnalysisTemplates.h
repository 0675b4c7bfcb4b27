#pragma once
// Builds the view templates of the reading and phoneme analysis pages and of the information
// popups they open, handing each new view to the caller.
#include <functional>

namespace Engine {
class Transform;
}

namespace VazDashboard {

class BaseView;

void AddReadingAndPhonemeViews(Engine::Transform* templates, const std::function<void(BaseView*)>& add);

}  // namespace VazDashboard

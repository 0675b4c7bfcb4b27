#pragma once
// The view placement: TransformOf, PlaceUnder.
#include <memory>

#include "dashboard/core/BaseView.h"
#include "dashboard/core/IPresenter.h"
#include "dashboard/core/IView.h"
#include "platform/input/UIEvent.h"

namespace Engine {
class Transform;
}

namespace VazDashboard {

// The transform of a view's object; null for none.
Engine::Transform* TransformOf(IView* view);

// Places a part's view under a parent view's object.
void PlaceUnder(const std::shared_ptr<IPresenter>& part, IView* parent);

}  // namespace VazDashboard

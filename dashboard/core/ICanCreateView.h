#pragma once
// What makes a new view from its template under a container, for the view resolver.
#include "dashboard/core/BaseView.h"
#include "dashboard/core/IView.h"

namespace VazDashboard {

class ICanCreateView {
 public:
  virtual ~ICanCreateView() = default;
  // A copy of the template under the container.
  virtual BaseView* Create(const BaseView* viewTemplate, Engine::Transform* defaultContainer) = 0;
};

}  // namespace VazDashboard

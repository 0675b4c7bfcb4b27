#pragma once
// The interface of what makes a view from its template.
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

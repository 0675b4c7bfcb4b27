#pragma once
// The interface of the presenter of a view interface.
#include "dashboard/core/IPresenter.h"

namespace VazDashboard {

// The presenter of a view interface V.
template <class V>
class IPresenterOf : public virtual IPresenter {
 public:
  virtual V* TypedView() const = 0;
};

}  // namespace VazDashboard

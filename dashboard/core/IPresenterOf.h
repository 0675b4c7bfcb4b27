#pragma once
// A presenter that hands out its view as the view's own interface.
#include "dashboard/core/IPresenter.h"

namespace VazDashboard {

// The presenter of a view interface V.
template <class V>
class IPresenterOf : public virtual IPresenter {
 public:
  virtual V* TypedView() const = 0;
};

}  // namespace VazDashboard

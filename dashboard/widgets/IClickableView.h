#pragma once
// Views that stand in for the dashboard's screens until each is drawn: the view's object carries
// a text with the name of its presenter class (set in the template). Toggle-like views raise
// `Clicked` when the button on their object is tapped.
#include <functional>

#include "dashboard/core/BaseView.h"
#include "dashboard/core/IPresenter.h"
#include "dashboard/core/IView.h"

namespace VazDashboard {

class IClickableView : public virtual IView {
 public:
  virtual int AddClicked(std::function<void()> handler) = 0;
  virtual void RemoveClicked(int id) = 0;
};

}  // namespace VazDashboard

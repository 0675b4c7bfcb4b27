#pragma once
// A page of the dashboard that the navigation pushes, known by its page id.
#include <stack>

#include "dashboard/core/IPresenter.h"
#include "dashboard/core/PageId.h"

namespace VazDashboard {

// A presenter that navigation pushes.
class IPagePresenter : public virtual IPresenter {
 public:
  virtual Presentation::Enums::PageId PageId() const = 0;
};

}  // namespace VazDashboard

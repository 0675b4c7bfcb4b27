#pragma once
// The modal wheel picker: a vertical list of equally tall rows whose middle row is the selected
// one; on release the list settles with that row centred. Rows are asked of the owner as they
// scroll into view and handed back as they leave, and fade towards the edges. It may also scroll
// endlessly, repeating the rows.
#include <memory>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/DefaultPool.h"
#include "dashboard/core/NavigationService.h"

namespace VazDashboard {

class IItemPickerCallback {
 public:
  virtual ~IItemPickerCallback() = default;
  virtual std::shared_ptr<IPresenter> ItemAtIndex(int index) = 0;
  virtual void RecycleItem(const std::shared_ptr<IPresenter>& item) = 0;
  virtual void OnDoneClicked(int index, const std::shared_ptr<IPresenter>& item) = 0;
  virtual void OnCancelClicked() = 0;
};

}  // namespace VazDashboard

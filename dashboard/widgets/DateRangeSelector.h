#pragma once
// The week selector of the weekly pages: it shows the selected week's dates and, on a tap, opens
// the week picker.
#include <memory>

#include "dashboard/core/NavigationService.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/widgets/DateRange.h"
#include "dashboard/widgets/ItemPicker.h"

namespace VazDashboard {

// Opens the week picker as a modal on a tap while interactive.
class DateRangeSelectorPresenter : public DateRangeItemPresenter {
 public:
  DateRangeSelectorPresenter(IDateRangeView* view, INavigationService* navigation,
                             std::shared_ptr<ItemPickerPresenter> datePickerPresenter);
  void SetInteractive(bool value);
  bool Interactive() const { return interactive; }
  const std::shared_ptr<ItemPickerPresenter>& DatePicker() const { return datePickerPresenter; }

 protected:
  void View_onClick() override;

 private:
  bool interactive = true;
  INavigationService* navigation;
  std::shared_ptr<ItemPickerPresenter> datePickerPresenter;
};

class DateRangeSelectorView : public DateRangeView {
  DASHBOARD_PRESENTER_TYPE(DateRangeSelectorPresenter)
};

}  // namespace VazDashboard

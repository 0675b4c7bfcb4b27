/*
 * Turns a tap on the date range into opening the picker modally, provided the selector is
 * interactive and has both a navigation service and a picker.
 */
#include "dashboard/widgets/DateRangeSelector.h"

#include "dashboard/widgets/DateRange.h"

namespace VazDashboard {

DateRangeSelectorPresenter::DateRangeSelectorPresenter(
    IDateRangeView* view, INavigationService* navigation,
    std::shared_ptr<ItemPickerPresenter> datePickerPresenter)
    : DateRangeItemPresenter(view),
      navigation(navigation),
      datePickerPresenter(std::move(datePickerPresenter)) {
  if (view) view->SetInteractive(true);
}

void DateRangeSelectorPresenter::SetInteractive(bool value) {
  interactive = value;
  if (auto* view = TypedView()) view->SetInteractive(value);
}

void DateRangeSelectorPresenter::View_onClick() {
  // The base handler is not called, so handlers added through AddOnClick hear nothing from these
  // taps.
  if (interactive && navigation && datePickerPresenter) navigation->PresentModal(datePickerPresenter);
}

}  // namespace VazDashboard

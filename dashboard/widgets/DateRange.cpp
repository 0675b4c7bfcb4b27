/*
 * Carries two dates from a presenter to their labels, and taps on the button back the other way.
 * The presenter drops a date equal to the one it holds and passes others to the view, which
 * formats them and then decides again whether the hyphen is active. A tap goes from the button
 * through the view's event to the presenter's overridable handler. The label presenters are made
 * in Awake, so a date set earlier reaches no label.
 */
#include "dashboard/widgets/DateRange.h"

#include "dashboard/core/StringExtensions.h"
#include "engine/localization/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace VazDashboard {

DateRangeItemPresenter::DateRangeItemPresenter(IDateRangeView* view) : BasePresenter(view) {
  if (view) viewClickId = view->AddOnClick([this] { View_onClick(); });
}

DateRangeItemPresenter::~DateRangeItemPresenter() { Unsubscribe(); }

void DateRangeItemPresenter::Unsubscribe() {
  // A negative id means nothing is subscribed, so the destructor can call this again after
  // OnViewDestroyed.
  if (viewClickId < 0) return;
  if (auto* view = TypedView()) view->RemoveOnClick(viewClickId);
  viewClickId = -1;
}

void DateRangeItemPresenter::SetFrom(const Engine::DateTime& value) {
  // The stored date starts at MinValue, so setting that value first writes nothing and the label
  // keeps its template text.
  if (value == from) return;
  from = value;
  if (auto* view = TypedView()) view->SetDateFrom(from);
}

void DateRangeItemPresenter::SetUntil(const Engine::DateTime& value) {
  if (value == until) return;
  until = value;
  if (auto* view = TypedView()) view->SetDateUntil(until);
}

void DateRangeItemPresenter::OnViewDestroyed() {
  BasePresenter::OnViewDestroyed();
  Unsubscribe();
}

std::string DateRangeView::FormatDate(const Engine::DateTime& date) {
  std::string text;
  // The pattern's arguments are year, month and day in that order: "{2}/{1}/{0}" turns 4 March
  // 2024 into 4/3/2024.
  StringExtensions::TryFormat(Localization::Localization::LT(DateFormatTextID), text, date.Year(),
                              date.Month(), date.Day());
  return text;
}

void DateRangeView::SetDateFrom(const Engine::DateTime& date) {
  if (fromDatePresenter) fromDatePresenter->SetText(FormatDate(date));
  ShowHyphen();
}

void DateRangeView::SetDateUntil(const Engine::DateTime& date) {
  if (untilDatePresenter) untilDatePresenter->SetText(FormatDate(date));
  ShowHyphen();
}

void DateRangeView::ShowHyphen() {
  if (!hyphenView) return;
  // Judged by the labels' text, not by the dates, so template text counts as a date too.
  auto shown = [](LabelView* date) { return date && date->label && !date->label->text().empty(); };
  hyphenView->gameObject()->SetActive(shown(fromDateView.Get()) && shown(untilDateView.Get()));
}

void DateRangeView::SetInteractive(bool interactive) {
  if (selectDateButton) selectDateButton->SetInteractable(interactive);
}

void DateRangeView::Awake() {
  if (fromDateView) fromDatePresenter = std::make_shared<LabelPresenter>(fromDateView);
  if (untilDateView) untilDatePresenter = std::make_shared<LabelPresenter>(untilDateView);
  if (hyphenView) hyphenPresenter = std::make_shared<LabelPresenter>(hyphenView);
  if (selectDateButton) selectDateButton->onClick.AddListener([this] { onClick.Raise(); });
  ShowHyphen();
}

void DateRangeView::OnCloned(const Engine::CloneMap&) {
  // A copy makes its own label presenters when it wakes.
  fromDatePresenter.reset();
  untilDatePresenter.reset();
  hyphenPresenter.reset();
}

}  // namespace VazDashboard

/*
 * Keeps a toggle's selected flag in step with its view and reports its id when the control
 * changes.
 */
#include "dashboard/analysis/handwriting/HandwritingToggle.h"

namespace VazDashboard {

// ---- Category toggles ----

void HandwritingTogglePresenter::SetIsSelected(bool value) {
  isSelected = value;
  if (auto* view = TypedView()) view->SetSelected(value);
}

void HandwritingTogglePresenter::SetText(const std::string& text) {
  if (auto* view = TypedView()) view->SetText(text);
}

void HandwritingTogglePresenter::Show() {
  BasePresenter::Show();
  auto* view = TypedView();
  if (!view) return;
  view->SetSelectedListener([this](bool) {
    // The flag is set before the listeners run, so a handler that asks IsSelected() gets true.
    SetIsSelected(true);
    selected.Invoke(id);
  });
}

}  // namespace VazDashboard

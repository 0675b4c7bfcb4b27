/*
 * Shows the popup and lets either close button hide it again, with the view's event carrying the
 * click to the presenter.
 */
#include "dashboard/home/VocabularySizeInfo.h"
#include "platform/ui/Button.h"

namespace VazDashboard {

VocabularySizeInfoPresenter::~VocabularySizeInfoPresenter() {
  if (subscribed)
    if (auto* view = TypedView()) view->RemoveOnClose(closeID);
}

void VocabularySizeInfoPresenter::Show() {
  BasePresenter::Show();
  if (subscribed) return;
  subscribed = true;
  if (auto* view = TypedView()) closeID = view->AddOnClose([this] { Hide(); });
}

void VocabularySizeInfoPresenter::Hide() {
  BasePresenter::Hide();
  if (!subscribed) return;
  subscribed = false;
  // A click on a close button arrives here through the handler itself, so the listener is removed
  // while onClose is still being invoked.
  if (auto* view = TypedView()) view->RemoveOnClose(closeID);
}

void VocabularySizeInfoView::Start() {
  if (wired) return;
  wired = true;
  for (auto* button : {closeButton1.Get(), closeButton2.Get()})
    if (button) button->onClick.AddListener([this] { onClose.Invoke(); });
}

}  // namespace VazDashboard

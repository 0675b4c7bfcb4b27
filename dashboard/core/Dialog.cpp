/*
 * Carries a yes/no request from a caller to the dialog's buttons and back. Confirm and
 * ConfirmAsync store a callback or a task source and hand the presenter to the navigation service.
 * Show then listens to the view, whose Start turns button clicks into its confirm and cancel
 * events. A click records the answer in result and calls Hide, which delivers it.
 */
#include "dashboard/core/Dialog.h"

#include "platform/runtime/Errors.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace VazDashboard {

void DialogView::SetTitle(const std::string& text) {
  if (title) title->SetText(text);
}

void DialogView::SetMessage(const std::string& text) {
  if (message) message->SetText(text);
}

void DialogView::SetConfirmText(const std::string& text) {
  if (confirmText) confirmText->SetText(text);
}

void DialogView::Start() {
  if (confirmButton)
    confirmButton->onClick.AddListener([this] {
      if (confirmClicked.GetListenerCount() > 0) confirmClicked.Invoke();
    });
  // The cancel and close buttons raise the same event, so the presenter can't tell them apart:
  // both mean no.
  for (auto& button : {cancelButton, closeButton})
    if (button)
      button->onClick.AddListener([this] {
        if (cancelClicked.GetListenerCount() > 0) cancelClicked.Invoke();
      });
}

void DialogPresenter::SetTitle(const std::string& text) {
  if (auto* view = TypedView()) view->SetTitle(text);
}

void DialogPresenter::SetMessage(const std::string& text) {
  if (auto* view = TypedView()) view->SetMessage(text);
}

void DialogPresenter::SetConfirmText(const std::string& text) {
  if (auto* view = TypedView()) view->SetConfirmText(text);
}

void DialogPresenter::CheckNotPending() const {
  if (tcs || onResult)
    throw Engine::Exception(
        "A confirmation dialog task was requested but it's still awaitingthe result of the previous "
        "request.");
}

void DialogPresenter::Confirm(std::function<void(bool)> callback) {
  CheckNotPending();
  // Each request starts from no: a dialog closed by another popup answers no.
  result = false;
  onResult = std::move(callback);
  navigationService->PresentModal(std::static_pointer_cast<IPresenter>(Self()));
}

Engine::Task<bool> DialogPresenter::ConfirmAsync() {
  CheckNotPending();
  result = false;
  tcs.emplace();
  auto task = tcs->Task();
  navigationService->PresentModal(std::static_pointer_cast<IPresenter>(Self()));
  return task;
}

void DialogPresenter::Show() {
  BasePresenter::Show();
  // Drops the listeners of an earlier Show first; otherwise their ids would be overwritten and one
  // click would be handled twice.
  Unsubscribe();
  if (auto* view = TypedView()) {
    confirmId = view->AddConfirmButtonClicked([this] {
      result = true;
      Hide();
    });
    cancelId = view->AddCancelButtonClicked([this] {
      result = false;
      Hide();
    });
  }
}

void DialogPresenter::Unsubscribe() {
  if (auto* view = TypedView()) {
    if (confirmId >= 0) view->RemoveConfirmButtonClicked(confirmId);
    if (cancelId >= 0) view->RemoveCancelButtonClicked(cancelId);
  }
  confirmId = cancelId = -1;
}

void DialogPresenter::Hide() {
  BasePresenter::Hide();
  Unsubscribe();
  // The request is taken out of the members before it is answered, so the receiver may ask again
  // at once without failing CheckNotPending. A moved-from optional still holds a value, hence the
  // explicit reset.
  auto source = std::move(tcs);
  auto callback = std::move(onResult);
  tcs.reset();
  onResult = nullptr;
  if (source) source->TrySetResult(result);
  if (callback) callback(result);
}

}  // namespace VazDashboard

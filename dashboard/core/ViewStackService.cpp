/*
 * Shows one presenter of a stack at a time: a push hides the covered presenter before showing the
 * new one, and a pop hides the top before showing the one beneath. Back-button clicks run the same
 * Pop as code does, and after each change the button is active only with two or more entries.
 */
#include "dashboard/core/ViewStackService.h"

#include "dashboard/core/BaseView.h"
#include "dashboard/core/IView.h"
#include "dashboard/core/IViewStackServiceExtensions.h"
#include "platform/runtime/Errors.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace VazDashboard {

ViewStackService::ViewStackService(Engine::Transform* viewContainer, Engine::Button* backButton,
                                   std::stack<std::shared_ptr<IPresenter>> stack)
    : stack(std::move(stack)), viewContainer(viewContainer), backButton(backButton) {
  if (backButton) backListener = backButton->onClick.AddListener([this] { Pop(); });
}

ViewStackService::~ViewStackService() {
  // The button may outlive the service: it must not call back into a freed one.
  if (backButton && backListener >= 0) backButton->onClick.RemoveListener(backListener);
}

void ViewStackService::ShowBackButton() {
  if (backButton) backButton->gameObject()->SetActive(stack.size() > 1);
}

void ViewStackService::Push(std::shared_ptr<IPresenter> presenter) {
  if (beforeChange) beforeChange();
  if (!stack.empty()) stack.top()->Hide();
  if (IView* view = presenter->View()) view->SetParent(viewContainer);
  presenter->Show();
  stack.push(std::move(presenter));
  ShowBackButton();
}

void ViewStackService::Pop() {
  if (stack.empty()) throw Engine::InvalidOperationException("Tried to pop a view from an empty stack.");
  if (beforeChange) beforeChange();
  // This copy keeps the presenter alive once the stack drops its own reference, so Hide runs on a
  // live object.
  auto top = stack.top();
  stack.pop();
  top->Hide();
  if (!stack.empty()) stack.top()->Show();
  ShowBackButton();
}

void ViewStackService::PopTo(const std::type_info& type) {
  while (!stack.empty()) {
    const auto& top = *stack.top();
    if (typeid(top) == type) break;
    Pop();
  }
}

// Each Pop shows the presenter beneath and runs the before-change action: with A under B, A is
// shown and hidden again before the new one appears.
void IViewStackServiceExtensions::PushAndReset(IViewStackService& service,
                                               std::shared_ptr<IPresenter> presenter) {
  while (service.Count() > 0) service.Pop();
  service.Push(std::move(presenter));
}

}  // namespace VazDashboard

/*
 * Turns page changes into calls on the view stack and keeps the active page and the open modal in
 * step with them. The stack calls back before each change, which hides the modal first; the active
 * page is set once the stack call has returned.
 */
#include "dashboard/core/NavigationService.h"

#include "dashboard/core/BaseView.h"
#include "dashboard/core/IPagePresenter.h"
#include "dashboard/core/ISubPage.h"
#include "dashboard/core/IView.h"
#include "dashboard/core/IViewStackServiceExtensions.h"
#include "dashboard/core/ViewStackService.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace VazDashboard {

NavigationService::NavigationService(IViewStackService* viewStackService, Engine::Transform* modalContainer)
    : viewStackService(viewStackService),
      modalContainer(modalContainer),
      activePageLiveData(
          std::make_shared<Model::Data::MutableLiveData<std::shared_ptr<IPagePresenter>>>(nullptr)) {
  if (viewStackService) viewStackService->SetBeforeChange([this] { HideModal(); });
}

NavigationService::~NavigationService() {
  // The callback holds a bare this, so it must be removed here; the stack therefore has to outlive
  // the service.
  if (viewStackService) viewStackService->SetBeforeChange(nullptr);
}

void NavigationService::HideModal() {
  if (!activeModal) return;
  // Cleared before Hide, so a call that comes back in from Hide finds no active modal.
  auto modal = std::move(activeModal);
  activeModal = nullptr;
  if (modal->IsVisible()) modal->Hide();
}

void NavigationService::SetActivePage(const std::shared_ptr<IPagePresenter>& page) {
  if (!dynamic_cast<ISubPage*>(page.get())) activePageLiveData->SetValue(page);
}

void NavigationService::Push(std::shared_ptr<IPagePresenter> page) {
  viewStackService->Push(page);
  SetActivePage(page);
}

void NavigationService::PushAndReset(std::shared_ptr<IPagePresenter> page) {
  IViewStackServiceExtensions::PushAndReset(*viewStackService, page);
  SetActivePage(page);
}

void NavigationService::Pop() { viewStackService->Pop(); }

void NavigationService::PopTo(const std::type_info& type) { viewStackService->PopTo(type); }

void NavigationService::PresentModal(std::shared_ptr<IPresenter> presenter) {
  if (IView* view = presenter->View()) view->SetParent(modalContainer);
  // Presenting the same modal again skips the hide but still calls Show.
  if (activeModal && activeModal != presenter) activeModal->Hide();
  presenter->Show();
  activeModal = std::move(presenter);
}

}  // namespace VazDashboard

#pragma once
// Pages and popups. The view stack keeps the pages (the top one shown) and shows the back button
// while more than one is stacked; the navigation service changes pages, keeps the active page as a
// live value and presents popups one at a time in the modal container.
#include <memory>
#include <stack>
#include <typeinfo>

#include "dashboard/core/IPagePresenter.h"
#include "dashboard/core/IPresenter.h"
#include "dashboard/core/LiveData.h"
#include "dashboard/core/MutableLiveData.h"
#include "dashboard/core/PageId.h"
#include "dashboard/core/ViewStackService.h"
#include "platform/scene/Object.h"

namespace Engine {
class Transform;
}

namespace VazDashboard {

class INavigationService {
 public:
  virtual ~INavigationService() = default;
  virtual std::shared_ptr<Model::Data::LiveData<std::shared_ptr<IPagePresenter>>> ActivePageLiveData()
      const = 0;
  virtual void Pop() = 0;
  virtual void PopTo(const std::type_info& type) = 0;
  virtual void PresentModal(std::shared_ptr<IPresenter> presenter) = 0;
  virtual void Push(std::shared_ptr<IPagePresenter> page) = 0;
  virtual void PushAndReset(std::shared_ptr<IPagePresenter> page) = 0;
  template <class T>
  void PopTo() {
    PopTo(typeid(T));
  }
};

class NavigationService : public INavigationService {
 public:
  NavigationService(IViewStackService* viewStackService, Engine::Transform* modalContainer);
  NavigationService(const NavigationService&) = delete;
  NavigationService& operator=(const NavigationService&) = delete;
  ~NavigationService() override;

  std::shared_ptr<Model::Data::LiveData<std::shared_ptr<IPagePresenter>>> ActivePageLiveData()
      const override {
    return activePageLiveData;
  }
  // The active page does not change.
  void Pop() override;
  void PopTo(const std::type_info& type) override;
  using INavigationService::PopTo;
  // Hides the previous modal when it is another presenter; a modal closes itself by hiding. A
  // modal belongs to the page it was presented over: a change of page hides it.
  void PresentModal(std::shared_ptr<IPresenter> presenter) override;
  // A page that is not a sub-page becomes the active page.
  void Push(std::shared_ptr<IPagePresenter> page) override;
  void PushAndReset(std::shared_ptr<IPagePresenter> page) override;
  const std::shared_ptr<IPresenter>& ActiveModal() const { return activeModal; }

 private:
  void SetActivePage(const std::shared_ptr<IPagePresenter>& page);
  void HideModal();

  IViewStackService* viewStackService;
  Engine::Transform* modalContainer;
  std::shared_ptr<Model::Data::MutableLiveData<std::shared_ptr<IPagePresenter>>> activePageLiveData;
  std::shared_ptr<IPresenter> activeModal;
};

}  // namespace VazDashboard

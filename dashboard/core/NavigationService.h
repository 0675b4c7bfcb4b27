#pragma once
// Pages and popups. The view stack keeps the pages (the top one shown) and shows the back button
// while more than one is stacked; the navigation service changes pages, keeps the active page as a
// live value and presents popups one at a time in the modal container.
#include <functional>
#include <memory>
#include <stack>
#include <string>
#include <typeinfo>

#include "dashboard/core/IPresenter.h"
#include "dashboard/core/LiveData.h"
#include "dashboard/core/PageId.h"
#include "platform/scene/Object.h"

namespace Engine {
class AudioClip;
class Button;
class Transform;
}  // namespace Engine

namespace VazDashboard {

// A presenter that navigation pushes.
class IPagePresenter : public virtual IPresenter {
 public:
  virtual Presentation::Enums::PageId PageId() const = 0;
};

// Marks a page presenter whose push leaves the active page as it is.
class ISubPage {
 public:
  virtual ~ISubPage() = default;
};

class IViewStackService {
 public:
  virtual ~IViewStackService() = default;
  virtual int Count() const = 0;
  virtual void Push(std::shared_ptr<IPresenter> presenter) = 0;
  virtual void Pop() = 0;
  // Pops until the top presenter's class is exactly `type` (or the stack is empty).
  virtual void PopTo(const std::type_info& type) = 0;
  template <class T>
  void PopTo() {
    PopTo(typeid(T));
  }
  // An action run before every push and pop (the back button's too); a stack may ignore it.
  virtual void SetBeforeChange(std::function<void()> action) { (void)action; }
};

class ViewStackService : public IViewStackService {
 public:
  // Subscribes Pop to the back button's click.
  ViewStackService(Engine::Transform* viewContainer, Engine::Button* backButton,
                   std::stack<std::shared_ptr<IPresenter>> stack = {});
  ViewStackService(const ViewStackService&) = delete;
  ViewStackService& operator=(const ViewStackService&) = delete;
  ~ViewStackService() override;

  int Count() const override { return static_cast<int>(stack.size()); }
  void Push(std::shared_ptr<IPresenter> presenter) override;
  // InvalidOperationException on an empty stack.
  void Pop() override;
  void PopTo(const std::type_info& type) override;
  using IViewStackService::PopTo;
  void SetBeforeChange(std::function<void()> action) override { beforeChange = std::move(action); }

 private:
  void ShowBackButton();

  std::function<void()> beforeChange;
  std::stack<std::shared_ptr<IPresenter>> stack;
  Engine::Transform* viewContainer;
  Engine::Ref<Engine::Button> backButton;
  int backListener = -1;
};

class IViewStackServiceExtensions {
 public:
  // Pops every page (each one below shown in turn), then pushes the presenter.
  static void PushAndReset(IViewStackService& service, std::shared_ptr<IPresenter> presenter);
};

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

// The two callbacks the host app gives the dashboard; empty until set.
class ICallBackActionsWithLauncherService {
 public:
  virtual ~ICallBackActionsWithLauncherService() = default;
};

class CallBackActionsWithLauncherService : public ICallBackActionsWithLauncherService {
 public:
  std::function<void(const std::string&)> ProfileNameClicked;
  // (relative path of a model recording, callback with the clip and whether it is the native one)
  std::function<void(const std::string&, std::function<void(Engine::AudioClip*, bool)>)>
      GetNativeAudioClipFromLauncher;
};

}  // namespace VazDashboard

#pragma once
// The view stack service (with `IViewStackService`).
#include <functional>
#include <memory>
#include <stack>
#include <typeinfo>

#include "dashboard/core/IPresenter.h"
#include "dashboard/core/LiveData.h"
#include "dashboard/core/PageId.h"
#include "platform/scene/Object.h"

namespace Engine {
class Button;
class Transform;
}  // namespace Engine

namespace VazDashboard {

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

}  // namespace VazDashboard

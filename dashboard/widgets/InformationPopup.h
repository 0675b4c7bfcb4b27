#pragma once
// The dashboard's modal popups on one pattern: a presenter whose handlers listen to its view's
// events only while it is shown (subscribed on show, dropped on hide and when the view goes).
// The plain information popups are this with two close buttons that hide the view.
#include <functional>
#include <utility>
#include <vector>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/IView.h"
#include "dashboard/widgets/GraphDot.h"
#include "dashboard/widgets/ViewEvent.h"

namespace Engine {
class Button;
}

namespace VazDashboard {

// A popup starts hidden: the root makes some long before they are presented.
template <class V>
class InformationPopupPresenter : public BasePresenter<V> {
 public:
  explicit InformationPopupPresenter(V* view) : BasePresenter<V>(view) {
    if (view) view->Hide();
  }
  ~InformationPopupPresenter() override { Unbind(); }

  void Show() override {
    BasePresenter<V>::Show();
    if (bound) return;
    bound = true;
    if (auto* view = this->TypedView())
      for (auto& binding : bindings) unbinders.push_back(binding(*view));
  }
  void Hide() override {
    BasePresenter<V>::Hide();
    Unbind();
  }
  void OnViewDestroyed() override {
    BasePresenter<V>::OnViewDestroyed();
    unbinders.clear();
    bound = false;
  }

 protected:
  // Subscribes a handler to one event of the view (its add and remove operations) while shown.
  template <class C, class... A, class H>
  void WhileShown(int (C::*add)(std::function<void(A...)>), void (C::*remove)(int), H handler) {
    bindings.push_back([add, remove, handler = std::function<void(A...)>(std::move(handler))](V& view) {
      C* target = &view;
      const int id = (target->*add)(handler);
      return std::function<void()>([target, remove, id] { (target->*remove)(id); });
    });
  }

 private:
  void Unbind() {
    bound = false;
    auto undo = std::move(unbinders);
    unbinders.clear();
    if (!this->TypedView()) return;
    for (auto& action : undo) action();
  }

  std::vector<std::function<std::function<void()>(V&)>> bindings;
  std::vector<std::function<void()>> unbinders;
  bool bound = false;
};

class IInformationPopupView : public virtual IView {
 public:
  virtual int AddCloseButtonClicked(std::function<void()> handler) = 0;
  virtual void RemoveCloseButtonClicked(int id) = 0;
};

// Editor-set: the two close buttons; the texts and pictures are the view's own.
class InformationPopupView : public BaseView, public virtual IInformationPopupView {
 public:
  Engine::Ref<Engine::Button> closeButton1;
  Engine::Ref<Engine::Button> closeButton2;
  int AddCloseButtonClicked(std::function<void()> handler) override {
    return closeClicked.Add(std::move(handler));
  }
  void RemoveCloseButtonClicked(int id) override { closeClicked.Remove(id); }

 protected:
  void Awake() override;

 private:
  ViewEvent closeClicked;
};

}  // namespace VazDashboard

#pragma once
// The presenter side of a screen element: a plain object that owns one view, decides what it
// shows and is what the rest of the dashboard talks to. Concrete presenters override Show and
// Hide to subscribe to and unsubscribe from their view's events and live values, calling the base
// first, and OnViewDestroyed to drop what they hold when the view's object goes.
#include "dashboard/core/BaseView.h"
#include "dashboard/core/IPresenter.h"
#include "dashboard/core/IPresenterOf.h"
#include "dashboard/core/IView.h"
#include "platform/scene/Object.h"

namespace VazDashboard {

template <class V>
class BasePresenter : public IPresenterOf<V> {
 public:
  // Registers OnViewDestroyed (dispatched virtually) as the view's on-destroyed listener.
  explicit BasePresenter(V* view) : view_(view), handle_(dynamic_cast<Engine::Object*>(view)) {
    if (view_) view_->SetOnDestroyedListener([this] { OnViewDestroyed(); });
  }
  ~BasePresenter() override {
    // The view may outlive its presenter: it must not call back into a freed one.
    if (handle_) view_->SetOnDestroyedListener(nullptr);
  }
  BasePresenter(const BasePresenter&) = delete;
  BasePresenter& operator=(const BasePresenter&) = delete;

  // The view while its object exists, else null.
  V* TypedView() const override { return handle_ ? view_ : nullptr; }
  IView* View() const override { return TypedView(); }
  bool IsVisible() const override { return isVisible_; }

  void Show() override {
    if (handle_) view_->Show();
    isVisible_ = true;
  }
  void Hide() override {
    if (handle_) view_->Hide();
    isVisible_ = false;
  }
  void Destroy() override {
    if (handle_) view_->Destroy();
  }
  void OnViewDestroyed() override {}

 private:
  V* view_;
  Engine::Ref<Engine::Object> handle_;
  bool isVisible_ = false;
};

}  // namespace VazDashboard

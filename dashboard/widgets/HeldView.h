#pragma once
// A pointer to a view that reads null once the view's object is destroyed, for presenters that
// hold on to views they do not own.
#include "dashboard/core/BasePresenter.h"
#include "platform/input/UIEvent.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"

namespace VazDashboard {

// A view interface pointer that reads null once the view's object is destroyed.
template <class V>
class HeldView {
 public:
  HeldView(V* view = nullptr) : view(view), handle(dynamic_cast<Engine::Object*>(view)) {}
  V* Get() const { return handle ? view : nullptr; }

 private:
  V* view;
  Engine::Ref<Engine::Object> handle;
};

}  // namespace VazDashboard

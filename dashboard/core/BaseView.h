#pragma once
// The view side of a screen element: a behaviour on an object of the dashboard's templates that
// knows its widgets and raises events. Each view class declares its own view interface, which
// extends IView virtually, and takes these implementations from BaseView:
//
//   class IHomeView : public virtual IView { ... };
//   class HomeView : public BaseView, public IHomeView { ... };
#include <functional>
#include <string>

#include "dashboard/core/IView.h"
#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"

namespace Engine {
class Transform;
}

namespace VazDashboard {

class PresenterTypeAttribute;

class BaseView : public Engine::MonoBehaviour, public virtual IView {
 public:
  // The rect transform's rectangle; the zero rectangle without one.
  Engine::Rect Rect() const override;
  Engine::Vector3 Position() const override;
  void Show() override;
  void Hide() override;
  // Nothing when the object is already gone.
  void Destroy() override;
  // The first canvas group on the object or below it.
  void SetAlpha(float alpha) override;
  // Without keeping the world position; drawn above its new siblings.
  void SetParent(Engine::Transform* parent) override;
  void SetAnchor(Engine::Vector2 anchor) override;
  void SetAnchorX(float x) override;
  void SetAnchorY(float y) override;
  void SetLocalPositionY(float y) override;
  void SetOnDestroyedListener(std::function<void()> action) override;
  void SetName(const std::string& name) override;

  // The presenter class of the view's class; none unless the class names one.
  virtual const PresenterTypeAttribute* PresenterAttribute() const { return nullptr; }

  // The contract the view's template is registered under.
  const std::string& Contract() const { return contract; }
  void SetContract(std::string value) { contract = std::move(value); }

 protected:
  void OnDestroy() override;

 private:
  std::string contract;
  std::function<void()> onDestroyed;
};

}  // namespace VazDashboard

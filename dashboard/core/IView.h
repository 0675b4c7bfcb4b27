#pragma once
// What every dashboard view offers its presenter: placing, showing, hiding and destroying it.
#include <functional>
#include <string>

#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"

namespace Engine {
class Transform;
}

namespace VazDashboard {

class IView {
 public:
  virtual ~IView() = default;
  virtual Engine::Rect Rect() const = 0;
  virtual Engine::Vector3 Position() const = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;
  virtual void SetParent(Engine::Transform* parent) = 0;
  virtual void SetAnchor(Engine::Vector2 anchor) = 0;
  virtual void SetAnchorX(float x) = 0;
  virtual void SetAnchorY(float y) = 0;
  virtual void SetLocalPositionY(float y) = 0;
  virtual void SetAlpha(float alpha) = 0;
  // The one action run when the view's object is destroyed.
  virtual void SetOnDestroyedListener(std::function<void()> action) = 0;
  virtual void SetName(const std::string& name) = 0;
};

}  // namespace VazDashboard

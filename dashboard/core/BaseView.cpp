/*
 * Implements the view operations by forwarding to the game object and transform the behaviour sits
 * on. Anchor and alpha setters do nothing when the component they need is absent. Destroy only
 * asks the engine to remove the object; the listener is called from OnDestroy, so it also hears of
 * an end that did not come through Destroy.
 */
#include "dashboard/core/BaseView.h"
#include "dashboard/core/IView.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace VazDashboard {

Engine::Rect BaseView::Rect() const {
  auto* rt = gameObject()->GetComponent<Engine::RectTransform>();
  return rt ? rt->rect() : Engine::Rect();
}

Engine::Vector3 BaseView::Position() const { return transform()->position(); }

void BaseView::Show() { gameObject()->SetActive(true); }

void BaseView::Hide() { gameObject()->SetActive(false); }

void BaseView::Destroy() {
  if (IsAlive() && gameObject() && gameObject()->IsAlive()) Engine::Destroy(gameObject());
}

void BaseView::SetAlpha(float alpha) {
  if (auto* group = gameObject()->GetComponentInChildren<Engine::CanvasGroup>(true)) group->alpha = alpha;
}

void BaseView::SetParent(Engine::Transform* parent) {
  transform()->SetParent(parent, false);
  // Must follow SetParent, since the sibling order meant here is the one under the new parent.
  transform()->SetAsLastSibling();
}

void BaseView::SetAnchor(Engine::Vector2 anchor) {
  if (auto* rt = gameObject()->GetComponent<Engine::RectTransform>()) {
    rt->SetAnchorMin(anchor);
    rt->SetAnchorMax(anchor);
  }
}

void BaseView::SetAnchorX(float x) {
  if (auto* rt = gameObject()->GetComponent<Engine::RectTransform>()) {
    rt->SetAnchorMin({x, rt->anchorMin().y});
    rt->SetAnchorMax({x, rt->anchorMax().y});
  }
}

void BaseView::SetAnchorY(float y) {
  if (auto* rt = gameObject()->GetComponent<Engine::RectTransform>()) {
    rt->SetAnchorMin({rt->anchorMin().x, y});
    rt->SetAnchorMax({rt->anchorMax().x, y});
  }
}

void BaseView::SetLocalPositionY(float y) {
  auto p = transform()->localPosition();
  transform()->SetLocalPosition({p.x, y, p.z});
}

// Replaces the earlier listener; an empty function clears it.
void BaseView::SetOnDestroyedListener(std::function<void()> action) { onDestroyed = std::move(action); }

void BaseView::SetName(const std::string& name) { gameObject()->SetName(name); }

void BaseView::OnDestroy() {
  // The listener runs from a local, so it may set a new listener without destroying the function
  // being executed.
  if (auto action = std::move(onDestroyed)) action();
}

}  // namespace VazDashboard

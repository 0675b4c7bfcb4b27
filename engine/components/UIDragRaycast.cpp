#include "engine/components/UIDragRaycast.h"

#include "engine/debug/Debug.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

void UIDragRaycast::Start() {
  if (auto* found = Engine::GameObject::Find(canvasName)) {
    canvas = found->GetComponent<Engine::Canvas>();
    graphicRaycaster = found->GetComponent<Engine::GraphicRaycaster>();
  }
  if (auto* rect = dynamic_cast<Engine::RectTransform*>(transform())) {
    width = rect->sizeDelta().x;
    height = rect->sizeDelta().y;
  }
}

void UIDragRaycast::OnBeginDrag(Engine::PointerEventData&) {
  if (!isDragging) return;
  isBeginDrag = true;
  auto* copy = Engine::GameObject::Create(name());
  auto* rect = copy->AddComponent<Engine::RectTransform>();
  if (auto* parentCanvas = GetComponentInParent<Engine::Canvas>())
    rect->SetParent(parentCanvas->transform(), false);
  rect->SetAsLastSibling();
  rect->SetSizeDelta({width, height});
  copy->AddComponent<Engine::BoxCollider2D>()->size = {width, height};
  copy->AddComponent<Engine::Image>()->SetSprite(sprite);
  copy->AddComponent<Engine::CanvasGroup>()->blocksRaycasts = false;
  dragedItem = copy;
}

void UIDragRaycast::OnDrag(Engine::PointerEventData& e) {
  if (!isDragging || !isBeginDrag || !dragedItem) return;
  Engine::Vector3 world;
  auto* rect = dynamic_cast<Engine::RectTransform*>(transform());
  if (Engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, e.position, e.pressEventCamera(),
                                                                       world))
    dragedItem->transform()->SetPosition(world);
}

void UIDragRaycast::OnEndDrag(Engine::PointerEventData& e) {
  if (!isDragging || !isBeginDrag) return;
  if (dragedItem)
    if (auto* collider = dragedItem->GetComponent<Engine::BoxCollider2D>()) collider->SetEnabled(false);
  raycastResults.clear();
  if (graphicRaycaster) graphicRaycaster->Raycast(e, raycastResults);
  if (RayActionFinish) RayActionFinish(raycastResults, this);
  isBeginDrag = false;
}

void UIDragRaycast::CheckResult(bool isBool) {
  if (!dragedItem) return;
  if (isBool) {
    Engine::Destroy(dragedItem.Get());
    isBeginDrag = true;
    return;
  }
  Engine::Vector3 at = dragedItem->transform()->localPosition();
  float time = Engine::Vector2::Distance({at.x, at.y}, initPosition) / 4000.0f;
  Debug::Log("############# time : " + Debug::TextOf(time));
  Engine::Ref<UIDragRaycast> self = this;
  Engine::Ref<Engine::GameObject> copy = dragedItem;
  Engine::TweenLocalMove(dragedItem->transform(), {initPosition.x, initPosition.y, 0}, time)
      .SetEase(Engine::Ease::OutSine)
      .OnComplete([self, copy] {
        if (copy) Engine::Destroy(copy.Get());
        if (self) self->isBeginDrag = true;
      });
}

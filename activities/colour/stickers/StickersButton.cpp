/*
 * Turns a drag on a list button into a new sticker that follows the finger. OnBeginDrag makes the
 * sticker, OnDrag moves it, and letting go passes it to CheckSticker, which decides where it ends
 * up. The `sticker` field holds the pull in progress and is empty between pulls. Drag events also
 * go to the scroll view, and each event restarts the manager's idle timer.
 */
#include "activities/colour/stickers/StickersButton.h"

#include "activities/colour/stickers/StickersGameManager.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Stickers {

void StickersButton::Awake() {
  if (!scrollRect) scrollRect = GetComponentInParent<Engine::ScrollRect>();
}

void StickersButton::OnBeginDrag(Engine::PointerEventData& e) {
  if (!gameManager || !stickerObj) return;
  // While the block is up, neither a pull nor a scroll begins.
  if (gameManager->Block() && gameManager->Block()->activeSelf()) return;
  gameManager->FirstTouched();
  gameManager->ResetTimer();
  if (scrollRect) scrollRect->OnBeginDrag(e);
  auto* object = stickerObj->Instantiate(tempTransform.Get());
  auto* made = object->GetComponent<StickersSticker>();
  if (!made) return;
  if (auto* image = object->GetComponent<Engine::Image>()) image->SetSprite(stickerSprite);
  // The two parents are static and shared by all stickers, so each pull sets them again.
  made->gameManager = gameManager;
  *StickersSticker::imageParant = gameManager->BackgroundParent();
  *StickersSticker::tempParant = tempTransform;
  made->wordText = keyword;
  made->wordClip = keywordAudio;
  // Without a picture the sticker is 100 by 100; the collider takes the same size as the picture.
  Engine::Vector2 size{100, 100};
  if (stickerSprite) size = {stickerSprite->rect().width, stickerSprite->rect().height};
  if (auto* rect = dynamic_cast<Engine::RectTransform*>(object->transform())) rect->SetSizeDelta(size);
  if (auto* box = object->GetComponent<Engine::BoxCollider>()) box->size = {size.x, size.y, 1};
  object->transform()->SetLocalPosition({0, 0, 0});
  made->PlayAnimation("StickerSize");
  made->PlaySound();
  sticker = made;
}

void StickersButton::OnDrag(Engine::PointerEventData& e) {
  if (!gameManager) return;
  gameManager->ResetTimer();
  if (scrollRect) scrollRect->OnDrag(e);
  if (!sticker || !tempTransform) return;
  Engine::Vector3 world;
  if (Engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(tempTransform.Get(), e.position,
                                                                       e.pressEventCamera(), world))
    sticker->transform()->SetPosition(world);
  // The z value is put back to 0 so the sticker stays in the plane of its layer.
  auto local = sticker->transform()->localPosition();
  sticker->transform()->SetLocalPosition({local.x, local.y, 0});
}

void StickersButton::OnEndDrag(Engine::PointerEventData& e) {
  if (gameManager) gameManager->ResetTimer();
  if (scrollRect) scrollRect->OnEndDrag(e);
}

void StickersButton::OnPointerUp(Engine::PointerEventData&) { ClickUp(); }

void StickersButton::ClickUp() {
  if (gameManager) gameManager->ResetTimer();
  // Only the sticker of this pull: one dropped before is on the board already.
  if (!sticker) return;
  // Cleared before the check, so a second release cannot check the same sticker again.
  auto* made = sticker.Get();
  sticker = nullptr;
  if (!made->removing()) made->CheckSticker(true);
}

}  // namespace Stickers

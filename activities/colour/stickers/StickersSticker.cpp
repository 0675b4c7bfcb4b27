/*
 * Handles one word sticker from press to drop. A press fixes its size, moves it to the drag layer
 * and says its word. A drop over the list removes it; other drops go through CheckSticker, which
 * puts it on the board, holds it within the edges and anchors it in proportion to the board. The
 * pos field tells a sticker that was never placed from one that was, and the manager's block
 * object stops presses and drops while it is shown.
 */
#include "activities/colour/stickers/StickersSticker.h"

#include <algorithm>
#include <cmath>

#include "activities/colour/stickers/StickersGameManager.h"
#include "engine/extensions/EngineExtension.h"
#include "platform/anim/Animation.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "records/collection/CommonDataCollectionManager.h"

namespace Stickers {

void StickersSticker::Awake() { pos = kNeverPlaced; }

// Without a manager this is false, so callers test gameManager as well.
bool StickersSticker::Blocked() const {
  return gameManager && gameManager->Block() && gameManager->Block()->activeSelf();
}

void StickersSticker::MouseDown() {
  if (Blocked() || !gameManager) return;
  gameManager->ResetTimer();
  // Back to a fixed size about its centre, so that the drag layer's size does not stretch it.
  if (auto* rect = dynamic_cast<Engine::RectTransform*>(transform())) {
    // Size and position are read before the anchors change, since moving the anchors alters both.
    // With the anchors together, the size delta is the size itself.
    auto size = rect->rect();
    auto world = rect->position();
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetSizeDelta({size.width, size.height});
    rect->SetPosition(world);
  }
  if (*tempParant) transform()->SetParent(tempParant->Get(), true);
  PlaySound();
  PlayAnimation("StickerSize");
}

void StickersSticker::MouseUp(Engine::GameObject* hit) {
  if (Blocked() || !gameManager) return;
  if (hit && hit->name() == "ItemScroll") {
    gameManager->StickerDataCollection("", nullptr, {wordText});
    RemoveSticker(false);
    gameManager->PlaySound(3);
    return;
  }
  gameManager->ResetTimer();
  CheckSticker(false);
}

// Settles a drop. Reparenting comes before the position is read, so that local is measured on the
// board: at a width of 800, x = 400 is inside and 401 outside. An outside drop destroys a new
// sticker before it is counted, but a placed one is clamped, so (480, 200) on 800 x 320 becomes
// (400, 160).
void StickersSticker::CheckSticker(bool report) {
  StopAnimation();
  transform()->SetLocalScale({1, 1, 1});
  if (*ParentWidth == 0 || *ParentHeight == 0) SetSize();
  auto* board = imageParant->Get();
  if (board && transform()->parent() != board) transform()->SetParent(board, true);
  auto local = transform()->localPosition();
  float W = *ParentWidth, H = *ParentHeight;
  bool outside = std::fabs(local.x) > W / 2 || std::fabs(local.y) > H / 2;
  if (outside) {
    if (pos == kNeverPlaced) {
      Engine::Destroy(gameObject());
      return;
    }
    if (std::fabs(local.x) > W / 2) local.x = std::copysign(W / 2, local.x);
    if (std::fabs(local.y) > H / 2) local.y = std::copysign(H / 2, local.y);
    transform()->SetLocalPosition(local);
  } else {
    if (pos == kNeverPlaced && gameManager) gameManager->Finish();
    if (gameManager) gameManager->PlaySound(0);
    // A clamped move does not come here, so pos keeps the last spot dropped inside the edges.
    pos = local;
  }
  SetAnchors();
  StickerCount(1);
  if (report && gameManager) gameManager->StickerDataCollection(wordText, this, {});
}

void StickersSticker::SetSize() {
  auto* board = imageParant->Get();
  if (!board) return;
  *ParentWidth = board->rect().width;
  *ParentHeight = board->rect().height;
}

// A 120 x 100 sticker at (200, -50) on an 800 x 320 board gets anchors from (0.675, 0.1875) to
// (0.825, 0.5). With zero offsets it then scales with the board.
void StickersSticker::SetAnchors() {
  auto* rect = dynamic_cast<Engine::RectTransform*>(transform());
  float W = *ParentWidth, H = *ParentHeight;
  if (!rect || W <= 0 || H <= 0) return;
  auto local = rect->localPosition();
  auto size = rect->rect();
  Engine::Vector2 centre{(local.x + W / 2) / W, (local.y + H / 2) / H};
  Engine::Vector2 half{size.width / W / 2, size.height / H / 2};
  rect->SetAnchorMin(centre - half);
  rect->SetAnchorMax(centre + half);
  rect->SetOffsetMin({0, 0});
  rect->SetOffsetMax({0, 0});
}

void StickersSticker::StickerCount(int n) const {
  if (gameManager) gameManager->stickerCount = std::max(0, gameManager->stickerCount + n);
}

// The object outlives this call by 0.25 s to show its clip, so removing_ marks it at once and its
// collider goes before it does.
void StickersSticker::RemoveSticker(bool withTrash) {
  removing_ = true;
  PlayAnimation("StickerRemove");
  if (withTrash && gameManager && gameManager->trash)
    if (auto* animation = gameManager->trash->GetComponent<Engine::Animation>())
      animation->Play("TrashAnimationOff");
  if (auto* collider = GetComponent<Engine::BoxCollider>()) Engine::Destroy(collider);
  StartRoutine(DestroyLater());
}

Engine::Routine StickersSticker::DestroyLater() {
  co_await Engine::WaitForSeconds(0.25f);
  Engine::Destroy(gameObject());
}

void StickersSticker::PlaySound() const {
  CommonDataCollectionManager::AudioPlayed(wordText);
  if (!wordClip.empty()) EngineExtension::PlayOneShotSound(wordClip, StickersGameManager::kSoundFolder, 0);
}

void StickersSticker::PlayAnimation(const std::string& clip) {
  if (auto* animation = GetComponent<Engine::Animation>()) animation->Play(clip);
}

void StickersSticker::StopAnimation() {
  if (auto* animation = GetComponent<Engine::Animation>()) animation->Stop();
}

}  // namespace Stickers

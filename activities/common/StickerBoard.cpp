/*
 * Lets a child pull word stickers from buttons onto a board, move them there and take them off
 * again. A drag begun on a button instantiates a sticker in the drag layer and moves it with the
 * pointer; the release passes it to CheckSticker, which settles it on the board or destroys it. A
 * press on a sticker itself comes through its DragPiece, whose callbacks lead to MouseDown,
 * MouseDrag and MouseUp, and from there to the same CheckSticker or to removal. The board and the
 * drag layer are shared by the stickers and set at each pull, so a pull has to come before those
 * steps.
 */
#include "activities/common/StickerBoard.h"

#include <algorithm>
#include <cmath>

#include "activities/common/DragPiece.h"
#include "activities/common/SceneKit.h"
#include "engine/extensions/EngineExtension.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/JsonUtility.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "records/collection/CommonDataCollectionManager.h"

namespace Activities {

// ---- sticker ----

void BoardSticker::Awake() { pos = kNeverPlaced; }

void BoardSticker::MouseDown() {
  if (!gameManager || gameManager->Blocked()) return;
  gameManager->ResetTimer();
  // Back to a fixed size about its centre, so that the drag layer's size does not stretch it.
  if (auto* rect = dynamic_cast<Engine::RectTransform*>(transform())) {
    // Size and place are read before the anchors move and written back after. With both anchors on
    // one point the size delta is the size itself, so a 100 x 80 sticker stays 100 x 80.
    auto size = rect->rect();
    auto world = rect->position();
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetSizeDelta({size.width, size.height});
    rect->SetPosition(world);
  }
  // Keeps the world position. While held, the sticker is not a child of the board, so OnBoard and
  // Sweep do not see it.
  if (*tempParant) transform()->SetParent(tempParant->Get(), true);
  PlaySound();
  PlayAnimation("StickerSize");
}

void BoardSticker::MouseDrag() {
  if (!gameManager || gameManager->Blocked()) return;
  gameManager->ResetTimer();
}

void BoardSticker::MouseUp(Engine::GameObject* hit) {
  if (!gameManager || gameManager->Blocked()) return;
  if (hit && hit->name() == "ItemScroll") {
    // An empty attached word and no sticker make this a report of a detached word alone.
    gameManager->StickerDataCollection("", nullptr, {wordText});
    RemoveSticker(false);
    gameManager->PlaySound(3);
    return;
  }
  gameManager->ResetTimer();
  // A sticker that was only moved is not reported as attached; ClickUp passes true for a newly
  // pulled one.
  CheckSticker(false);
}

void BoardSticker::CheckSticker(bool report) {
  StopAnimation();
  transform()->SetLocalScale({dropScale, dropScale, dropScale});
  if (*ParentWidth == 0 || *ParentHeight == 0) SetSize();
  auto* board = imageParant->Get();
  // Comes before the position is read, because the limits below are in the board's own
  // coordinates.
  if (board && transform()->parent() != board) transform()->SetParent(board, true);
  auto local = transform()->localPosition();
  float W = *ParentWidth, H = *ParentHeight;
  // Tests the sticker's position, not its edges: on a board 800 wide, x = 390 is inside although
  // part of the picture may hang over, and x = 410 is outside.
  bool outside = std::fabs(local.x) > W / 2 || std::fabs(local.y) > H / 2;
  if (outside) {
    // A sticker that has never landed inside is dropped for good, with no count, sound or report.
    // One that has landed before is brought back to the nearest edge instead.
    if (pos == kNeverPlaced) {
      Engine::Destroy(gameObject());
      return;
    }
    // Copies the side's sign onto the limit: with W = 800, x = -450 becomes -400.
    if (std::fabs(local.x) > W / 2) local.x = std::copysign(W / 2, local.x);
    if (std::fabs(local.y) > H / 2) local.y = std::copysign(H / 2, local.y);
    transform()->SetLocalPosition(local);
  } else {
    // Reads `pos` before it is overwritten below, so Finish is called only at a sticker's first
    // landing.
    if (pos == kNeverPlaced && gameManager) gameManager->Finish();
    if (gameManager) gameManager->PlaySound(0);
    pos = local;
  }
  // Runs after the clamping, since it derives the anchors from the final position.
  SetAnchors();
  StickerCount(1);
  if (report && gameManager) gameManager->StickerDataCollection(wordText, this, {});
}

void BoardSticker::SetSize() {
  auto* board = imageParant->Get();
  if (!board) return;
  *ParentWidth = board->rect().width;
  *ParentHeight = board->rect().height;
}

void BoardSticker::SetAnchors() {
  auto* rect = dynamic_cast<Engine::RectTransform*>(transform());
  float W = *ParentWidth, H = *ParentHeight;
  // Also guards the divisions below against a board that has not been measured.
  if (!rect || W <= 0 || H <= 0) return;
  auto local = rect->localPosition();
  auto size = rect->rect();
  // Turns the position into fractions of the board, taking the board's pivot as its middle. With W
  // = 800, x = 200 and a width of 100, the centre is 0.75 and the half 0.0625, so the anchors run
  // from 0.6875 to 0.8125.
  Engine::Vector2 centre{(local.x + W / 2) / W, (local.y + H / 2) / H};
  Engine::Vector2 half{size.width / W / 2, size.height / H / 2};
  rect->SetAnchorMin(centre - half);
  rect->SetAnchorMax(centre + half);
  // Zero offsets make the sticker fill its anchors exactly, so it moves and grows with the board.
  rect->SetOffsetMin({0, 0});
  rect->SetOffsetMax({0, 0});
}

void BoardSticker::StickerCount(int n) const {
  if (gameManager) gameManager->SetStickerCount(std::max(0, gameManager->StickerCount() + n));
}

void BoardSticker::RemoveSticker(bool withTrash) {
  // Set first: from here OnBoard leaves the sticker out and ClickUp no longer places it, though
  // the object lives on for the animation.
  removing_ = true;
  PlayAnimation("StickerRemove");
  if (withTrash && gameManager && gameManager->Trash())
    if (auto* animation = gameManager->Trash()->GetComponent<Engine::Animation>())
      animation->Play("TrashAnimationOff");
  if (auto* collider = GetComponent<Engine::BoxCollider>()) Engine::Destroy(collider);
  StartRoutine(DestroyLater());
}

Engine::Routine BoardSticker::DestroyLater() {
  // As long as the "StickerRemove" clip made in MakeSticker; change the two together.
  co_await Engine::WaitForSeconds(0.25f);
  Engine::Destroy(gameObject());
}

void BoardSticker::PlaySound() const {
  // The word is reported even when there is no clip to play.
  CommonDataCollectionManager::AudioPlayed(wordText);
  if (!wordClip.empty()) EngineExtension::PlayOneShotSound(wordClip, soundFolder, 0);
}

void BoardSticker::PlayAnimation(const std::string& clip) {
  if (auto* animation = GetComponent<Engine::Animation>()) animation->Play(clip);
}

void BoardSticker::StopAnimation() {
  if (auto* animation = GetComponent<Engine::Animation>()) animation->Stop();
}

// ---- button ----

void BoardStickerButton::Awake() {
  if (forwardToScroll && !scrollRect) scrollRect = GetComponentInParent<Engine::ScrollRect>();
}

void BoardStickerButton::OnBeginDrag(Engine::PointerEventData& e) {
  if (!gameManager || !stickerObj || gameManager->Blocked()) return;
  gameManager->FirstTouched();
  gameManager->ResetTimer();
  // The same drag can scroll the list and pull a sticker, so begin, drag and end are all passed
  // on.
  if (forwardToScroll && scrollRect) scrollRect->OnBeginDrag(e);
  auto* object = stickerObj->Instantiate(tempTransform.Get());
  auto* made = object->GetComponent<BoardSticker>();
  if (!made) return;
  Engine::Vector2 size{100, 100};
  auto* image = object->GetComponent<Engine::Image>();
  // The sticker takes its sprite's own size, or 100 x 100 without a sprite; the other looks use a
  // square of `pictureSize`.
  if (look == Look::StickerSprite) {
    if (image) image->SetSprite(stickerSprite);
    if (stickerSprite) size = {stickerSprite->rect().width, stickerSprite->rect().height};
  } else {
    size = {pictureSize, pictureSize};
    if (auto* own = GetComponent<Engine::Image>(); own && image) image->material = own->material;
    auto childImage = [](Engine::Transform* t) -> Engine::Image* {
      // Only the first child counts as the outline, which is where MakeSticker puts it.
      return t && t->childCount() > 0 ? t->GetChild(0)->GetComponent<Engine::Image>() : nullptr;
    };
    if (auto* outline = childImage(object->transform())) {
      if (auto* mine = childImage(transform())) outline->SetSprite(mine->sprite());
      outline->rectTransform()->SetSizeDelta(size);
    }
  }
  made->gameManager = gameManager;
  made->soundFolder = soundFolder;
  made->dropScale = dropScale;
  *BoardSticker::imageParant = gameManager->BackgroundParent();
  *BoardSticker::tempParant = tempTransform;
  made->wordText = keyword;
  made->wordClip = keywordAudio;
  if (auto* rect = dynamic_cast<Engine::RectTransform*>(object->transform())) rect->SetSizeDelta(size);
  // The touch box follows the size chosen above, so the sticker can be picked up over its whole
  // picture.
  if (auto* box = object->GetComponent<Engine::BoxCollider>()) box->size = {size.x, size.y, 1};
  object->transform()->SetLocalPosition({0, 0, 0});
  made->PlayAnimation("StickerSize");
  made->PlaySound();
  // Stored last, once the sticker is fully set up; OnDrag and ClickUp act only on what is stored
  // here.
  sticker = made;
}

void BoardStickerButton::OnDrag(Engine::PointerEventData& e) {
  if (!gameManager) return;
  gameManager->ResetTimer();
  if (forwardToScroll && scrollRect) scrollRect->OnDrag(e);
  if (!sticker || !tempTransform) return;
  Engine::Vector3 world;
  // When the pointer cannot be mapped onto the layer, the sticker keeps its last place.
  if (Engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(tempTransform.Get(), e.position,
                                                                       e.pressEventCamera(), world))
    sticker->transform()->SetPosition(world);
  auto local = sticker->transform()->localPosition();
  // Flattens the depth so that the sticker stays in the drag layer's plane.
  sticker->transform()->SetLocalPosition({local.x, local.y, 0});
}

// Ends the scrolling only; the sticker is placed by the pointer's release through ClickUp.
void BoardStickerButton::OnEndDrag(Engine::PointerEventData& e) {
  if (gameManager) gameManager->ResetTimer();
  if (forwardToScroll && scrollRect) scrollRect->OnEndDrag(e);
}

void BoardStickerButton::OnPointerUp(Engine::PointerEventData&) { ClickUp(); }

void BoardStickerButton::ClickUp() {
  if (gameManager) gameManager->ResetTimer();
  // Only the sticker of this pull: one dropped before is on the board already.
  if (!sticker) return;
  auto* made = sticker.Get();
  // Cleared before the check, which may destroy the sticker, so a second release finds nothing to
  // place.
  sticker = nullptr;
  if (!made->removing()) made->CheckSticker(true);
}

// ---- board ----

namespace StickerBoard {

Engine::GameObject* MakeSticker(Engine::Transform* parent, Engine::Vector2 size, bool withOutline) {
  auto* image = SceneKit::Image("Sticker", parent, {}, size);
  auto* animation = image->gameObject()->AddComponent<Engine::Animation>();
  animation->playAutomatically = false;
  for (auto [name, length] : {std::pair{"StickerSize", 0.3f}, std::pair{"StickerRemove", 0.25f}})
    animation->AddClip(Engine::AnimationClip::Create(name, length), name);
  if (withOutline) SceneKit::Image("Outline", image->transform(), {}, size)->raycastTarget = false;
  image->gameObject()->AddComponent<Engine::BoxCollider>();
  auto* sticker = image->gameObject()->AddComponent<BoardSticker>();
  auto* piece = image->gameObject()->AddComponent<DragPiece>();
  piece->settings.returnHomeOnTap = false;
  // MouseUp tests for the same name, so the two have to change together.
  piece->dropTest = [](Engine::GameObject* hit) { return hit && hit->name() == "ItemScroll"; };
  // The callbacks hold a reference they can test, and do nothing once the sticker is gone.
  Engine::Ref<BoardSticker> self = sticker;
  piece->mayPress = [self](const DragPiece&) {
    return self && self->gameManager && !self->gameManager->Blocked();
  };
  piece->onPress = [self](DragPiece& p) {
    if (!self) return;
    self->MouseDown();
    // Read at the press and not when the sticker is built, because the layer is set only by a
    // pull.
    p.settings.dragParent = BoardSticker::tempParant->Get();
  };
  piece->onFollow = [self](DragPiece&) {
    if (self) self->MouseDrag();
  };
  piece->onTap = [self](DragPiece&) {
    // A tap has no target, so MouseUp goes on to CheckSticker, which puts the sticker back on the
    // board.
    if (self) self->MouseUp(nullptr);
  };
  piece->onDrop = [self](DragPiece&, Engine::GameObject* target, const auto&) {
    if (self) self->MouseUp(target);
  };
  return image->gameObject();
}

StickerRecord MakeRecord(const std::string& attached, const BoardSticker* sticker,
                         const std::vector<std::string>& detached) {
  StickerRecord::XYData xy;
  if (sticker) {
    auto local = sticker->transform()->localPosition();
    // The cast drops the fraction toward zero: 12.9 becomes 12 and -12.9 becomes -12. Without a
    // sticker the coordinates keep their defaults.
    xy.x = static_cast<int>(local.x);
    xy.y = static_cast<int>(local.y);
  }
  StickerRecord record;
  record.coordinate = Engine::JsonUtility::ToJson(xy);
  record.stickerAttached = attached;
  record.stickerDetached = detached;
  return record;
}

std::vector<BoardSticker*> OnBoard(Engine::Transform* board) {
  // A separate list, so callers can remove stickers while walking it.
  std::vector<BoardSticker*> list;
  if (!board) return list;
  for (int i = 0; i < board->childCount(); ++i)
    if (auto* s = board->GetChild(i)->GetComponent<BoardSticker>(); s && !s->removing()) list.push_back(s);
  return list;
}

void KeepBoard(Engine::Transform* board, Engine::GameObject* trash, int stickerCount) {
  // Takes away at most one child per call, the first, so it needs a call after each sticker added
  // to hold the limit.
  if (board && board->childCount() > kMaxStickers) Engine::Destroy(board->GetChild(0)->gameObject());
  if (!trash) return;
  if (stickerCount > 0) {
    trash->SetActive(true);
  } else if (trash->activeSelf()) {
    if (auto* animation = trash->GetComponent<Engine::Animation>()) {
      animation->Stop("TrashAnimationOff");
      animation->Stop("TrashAnimationOn");
    }
    trash->SetActive(false);
  }
}

Engine::Routine Sweep(StickerBoardHost* host) {
  auto* board = host->BackgroundParent();
  std::vector<std::string> words;
  // Collected before the sweep, because the stickers are gone by the time of the report.
  for (auto* s : OnBoard(board)) words.push_back(s->wordText);
  // A vertical line crosses the board from x = -600 to 600 in one second; the record comes when
  // the second is over or the board holds no sticker any more (a removed one goes 0.25 s later).
  auto anyLeft = [board] {
    for (int i = 0; board && i < board->childCount(); ++i)
      if (board->GetChild(i)->GetComponent<BoardSticker>()) return true;
    return false;
  };
  for (float t = 0; t < 1 && anyLeft(); t += Engine::Time::deltaTime()) {
    for (auto* s : OnBoard(board))
      if (s->transform()->localPosition().x < t * 1200 - 600) s->RemoveSticker(false);
    // The host and the board are used again after each pause, so both have to outlive the sweep.
    co_await Engine::NextFrame();
  }
  host->StickerDataCollection("", nullptr, words);
}

}  // namespace StickerBoard

}  // namespace Activities

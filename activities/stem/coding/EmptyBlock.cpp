/*
 * Turns palette pictures into steps of a program and animates them while they are dragged and run.
 * A drop reaches the handler given to SetImage or SetItemImage together with the picture shown,
 * and the slot derives its direction from that picture's name. Refused drops go through
 * FlyCopyHome, which works on a throwaway copy, so the real piece can return at once. PlayStart,
 * EmptyAnimation and Stop drive a slot's highlight during a run.
 */
#include "activities/stem/coding/EmptyBlock.h"

#include <string>

#include "platform/anim/Tween.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Coding {

// "coding_block_right" gives right; a missing picture, another prefix or an unknown ending gives
// none. A name shorter than the prefix simply fails the comparison.
fennixDirection DirectionOfPicture(const std::shared_ptr<Engine::Sprite>& picture) {
  static constexpr std::string_view prefix = "coding_block_";
  if (!picture) return fennixDirection::none;
  std::string_view name = picture->name();
  if (name.substr(0, prefix.size()) != prefix) return fennixDirection::none;
  return Engine::EnumParse<fennixDirection>(name.substr(prefix.size())).value_or(fennixDirection::none);
}

namespace {

// The drop of `piece` goes to `onDrop` with the picture it shows.
void PassDrops(Activities::DragPiece* piece, Engine::Ref<Engine::Image> image, const BlockDrop& onDrop) {
  // The sprite is read when the drop happens, so a picture changed after wiring is the one passed
  // on.
  piece->onDrop = [image, onDrop](Activities::DragPiece& p, Engine::GameObject* target, const auto&) {
    if (onDrop) onDrop(p, target, image ? image->sprite() : nullptr);
  };
}

}  // namespace

void FlyCopyHome(Engine::Image* image, Engine::Vector3 to) {
  if (!image) return;
  auto* canvas = image->GetComponentInParent<Engine::Canvas>();
  auto* copy = Engine::GameObject::Create(image->gameObject()->name() + "_fly");
  auto* rect = copy->AddComponent<Engine::RectTransform>();
  // Under the canvas and as its last child, the copy is drawn over its siblings there.
  rect->SetParent(canvas ? canvas->transform() : image->transform()->parent(), false);
  rect->SetAsLastSibling();
  if (auto* from = dynamic_cast<Engine::RectTransform*>(image->transform()))
    rect->SetSizeDelta(from->sizeDelta());
  rect->SetPosition(image->transform()->position());
  auto* picture = copy->AddComponent<Engine::Image>();
  picture->SetSprite(image->sprite());
  // The copy must not catch touches meant for what lies beneath it.
  picture->raycastTarget = false;
  // The time follows the distance: 800 units take 0.2 s.
  float seconds = Engine::Vector3::Distance(rect->position(), to) / 4000.0f;
  Engine::Ref<Engine::GameObject> held = copy;
  Engine::TweenMove(rect, to, seconds).SetEase(Engine::Ease::OutSine).OnComplete([held] {
    if (held) Engine::Destroy(held.Get());
  });
}

void Block::SetImage(std::shared_ptr<Engine::Sprite> picture, float homeX, float homeY, BlockDrop onDrop) {
  if (image) image->SetSprite(std::move(picture));
  home_ = {homeX, homeY};
  transform()->SetLocalPosition({homeX, homeY, 0});
  if (piece) {
    // The home is taken after the move above, so it is the new spot.
    piece->SetHome();
    PassDrops(piece.Get(), image, onDrop);
    Engine::Ref<Block> self = this;
    piece->onBeginDrag = [self](Activities::DragPiece&) {
      if (self) self->LeaveStandIn();
    };
  }
}

// home_ is local to the piece's home parent, so that parent is preferred to the current one.
Engine::Vector3 Block::HomeWorld() const {
  auto* parent = piece && piece->homeParent() ? piece->homeParent() : transform()->parent();
  return parent ? parent->TransformPoint({home_.x, home_.y, 0}) : Engine::Vector3{home_.x, home_.y, 0};
}

void Block::LeaveStandIn() {
  RemoveStandIn();
  auto* parent = piece && piece->homeParent() ? piece->homeParent() : transform()->parent();
  auto* copy = Engine::GameObject::Create(gameObject()->name() + "_stay");
  auto* rect = copy->AddComponent<Engine::RectTransform>();
  rect->SetParent(parent, false);
  if (auto* own = dynamic_cast<Engine::RectTransform*>(transform())) rect->SetSizeDelta(own->sizeDelta());
  rect->SetLocalPosition({home_.x, home_.y, 0});
  auto* picture = copy->AddComponent<Engine::Image>();
  picture->SetSprite(image ? image->sprite() : nullptr);
  if (image) picture->SetColor(image->color());
  picture->raycastTarget = false;
  standIn_ = copy;
}

void Block::RemoveStandIn() {
  if (standIn_) Engine::Destroy(standIn_.Get());
  standIn_ = {};
}

void Block::EndDrag(bool accepted) {
  // The copy starts from the image's current position, so this must come before ReturnHome moves
  // the block.
  if (!accepted) FlyCopyHome(image.Get(), HomeWorld());
  if (piece) piece->ReturnHome();
  RemoveStandIn();
}

void Block::OnDestroy() { RemoveStandIn(); }

void Block::SetDraggable(bool on) {
  if (piece) piece->ableTouch = on;
}

void EmptyBlock::SetItemImage(std::shared_ptr<Engine::Sprite> picture, BlockDrop onDrop,
                              Engine::Vector3 home) {
  // A filled slot keeps its block; ClearBlock must empty it before another can go in.
  if (onBlock || !item) return;
  blockHome = home;
  item->SetSprite(picture);
  item->gameObject()->SetActive(true);
  onBlock = true;
  direction = DirectionOfPicture(picture);
  onDrop_ = std::move(onDrop);
  if (piece) PassDrops(piece.Get(), item, onDrop_);
}

void EmptyBlock::ClearBlock() {
  onBlock = false;
  direction = fennixDirection::none;
  if (item) {
    item->SetSprite(nullptr);
    item->gameObject()->SetActive(false);
  }
  if (outLine) {
    outLine->transform()->SetLocalScale(Engine::Vector3::one());
    outLine->SetActive(false);
  }
}

void EmptyBlock::FlyOut() {
  // The copy needs the item's sprite, so it is made before ClearBlock drops it. A slot still
  // marked filled keeps its picture.
  FlyCopyHome(item.Get(), blockHome);
  if (piece) piece->ReturnHome();
  if (!onBlock) ClearBlock();
}

// Un-highlighting hides the outline at once, while highlighting shows it only after the 0.1 s
// scaling. The direction is read at the end, and without an item onDone runs before this returns.
void EmptyBlock::PlayStart(std::function<void(fennixDirection)> onDone, float scale) {
  if (scale == 1 && outLine) {
    outLine->transform()->SetLocalScale(Engine::Vector3::one());
    outLine->SetActive(false);
  }
  Engine::Ref<EmptyBlock> self = this;
  auto done = [self, onDone, scale] {
    if (!self) return;
    if (scale > 1 && self->outLine && !self->outLine->activeSelf()) {
      self->outLine->transform()->SetLocalScale({scale, scale, 1});
      self->outLine->SetActive(true);
    }
    if (onDone) onDone(self->direction);
  };
  if (item)
    Engine::TweenScale(item->transform(), Engine::Vector3{scale, scale, 1}, 0.1f).OnComplete(done);
  else
    done();
}

void EmptyBlock::EmptyAnimation(std::function<void()> onDone) { StartRoutine(Blink(std::move(onDone))); }

Engine::Routine EmptyBlock::Blink(std::function<void()> onDone) {
  for (int i = 0; i < 3; ++i) {
    if (outLine) outLine->SetActive(true);
    co_await Engine::WaitForSeconds(0.5f);
    if (outLine) outLine->SetActive(false);
    co_await Engine::WaitForSeconds(0.5f);
  }
  if (onDone) onDone();
}

void EmptyBlock::Stop() {
  // This covers the slot's whole scene, not just its own tweens.
  Engine::Tweens::KillInScene(gameObject()->scene());
  StopAllRoutines();
  if (outLine) {
    outLine->transform()->SetLocalScale(Engine::Vector3::one());
    outLine->SetActive(false);
  }
  // A tween cut short would leave the item between two sizes.
  if (item) item->transform()->SetLocalScale(Engine::Vector3::one());
}

void EmptyBlock::SetDraggable(bool on) {
  if (piece) piece->ableTouch = on;
}

// "empty_3" gives 3; a name without an underscore gives -1.
int EmptyBlock::index() const {
  const auto& name = gameObject()->name();
  auto bar = name.rfind('_');
  return bar == std::string::npos ? -1 : std::atoi(name.c_str() + bar + 1);
}

}  // namespace Coding

/*
 * Takes one character from the drag to its cheer. A drop on a free START is reported through
 * OnDragAction; StartFennixAnimation then puts the arrival callback in its place and starts a
 * turn, followed by a walk. Each walk ends in MoveEnd, which either reports the tile reached, so
 * that the listener can send the character on, or cheers on an END. Between these steps
 * animationName holds the animator flag in use, rotationY the model's heading and fennixMovePos
 * the target, which lets a walk be restarted at another pace.
 */
#include "activities/stem/coding_start_end/DragFennixController.h"

#include <any>

#include "activities/stem/coding_map/FennixModel.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/sound/SoundManager.h"
#include "lessons/character/LessonCharacterLoader.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Tween.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/runtime/JsonUtility.h"
#include "platform/scene/GameObject.h"
#include "records/collection/CommonDataCollectionManager.h"

namespace Coding {

void DragFennixController::Awake() {
  // The callbacks below can run after this component is gone, so they hold a Ref and test it
  // instead of using a bare pointer.
  Engine::Ref<DragFennixController> self = this;
  OnMessage("TurnEnd", [self](const std::any& arg) {
    auto* e = std::any_cast<Engine::AnimationEvent>(&arg);
    if (self) self->TurnEnd(e ? e->stringParameter : std::string());
  });
  piece = GetComponent<Activities::DragPiece>();
  if (!piece) piece = gameObject()->AddComponent<Activities::DragPiece>();
  piece->dropTest = Activities::DropOnNameContaining("TileMap");
  piece->mayPress = [self](const Activities::DragPiece&) { return self && self->isPlay; };
  piece->onPress = [self](Activities::DragPiece&) {
    if (self) self->PlaySfx(0);
  };
  piece->onBeginDrag = [self](Activities::DragPiece&) {
    if (!self) return;
    // A null tile tells the listener that a drag has begun; a drop passes the START tile.
    if (self->OnDragAction) self->OnDragAction(self.Get(), nullptr);
    self->transform()->SetSiblingIndex(1000);
    if (self->lineDataCollection) self->lineDataCollection->StartDataCollection();
  };
  piece->onDrop = [self](Activities::DragPiece&, Engine::GameObject* target, const auto&) {
    if (self) self->OnDrop(target);
  };
}

void DragFennixController::Start() {
  // The waiting spot is read once, here. The character must already stand on it, as a wrong drop
  // returns it to this position.
  beginPosition = transform()->localPosition();
  if (piece) piece->SetHome();
}

void DragFennixController::SetCharacterInfo(Engine::GameObject* model, float tileSize,
                                            std::vector<std::string> sounds) {
  if (!collider) collider = GetComponent<Engine::BoxCollider2D>();
  auto binding = BindFennixPicture(model, gameObject(), collider.Get(), tileSize);
  fennixModel = binding.model;
  fennixAnimator = binding.animator;
  soundEffect = std::move(sounds);
  if (!lineDataCollection) lineDataCollection = GetComponent<LineDataCollection>();
}

void DragFennixController::PlaySfx(int index, std::function<void()> onComplete) const {
  // With no such sound the callback still runs, at once. The end of the cheer hangs on it and
  // would otherwise never come.
  if (index < 0 || index >= static_cast<int>(soundEffect.size())) {
    if (onComplete) onComplete();
    return;
  }
  EngineExtension::PlaySound(soundEffect[index], soundFolder, false, 0, std::move(onComplete));
}

void DragFennixController::OnDrop(Engine::GameObject* target) {
  auto* tile = target ? target->GetComponent<TileMapItem>() : nullptr;
  CodingDragData data;
  if (lineDataCollection) data.line = lineDataCollection->GetLineData();
  // A miss, an object without a TileMapItem, a tile of another type and a START no longer possible
  // all end in the else branch. Both branches log a record.
  if (tile && tile->isPossible && tile->tileType == TileType::START) {
    if (OnDragAction) OnDragAction(this, tile);
    data.isCorrect = true;
  } else {
    if (piece) piece->ReturnHome();
    transform()->SetLocalPosition(beginPosition);
  }
  CommonDataCollectionManager::LogRecord(Engine::JsonUtility::ToJson(data));
}

void DragFennixController::StartFennixAnimation(fennixDirection d, Engine::Vector3 from, Engine::Vector3 to,
                                                TileMapItem* tile, DragAction onArrive) {
  // Blocks presses through mayPress as long as the character is on the road.
  isPlay = false;
  transform()->SetLocalPosition(from);
  OnDragAction = std::move(onArrive);
  // No direction means no way onwards: the character cheers where it stands.
  if (d == fennixDirection::none) {
    CompleteSoundPlay(tile);
    return;
  }
  FennixMovePlay(d, to);
}

void DragFennixController::FennixMovePlay(fennixDirection d, Engine::Vector3 target) {
  if (fennixModel) rotationY = fennixModel->transform()->localEulerAngles().y;
  fennixMovePos = target;
  Turn turn = TurnBetween(direction, d);
  if (turn.walkAtOnce) {
    // The empty name skips the clip check in TurnEnd, and the walk starts without a turn.
    TurnEnd("");
    return;
  }
  rotationY += turn.angle;
  animationName = Engine::EnumName(turn.animation);
  if (fennixAnimator) fennixAnimator->SetBool(animationName, true);
  direction = d;
  if (fennixModel)
    Engine::TweenLocalRotate(fennixModel->transform(), {0, rotationY, 0}, turn.seconds,
                             Engine::RotateMode::FastBeyond360);
}

void DragFennixController::TurnEnd(const std::string& name) {
  // Turn clips report their end by name; one that is not the current animation is a late event and
  // must not start a walk.
  if (!name.empty() && name != animationName) return;
  // The walk stops every tween: the turn ends where it was going.
  if (fennixModel) fennixModel->transform()->SetLocalEulerAngles({0, rotationY, 0});
  if (fennixAnimator && !animationName.empty() && name == animationName)
    fennixAnimator->SetBool(animationName, false);
  animationName = Engine::EnumName(FennixAnimationName::walk);
  if (fennixAnimator) fennixAnimator->SetBool(animationName, true);
  MovePlay(fennixMovePos, moveTime);
}

void DragFennixController::MovePlay(Engine::Vector3 target, float seconds) {
  // Every tween of the scene stops, the ones of objects kept across loads left alone.
  Engine::Tweens::KillInScene(gameObject()->scene());
  // The tween starts from the present position and takes the full seconds for what is left of the
  // way, so a restart changes the pace but not the target.
  moving_ = true;
  Engine::Ref<DragFennixController> self = this;
  Engine::TweenLocalMove(transform(), target, seconds).SetEase(Engine::Ease::Linear).OnComplete([self] {
    if (self) self->MoveEnd();
  });
}

void DragFennixController::MoveEnd() {
  moving_ = false;
  if (fennixAnimator && !animationName.empty()) fennixAnimator->SetBool(animationName, false);
  auto* tile = tileAt ? tileAt(transform()->localPosition()) : nullptr;
  if (!tile) return;
  if (tile->tileType == TileType::END) {
    SoundManager::Stop(0);
    // Heading and direction are reset together to face the front; the next turn is worked out from
    // both.
    rotationY = 0;
    direction = fennixDirection::down;
    CompleteSoundPlay(tile);
    return;
  }
  if (OnDragAction) OnDragAction(this, tile);
}

void DragFennixController::CompleteSoundPlay(TileMapItem* tile) {
  animationName = Engine::EnumName(FennixAnimationName::cheer);
  if (fennixAnimator) fennixAnimator->SetBool(animationName, true);
  if (fennixModel) fennixModel->transform()->SetLocalEulerAngles({0, rotationY, 0});
  // The arrival is reported before the cheering sound ends, so the listener does not wait for it.
  if (OnDragAction) OnDragAction(this, tile);
  Engine::Ref<DragFennixController> self = this;
  PlaySfx(2, [self] {
    if (!self) return;
    Engine::Tweens::DelayedCall(0.9f, [self] {
      if (self && self->fennixAnimator) self->fennixAnimator->SetBool("cheer", false);
    }).SetTarget(self->transform());
  });
}

namespace {
bool IsConveyor(Engine::Collider2D* other) {
  if (!other || other->gameObject()->name().find("TileMap") == std::string::npos) return false;
  auto* tile = other->GetComponent<TileMapItem>();
  return tile && tile->tileType >= 4 && tile->tileType <= 7;
}
}  // namespace

void DragFennixController::OnTriggerEnter2D(Engine::Collider2D* other) {
  // Counts only for a placed character in mid-walk; one dragged across a conveyor is left alone.
  if (!isClear || !moving_ || !IsConveyor(other)) return;
  PlaySfx(1);
  if (fennixAnimator && !animationName.empty()) fennixAnimator->SetBool(animationName, false);
  // The walk animation is off and the rest of the way takes 6 seconds, so the character glides
  // slowly. Leaving the conveyor turns the animation on again and gives the remainder 2 seconds.
  MovePlay(fennixMovePos, 6);
}

void DragFennixController::OnTriggerExit2D(Engine::Collider2D* other) {
  if (!isClear || !moving_ || !IsConveyor(other)) return;
  if (fennixAnimator && !animationName.empty()) fennixAnimator->SetBool(animationName, true);
  MovePlay(fennixMovePos, 2);
}

}  // namespace Coding

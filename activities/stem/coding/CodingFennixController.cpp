/*
 * Plays one step of a program on the character and reports back when it is over. FennixMovePlay
 * starts a turn, the turn clip's end event leads to TurnEnd, which starts the walk through
 * MovePlay, and MoveEnd then calls OnActionEnd. Picking up takes a second path: GetItem stores a
 * callback that GetItemEnd runs at the clip's end. animationName holds the animator bool in use,
 * so that the end of a step knows which one to clear, and the end handlers do nothing once
 * Playing() is false.
 */
#include "activities/stem/coding/CodingFennixController.h"

#include "activities/stem/coding/CodingManager.h"

#include <any>

#include "activities/stem/coding_map/FennixModel.h"
#include "activities/stem/coding_map/TileMapItem.h"
#include "engine/extensions/EngineExtension.h"
#include "lessons/character/LessonCharacterLoader.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Tween.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/scene/GameObject.h"

namespace Coding {

bool CodingFennixController::Playing() { return *CodingManager::isPlay; }

void CodingFennixController::Awake() {
  Engine::Ref<CodingFennixController> self = this;
  // An argument that is not an AnimationEvent becomes an empty name, which TurnEnd takes as a turn
  // without a clip.
  OnMessage("TurnEnd", [self](const std::any& arg) {
    auto* e = std::any_cast<Engine::AnimationEvent>(&arg);
    if (self) self->TurnEnd(e ? e->stringParameter : std::string());
  });
  OnMessage("GetItemEnd", [self] {
    if (self) self->GetItemEnd();
  });
}

void CodingFennixController::SetCharacterInfo(Engine::GameObject* model, float tileSize,
                                              std::vector<std::string> sounds) {
  if (!collider) collider = GetComponent<Engine::BoxCollider2D>();
  auto binding = BindFennixPicture(model, gameObject(), collider.Get(), tileSize);
  fennixModel = binding.model;
  fennixAnimator = binding.animator;
  soundEff = std::move(sounds);
}

// direction and rotationY are reset together: the next turn is worked out from the one and added
// to the other, so they must describe the same pose. The position is left alone.
void CodingFennixController::Initialize() {
  rotationY = 0;
  direction = fennixDirection::down;
  if (fennixModel) {
    Engine::Tweens::Kill(fennixModel->transform());
    fennixModel->transform()->SetLocalEulerAngles({});
  }
}

void CodingFennixController::PlaySfx(int index, std::function<void()> onComplete) const {
  // An index without a sound still calls onComplete at once, so a chain of sounds such as the one
  // in OnFailed does not stall.
  if (index < 0 || index >= static_cast<int>(soundEff.size())) {
    if (onComplete) onComplete();
    return;
  }
  EngineExtension::PlaySound(soundEff[index], soundFolder, false, 0, std::move(onComplete));
}

void CodingFennixController::PlayFennixAnimation(const std::string& name, bool on) {
  if (fennixAnimator && !name.empty()) fennixAnimator->SetBool(name, on);
}

void CodingFennixController::FennixMovePlay(fennixDirection d, float x, float y) {
  if (!Playing()) return;
  fennixMovePos = {x, y, 0};
  Turn turn = TurnBetween(direction, d);
  // With no turn to play there is no clip to send the end event, so TurnEnd is called directly;
  // the empty name passes its first test.
  if (turn.walkAtOnce) {
    TurnEnd("");
    return;
  }
  // The angle is a running sum and is not wrapped: 270 plus a turn of 90 becomes 360, not 0, so
  // the tween goes on in the same direction.
  rotationY += turn.angle;
  animationName = Engine::EnumName(turn.animation);
  PlayFennixAnimation(animationName, true);
  direction = d;
  if (fennixModel) {
    Engine::Ref<CodingFennixController> self = this;
    Engine::TweenLocalRotate(fennixModel->transform(), {0, rotationY, 0}, turn.seconds,
                             Engine::RotateMode::FastBeyond360)
        .OnComplete([self] {
          if (self && !self->Playing()) self->Initialize();
        });
  }
}

void CodingFennixController::TurnEnd(const std::string& name) {
  // A late event from another clip carries a name other than animationName and is dropped.
  if (!name.empty() && name != animationName) return;
  // The walk stops every tween: the turn ends where it was going.
  if (fennixModel) fennixModel->transform()->SetLocalEulerAngles({0, rotationY, 0});
  if (!animationName.empty() && name == animationName) PlayFennixAnimation(animationName, false);
  animationName = Engine::EnumName(FennixAnimationName::walk);
  PlayFennixAnimation(animationName, true);
  Engine::Ref<CodingFennixController> self = this;
  MovePlay(fennixMovePos, moveTime, [self] {
    if (self) self->MoveEnd();
  });
}

void CodingFennixController::MovePlay(Engine::Vector3 target, float seconds, std::function<void()> onEnd) {
  // Every tween of the scene stops, the ones of objects kept across loads left alone.
  Engine::Tweens::KillInScene(gameObject()->scene());
  // Kept so that the conveyor triggers can restart the walk at another pace with the same ending.
  moveEnd_ = onEnd;
  // The zero vector stands for a blocked step: a sound and a two second wait replace the walk, and
  // onEnd still runs, so the program goes on.
  if (target == Engine::Vector3{}) {
    moving_ = false;
    PlaySfx(11);
    Engine::Tweens::DelayedCall(2.0f, [onEnd] {
      if (onEnd) onEnd();
    }).SetTarget(transform());
    return;
  }
  moving_ = true;
  Engine::Ref<CodingFennixController> self = this;
  Engine::TweenLocalMove(transform(), target, seconds)
      .SetEase(Engine::Ease::Linear)
      .OnComplete([self, onEnd] {
        // Cleared before onEnd, which may start the next walk and set it again.
        if (self) self->moving_ = false;
        if (onEnd) onEnd();
      });
}

bool CodingFennixController::IsConveyor(Engine::Collider2D* other) {
  if (!other || other->gameObject()->name().find("TileMap") == std::string::npos) return false;
  auto* tile = other->GetComponent<TileMapItem>();
  return tile && tile->tileType >= 4 && tile->tileType <= 7;
}

// From the place where the conveyor is entered, the rest of the way is given 6 seconds; leaving it
// gives what remains 2. The moving_ test ignores contacts while the character stands.
void CodingFennixController::OnTriggerEnter2D(Engine::Collider2D* other) {
  if (!moving_ || !IsConveyor(other)) return;
  PlayFennixAnimation(Engine::EnumName(FennixAnimationName::walk), false);
  MovePlay(fennixMovePos, 6, moveEnd_);
}

void CodingFennixController::OnTriggerExit2D(Engine::Collider2D* other) {
  if (!moving_ || !IsConveyor(other)) return;
  PlayFennixAnimation(Engine::EnumName(FennixAnimationName::walk), true);
  MovePlay(fennixMovePos, 2, moveEnd_);
}

void CodingFennixController::MoveEnd() {
  if (!Playing()) return;
  PlayFennixAnimation(animationName, false);
  if (OnActionEnd) OnActionEnd();
}

void CodingFennixController::GetItem(std::function<void()> onEnd, FennixAnimationName name) {
  OnAnimationEnd = std::move(onEnd);
  PlaySfx(name == FennixAnimationName::get_item ? 14 : 15);
  animationName = Engine::EnumName(name);
  PlayFennixAnimation(animationName, true);
}

void CodingFennixController::GetItemEnd() {
  if (!Playing()) return;
  PlayFennixAnimation(animationName, false);
  // The callback is moved to a local before it runs, so one that starts another GetItem does not
  // overwrite the function being executed.
  if (auto done = std::move(OnAnimationEnd)) done();
}

void CodingFennixController::OnSuccess() {
  Initialize();
  animationName = Engine::EnumName(FennixAnimationName::cheer);
  PlayFennixAnimation(animationName, true);
  PlaySfx(2);
}

void CodingFennixController::OnFailed() {
  Initialize();
  animationName = Engine::EnumName(FennixAnimationName::fail);
  PlayFennixAnimation(animationName, true);
  Engine::Ref<CodingFennixController> self = this;
  PlaySfx(12, [self] {
    if (self) self->PlaySfx(13);
  });
}

void CodingFennixController::Stop() {
  for (auto name : Engine::EnumValues<FennixAnimationName>())
    PlayFennixAnimation(Engine::EnumName(name), false);
  // With the name empty, a clip event that still arrives with a name no longer matches in TurnEnd.
  animationName.clear();
  moving_ = false;
  Engine::Tweens::KillInScene(gameObject()->scene());
  Initialize();
}

}  // namespace Coding

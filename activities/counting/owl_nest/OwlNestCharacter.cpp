/*
 * Moves one owl by its state: 99 waits for the first tap, 0 can be grabbed, 1 is held, 2 is flying
 * and -1 ignores a grab. A press takes the owl from 0 to 1, a release starts a smooth flight home
 * or back, and the landing returns it to 0. The trigger areas keep gole up to date, and the
 * manager is told of the first tap and of each landing in a nest.
 */
#include "activities/counting/owl_nest/OwlNestCharacter.h"

#include "activities/counting/owl_nest/OwlNestGameManager.h"
#include "engine/sound/SoundManager.h"
#include "lessons/character/LessonCharacterLoader.h"
#include "platform/runtime/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Transform.h"

using Lessons::LessonCharacterLoader;

namespace OwlNestCounting {

void OwlNestCharacter::Start() { Ani(); }

Engine::Animator* OwlNestCharacter::Ani() {
  // Looked up again on each call until the loader has an animator to give, then kept.
  if (!ani)
    if (auto* loader = GetComponent<LessonCharacterLoader>()) ani = loader->CharacterAnimator();
  return ani.Get();
}

void OwlNestCharacter::StartGoToPositionLerp(Engine::Vector3 pos) {
  // A flight under way is not redirected: the new target is dropped.
  if (flight_.IsRunning()) return;
  state = 2;
  flight_ = StartRoutine(GoToPositionLerp(pos));
}

void OwlNestCharacter::StartGoToPositionSmooth(Engine::Vector3 pos) {
  if (flight_.IsRunning()) return;
  state = 2;
  flight_ = StartRoutine(GoToPositionSmooth(pos));
}

Engine::Routine OwlNestCharacter::GoToPositionLerp(Engine::Vector3 pos) {
  Engine::Vector3 from = transform()->position();
  float t = 0;
  for (;;) {
    // Waiting a frame first lets the caller store the handle before the routine clears it.
    co_await Engine::NextFrame();
    t += Engine::Time::deltaTime();
    // t counts seconds, so the flight takes one second. The clamp makes the last step land exactly
    // on pos.
    transform()->SetPosition(Engine::Vector3::Lerp(from, pos, std::min(t, 1.0f)));
    if (t >= 1) break;
  }
  flight_ = {};
  // Not yet draggable: the manager's drag phase moves it to 0.
  state = -1;
}

Engine::Routine OwlNestCharacter::GoToPositionSmooth(Engine::Vector3 pos) {
  Engine::Vector3 velocity;
  for (;;) {
    co_await Engine::NextFrame();
    transform()->SetPosition(
        Engine::Vector3::SmoothDamp(transform()->position(), pos, velocity, 0.2f, Engine::Time::deltaTime()));
    // Smooth damping only creeps up on its target, so within half a unit counts as landed.
    if (Engine::Vector3::Distance(transform()->position(), pos) < 0.5f) break;
  }
  if (gole) {
    // Set before the two calls below, since both ask the manager whether both owls are done.
    done = true;
    if (gameManager) {
      gameManager->CountSoundPlay();
      gameManager->CheckFinish();
    }
    AniSetEnd();
  }
  flight_ = {};
  // A done owl rests at 0 too. The done flag keeps it from being grabbed, and the manager's idle
  // clock runs only while both owls are at 0.
  state = 0;
}

void OwlNestCharacter::StartWingSound() {
  if (bgSound) SoundManager::Play(bgSound, true, 1.0f, soundId);
}

void OwlNestCharacter::StopWingSound() { SoundManager::Stop(soundId); }

void OwlNestCharacter::AniSetEnd() {
  if (!gole) state = 0;
  StopWingSound();
  if (auto* animator = Ani()) animator->SetTrigger("end");
}

void OwlNestCharacter::LoopAniChange() {
  if (Engine::Random::Range(0, 100) <= 49 && !isSelect)
    if (auto* animator = Ani()) animator->SetTrigger("Idle");
}

void OwlNestCharacter::FollowFinger(Engine::Vector2 screen) {
  float ws = static_cast<float>(Engine::Screen::width()), hs = static_cast<float>(Engine::Screen::height());
  int hw = Engine::Screen::width() / 2, hh = Engine::Screen::height() / 2;
  Engine::Vector2 size =
      rect ? Engine::Vector2{rect->rect().width, rect->rect().height} : Engine::Vector2{ws, hs};
  // Turns pixels into rect units from the centre. With a screen 1000 wide and a rect 2000 wide, x
  // = 750 gives (750 - 500) / 1000 * 2000 = 500.
  float cx = (screen.x - static_cast<float>(hw)) / ws * size.x;
  float cy = (screen.y - static_cast<float>(hh)) / hs * size.y;
  Engine::Vector3 at = transform()->position();
  // z = -1 marks a grab not yet measured. The first call stores the gap between owl and finger, so
  // the owl does not jump: with the owl at 600 and the finger at 500 the gap is 100, and a finger
  // at 520 puts the owl at 620. The 80 added here is taken off again below.
  if (tempPos.x == 0 && tempPos.y == 0 && tempPos.z == -1) tempPos = {at.x - cx, at.y - cy + 80, 0};
  transform()->SetPosition({cx + tempPos.x, cy + tempPos.y - 80, -600});
}

void OwlNestCharacter::OnPointerDown(Engine::PointerEventData& e) {
  if (state == 99 && gameManager && gameManager->TouchTuto()) {
    state = -1;
    gameManager->TouchedOwl();
    return;
  }
  // The touch that ends the entry's wait is this owl's drag.
  if (state == -1 && gameManager && gameManager->WaitsForTheDrag()) gameManager->BeginDragPhase();
  if (done || state != 0) return;
  isSelect = true;
  state = 1;
  FollowFinger(e.position);
  if (gameManager && gameManager->countDataCollectionManager)
    gameManager->countDataCollectionManager->StartDataCollection();
}

void OwlNestCharacter::OnDrag(Engine::PointerEventData& e) {
  if (isSelect && !done && state != 2) FollowFinger(e.position);
}

void OwlNestCharacter::OnPointerUp(Engine::PointerEventData&) {
  // Cleared even when no owl was held, so the next grab measures its own gap.
  tempPos = {0, 0, -1};
  if (done || !isSelect) return;
  state = 2;
  auto* recorder = gameManager ? gameManager->countDataCollectionManager.Get() : nullptr;
  if (gole) {
    if (gameManager) gameManager->PlayClip(gameManager->GetAnswerClip(0), nullptr);
    StartGoToPositionSmooth(endPos);
    if (recorder) recorder->StopDataCollection(true);
  } else {
    if (gameManager) gameManager->PlayClip(gameManager->GetAnswerClip(1), nullptr);
    StartGoToPositionSmooth(startPos);
    if (recorder) recorder->StopDataCollection(false);
  }
  isSelect = false;
}

}  // namespace OwlNestCounting

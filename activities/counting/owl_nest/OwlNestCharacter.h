#pragma once
// One owl of the owl nest game: it waits for its tap or its drag (pointer events on its collider),
// follows the finger in the plane z = -600, and flies home or back (a linear or a smooth flight).
// Its collider meets the nests' trigger areas, which tell it whether it is inside a nest.
#include <memory>

#include "platform/anim/Animator.h"
#include "platform/assets/AudioClip.h"
#include "platform/input/EventSystem.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/ui/RectTransform.h"

namespace OwlNestCounting {

class OwlNestGameManager;

class OwlNestCharacter : public Engine::MonoBehaviour,
                         public Engine::ContactHandler,
                         public Engine::IPointerDownHandler,
                         public Engine::IPointerUpHandler,
                         public Engine::IDragHandler {
 public:
  // Set in the scene.
  Engine::Ref<Engine::RectTransform> rect;
  Engine::Ref<OwlNestGameManager> gameManager;

  Engine::Ref<Engine::Animator> ani;
  bool gole = false;
  bool done = false;
  int state = -1;
  Engine::Vector3 startPos, endPos;
  Engine::Vector3 tempPos{0, 0, -1};
  bool isSelect = false;
  std::shared_ptr<Engine::AudioClip> bgSound;
  int soundId = 0;

  Engine::Animator* Ani();
  int State() const { return state; }
  void SetState(int value) { state = value; }
  bool Done() const { return done; }
  int SoundId() const { return soundId; }
  // A flight is under way.
  bool flying() const { return flight_.IsRunning(); }

  void StartGoToPositionLerp(Engine::Vector3 pos);
  void StartGoToPositionSmooth(Engine::Vector3 pos);
  void StartWingSound();
  void StopWingSound();
  void AniSetEnd();
  void LoopAniChange();

  void OnPointerDown(Engine::PointerEventData& e) override;
  void OnPointerUp(Engine::PointerEventData& e) override;
  void OnDrag(Engine::PointerEventData& e) override;
  // In a nest while inside any of the nests' areas: leaving one of two that overlap keeps it in
  // the other.
  void OnTriggerEnter(Engine::Collider*) override { gole = ++nestsInside_ > 0; }
  void OnTriggerExit(Engine::Collider*) override {
    nestsInside_ = nestsInside_ > 0 ? nestsInside_ - 1 : 0;
    gole = nestsInside_ > 0;
  }

 protected:
  void Start() override;

 private:
  void FollowFinger(Engine::Vector2 screen);
  Engine::Routine GoToPositionLerp(Engine::Vector3 pos);
  Engine::Routine GoToPositionSmooth(Engine::Vector3 pos);
  Engine::RoutineHandle flight_;
  int nestsInside_ = 0;
};

}  // namespace OwlNestCounting

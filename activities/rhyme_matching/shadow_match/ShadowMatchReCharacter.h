#pragma once
// The character who walks through the gallery at each round's start.
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"

class ShadowMatchReCharacter : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Animator> charAnim;
  Engine::Ref<Engine::Animator> anim;

  void Show(bool show);
  void Walk();
  void LookAtFrame();

 protected:
  void Awake() override;
};

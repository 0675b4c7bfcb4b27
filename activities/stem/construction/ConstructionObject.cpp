/*
 * Turns a press and a nearby release into one tap: the press handler stores the position and
 * raises isClick, and the release handler acts only while that flag is up.
 */
#include "activities/stem/construction/ConstructionObject.h"

#include <cmath>

#include "engine/debug/Debug.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/scene/GameObject.h"

namespace Construction {

void ConstructionObject::Awake() {
  if (!anim) anim = GetComponentInChildren<Engine::Animator>();
  if (anim && overController) anim->set_runtimeAnimatorController(overController);
}

void ConstructionObject::ShowTouchAnimation() {
  if (anim) anim->SetTrigger("touch");
  ++touches;
}

void ConstructionObject::OnPointerDown(Engine::PointerEventData& e) {
  if (anim && anim->GetCurrentAnimatorStateInfo(0).IsName("touch")) return;
  Debug::Log("down");
  isClick = true;
  clickPosition = e.position;
}

void ConstructionObject::OnPointerUp(Engine::PointerEventData& e) {
  if (!isClick) return;
  Debug::Log("up");
  // The allowance is in the units of the event's position: a shift of (0.2, 0.2) is about 0.28 and
  // still counts as a tap, while (0.3, 0.1) is about 0.32 and does not.
  if (std::hypot(e.position.x - clickPosition.x, e.position.y - clickPosition.y) > 0.3f) return;
  Debug::Log("Touch");
  ShowTouchAnimation();
  if (auto* sparkle = GetComponentInChildren<Engine::ParticleSystem>()) sparkle->Play();
  isClick = false;
}

}  // namespace Construction

#include "activities/rhyme_matching/shadow_match/ShadowMatchReCharacter.h"

namespace Exercise_ShadowMatch {

void ShadowMatchReCharacter::Awake() {
  if (!anim) anim = GetComponent<Engine::Animator>();
}

void ShadowMatchReCharacter::Show(bool show) {
  if (anim) anim->SetTrigger(show ? "show" : "hide");
}

void ShadowMatchReCharacter::Walk() {
  if (charAnim) charAnim->SetTrigger("walk");
}

void ShadowMatchReCharacter::LookAtFrame() {
  if (charAnim) charAnim->SetTrigger("look");
}

}  // namespace Exercise_ShadowMatch

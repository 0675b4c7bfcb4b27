/*
 * Fires triggers on two animators, one to show or hide the character and one for its moves;
 * without the animator a call does nothing.
 */
#include "activities/rhyme_matching/shadow_match/ShadowMatchReCharacter.h"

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

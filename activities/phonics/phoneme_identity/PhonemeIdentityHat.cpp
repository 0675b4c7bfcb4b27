/*
 * Plays the hat's sounds and effects and ends a round once a right piece has landed. A tap on the
 * speaker repeats the target phoneme while the manager holds IsTouch true. The landing point
 * reacts to its "DropAfter" message: it finds the game through the hat above it, starts the
 * celebration and sets IsDone, which the manager's round loop reads.
 */
#include "activities/phonics/phoneme_identity/PhonemeIdentityHat.h"

#include "activities/common/Feedback.h"
#include "lessons/widgets/ExerciseTutorial.h"

using Lessons::ExerciseTutorial;

namespace PhonemeIdentity {

void PhonemeIdentityHat::Awake() {
  if (!speakerBtn) speakerBtn = GetComponentInChildren<Engine::Button>(true);
  if (speakerBtn) {
    speakerAnimator = speakerBtn->GetComponent<Engine::Animator>();
    // The listener holds a Ref and tests it, since the button may outlive the hat.
    Engine::Ref<PhonemeIdentityHat> self = this;
    speakerBtn->onClick.AddListener([self] {
      if (self) self->OnClickSpeakerButton();
    });
  }
}

// Waits for Start because the manager is handed over in the game's Awake, which may run after the
// hat's own.
void PhonemeIdentityHat::Start() {
  // From row 10100 on the box is the hat's own animation.
  if (manager_ && !manager_->Look().parrotHat) animator = GetComponent<Engine::Animator>();
}

Engine::Vector3 PhonemeIdentityHat::SpeakerPos() const {
  return speakerBtn ? speakerBtn->transform()->localPosition() : Engine::Vector3{};
}

void PhonemeIdentityHat::PlaySuccessFX() {
  if (manager_) manager_->PlaySfx(0);
  if (successFX) successFX->Play();
  if (animator) animator->SetTrigger("Success");
}

void PhonemeIdentityHat::OnClickSpeakerButton() {
  if (!IsTouch || !manager_) return;
  ExerciseTutorial::OnTouch();
  if (speakerFX) speakerFX->Play();
  if (parrot) parrot->SetTrigger("Speak");
  if (speakerAnimator) speakerAnimator->SetTrigger("Speak");
  // The index has no effect here: with `true` the manager plays the phoneme drawn for the game.
  manager_->PlayPhoneticValueSound(manager_->LessonIdx, true);
}

void PhonemeIdentityPoint::Awake() {
  if (!animator) animator = GetComponent<Engine::Animator>();
  OnMessage("DropAfter", [this] { DropAfter(); });
}

void PhonemeIdentityPoint::SetAniTrigger(const char* trigger) { Activities::Trigger(animator, trigger); }

// Move has made the landed piece a child of this point, and it has to be child 0 to be the one
// hidden. It stays here, inactive, until the next round switches it on and Initialize returns it
// to its home parent.
void PhonemeIdentityPoint::DropAfter() {
  if (transform()->childCount() > 0) transform()->GetChild(0)->gameObject()->SetActive(false);
  auto* hat = GetComponentInParent<PhonemeIdentityHat>(true);
  auto* manager = hat ? hat->manager() : nullptr;
  if (manager && manager->hat) manager->hat->PlaySuccessFX();
  if (manager) manager->IsDone = true;
}

}  // namespace PhonemeIdentity

#pragma once
// The drop target with its speaker, and the point where a right piece lands.
#include "activities/phonics/phoneme_identity/PhonemeIdentityManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/ui/Button.h"

namespace PhonemeIdentity {

class PhonemeIdentityPoint;

class PhonemeIdentityHat : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Animator> parrot;
  Engine::Ref<Engine::ParticleSystem> successFX;
  Engine::Ref<Engine::ParticleSystem> speakerFX;
  Engine::Ref<Engine::GameObject> dropSpace;
  Engine::Ref<PhonemeIdentityPoint> point;
  Engine::Ref<Engine::Animator> animator;
  bool IsTouch = false;
  Engine::Ref<Engine::Button> speakerBtn;
  Engine::Ref<Engine::Animator> speakerAnimator;

  Engine::Vector3 SpeakerPos() const;
  void PlaySuccessFX();
  void OnClickSpeakerButton();
  // The game, handed by the game as it wakes; its point reaches the game through it.
  void SetManager(PhonemeIdentityManager* game) { manager_ = game; }
  PhonemeIdentityManager* manager() const { return manager_.Get(); }

 protected:
  void Awake() override;
  void Start() override;

 private:
  Engine::Ref<PhonemeIdentityManager> manager_;
};

class PhonemeIdentityPoint : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Animator> animator;

  void SetAniTrigger(const char* trigger);
  // The end of the landing animation: the landed piece is hidden, the hat celebrates, the round is done.
  void DropAfter();

 protected:
  void Awake() override;
};

}  // namespace PhonemeIdentity

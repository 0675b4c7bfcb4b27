#pragma once
// A two-digit number (usually what is still to do) that plays a small animation, particles and a
// sound when it changes.
#include <functional>
#include <memory>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/assets/AudioClip.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace Common {

class NumberCounter : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::ParticleSystem> particleSystem;
  std::shared_ptr<Engine::AudioClip> audioClip;
  std::vector<Engine::Ref<Engine::Animator>> animators;
  Engine::Ref<Engine::Text> text;

  // Fills `text` and `animators` from the children when they are not set.
  void Initialize();
  // Shows `remainedNumber` as "D2"; with `withEffect` plays the change and calls `onComplete`
  // after the particles' duration (without effect it is never called).
  void Set(int remainedNumber, bool withEffect, std::function<void()> onComplete);

 protected:
  void Awake() override;
};

}  // namespace Common

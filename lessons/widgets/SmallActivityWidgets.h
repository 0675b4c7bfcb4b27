#pragma once
// Small pieces that activity scenes share: confetti from both sides, the back button that
// leaves an activity, and the development scene's generator of launch buttons.
#include <string>
#include <vector>

#include "platform/anim/ParticleSystem.h"
#include "platform/scene/GameObject.h"

namespace Lessons {

// Bursts confetti from both sides; emission stops after 2 s.
class ConfettiParticle : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::ParticleSystem> confettiL;
  Engine::Ref<Engine::ParticleSystem> confettiR;
  void OnPlay();
};

// Leaves the activity: stops the sounds, reports the back press and goes back one scene, once.
class MatchPhonicsBackButton : public Engine::MonoBehaviour {
 public:
  void OnClick();

 protected:
  void Awake() override;
};

// Its object is the template of a launch button (with SetupExericeseInfo and a first child with
// a text); at start it leaves one copy per exercise id beside itself and destroys itself.
class ExerciseButtonGenerator : public Engine::MonoBehaviour {
 public:
  std::string name;
  int minId = 0;
  int maxId = 0;
  std::vector<int> arrayIDs;

 protected:
  void Start() override;
};

}  // namespace Lessons

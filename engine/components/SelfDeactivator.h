#pragma once
// Timed and one-shot scene components: deactivate after a delay, destroy on creation, disable a
// behaviour after some frames, a one-shot particle marker, and a trigger area that only logs.
#include <functional>

#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"

class SelfDeactivator : public Engine::MonoBehaviour {
 public:
  float delayTime = 0;

 protected:
  void OnEnable() override;

 private:
  Engine::Routine Deactivate();
};

class DestroyOnAwake : public Engine::MonoBehaviour {
 protected:
  void Awake() override;
};

class DisableComponentAfterFrames : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Behaviour> component;
  int targetFrames = 5;
  int frameCounter = 0;

 protected:
  void Update() override;
};

class ParticleController : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::GameObject> letter;
  float delayTime = 0;
  // In front of `obj`, shown for `time` seconds; then `complete` gets the letter and this goes.
  void ShowParticle(std::function<void(Engine::GameObject*)> complete, Engine::GameObject* obj, float time);
};

class ButtonTrigger : public Engine::MonoBehaviour, public Engine::ContactHandler {
 public:
  void OnTriggerEnter2D(Engine::Collider2D* other) override;
  void OnTriggerExit2D(Engine::Collider2D* other) override;
};

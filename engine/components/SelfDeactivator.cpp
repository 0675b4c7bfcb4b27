#include "engine/components/SelfDeactivator.h"

#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "platform/scene/Transform.h"

void SelfDeactivator::OnEnable() { StartRoutine(Deactivate()); }

Engine::Routine SelfDeactivator::Deactivate() {
  co_await Engine::WaitForSeconds(delayTime);
  gameObject()->SetActive(false);
}

void DestroyOnAwake::Awake() { Engine::Destroy(gameObject()); }

void DisableComponentAfterFrames::Update() {
  frameCounter += 1;
  if (frameCounter < targetFrames) return;
  if (component) component->SetEnabled(false);
  SetEnabled(false);
}

void ParticleController::ShowParticle(std::function<void(Engine::GameObject*)> complete,
                                      Engine::GameObject* obj, float time) {
  letter = obj;
  delayTime = time;
  if (letter) {
    auto at = letter->transform()->localPosition();
    transform()->SetLocalPosition({at.x, at.y, -5});
  }
  gameObject()->SetActive(true);
  EngineExtension::WaitForSeconds(this, delayTime, [this, complete = std::move(complete)] {
    if (complete) complete(letter.Get());
    Engine::Destroy(gameObject());
  });
}

void ButtonTrigger::OnTriggerEnter2D(Engine::Collider2D*) { Debug::Log("ButtonTrigger : OnTriggerEnter2D"); }

void ButtonTrigger::OnTriggerExit2D(Engine::Collider2D*) { Debug::Log("ButtonTrigger : OnTriggerExit2D"); }

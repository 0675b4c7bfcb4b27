#include "engine/routines/CoroutineHandler.h"

#include "platform/scene/GameObject.h"

Engine::PerWorld<Engine::Ref<CoroutineHandler>> CoroutineHandler::instance_;

CoroutineHandler* CoroutineHandler::Instance() {
  if (!*instance_) {
    auto* go = Engine::GameObject::Create("CoroutineHandler");
    Engine::DontDestroyOnLoad(go);
    *instance_ = go->AddComponent<CoroutineHandler>();
  }
  return instance_->Get();
}

#pragma once
// The app manager's single instance, as the engine helpers see it: the root object's scene
// component that lives across scene loads. The app layer sets it when it creates its manager;
// none before that.
#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"

struct AppManagerInstance {
  static Engine::PerWorld<Engine::Ref<Engine::MonoBehaviour>> _instance;
};

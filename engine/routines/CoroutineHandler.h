#pragma once
// The app's one routine host for code that is not itself a behaviour: made on first use on an
// object "CoroutineHandler" that survives scene loads.
#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"

class CoroutineHandler : public Engine::MonoBehaviour {
 public:
  // The live handler, made when there is none.
  static CoroutineHandler* Instance();

 private:
  static Engine::PerWorld<Engine::Ref<CoroutineHandler>> instance_;
};

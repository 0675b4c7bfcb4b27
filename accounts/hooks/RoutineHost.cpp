#include "accounts/hooks/RoutineHost.h"

#include "appbase/navigation/AppNavigator.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"

namespace {

// The fallback host: a plain component on an object of its own.
class AccountsRoutineHost : public Engine::MonoBehaviour {};
Engine::PerWorld<Engine::Ref<AccountsRoutineHost>> fallbackHost;

}  // namespace

namespace AccountsRoutines {

Engine::MonoBehaviour* Host() {
  if (auto* host = AppNavigator::Host()) return host;
  if (!*fallbackHost) {
    auto* go = Engine::GameObject::Create("AccountsRoutines");
    Engine::DontDestroyOnLoad(go);
    *fallbackHost = go->AddComponent<AccountsRoutineHost>();
  }
  return fallbackHost->Get();
}

}  // namespace AccountsRoutines

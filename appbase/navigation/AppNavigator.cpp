/*
 * Pairs the navigator with the component hosting it, in one record per world, and checks the
 * running app's identifier against a fixed list.
 */
#include "appbase/navigation/AppNavigator.h"

#include <algorithm>

#include "platform/device/Application.h"

namespace {
struct Installed {
  Engine::Ref<Engine::MonoBehaviour> host;
  AppNavigator* navigator = nullptr;
};
Engine::PerWorld<Installed> installed;
}  // namespace

// The raw pointer can't tell that its object has died but the host reference can, so it is tested
// first.
AppNavigator* AppNavigator::Instance() { return installed->host ? installed->navigator : nullptr; }

Engine::MonoBehaviour* AppNavigator::Host() { return installed->host.Get(); }

void AppNavigator::Install(Engine::MonoBehaviour* host, AppNavigator* navigator) {
  installed->host = host;
  installed->navigator = navigator;
}

void AppNavigator::Uninstall(AppNavigator* navigator) {
  // A root destroyed after a newer one installed itself must leave the newer record in place.
  if (installed->navigator == navigator) *installed = Installed{};
}

Engine::PerWorld<std::vector<std::string>> AppNavigator::videoAppIdentifiers{
    std::vector<std::string>{"com.veskid.skyloft.songs", "com.veskid.skyloft.songs2",
                             "com.veskid.skyloft.episodes", "com.veskid.skyloft.stories"}};

bool AppNavigator::IsVideoApps() {
  const auto& ids = *videoAppIdentifiers;
  return std::find(ids.begin(), ids.end(), Engine::Application::Identifier()) != ids.end();
}

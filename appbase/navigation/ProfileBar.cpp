/*
 * Forwards Show to a callback held per world; a later Install replaces it, and an empty one is
 * skipped.
 */
#include "appbase/navigation/ProfileBar.h"

#include "platform/runtime/PerWorld.h"

namespace ProfileBar {

namespace {
Engine::PerWorld<std::function<void(bool)>> installed;
}  // namespace

void Show(bool isMainScene) {
  if (auto& show = *installed) show(isMainScene);
}

void Install(std::function<void(bool isMainScene)> show) { *installed = std::move(show); }

}  // namespace ProfileBar

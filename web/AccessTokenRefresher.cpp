/*
 * Keeps the installed refresher in a per-world slot, so Current() gives null until Install() has
 * run in that world.
 */
#include "web/AccessTokenRefresher.h"

#include "platform/runtime/PerWorld.h"

namespace {
Engine::PerWorld<std::shared_ptr<IAccessTokenRefresher>> installed;
}  // namespace

IAccessTokenRefresher* IAccessTokenRefresher::Current() { return installed->get(); }

void IAccessTokenRefresher::Install(std::shared_ptr<IAccessTokenRefresher> refresher) {
  *installed = std::move(refresher);
}

/*
 * Holds each world's session store, null until one is installed. Session and AccountId look it up
 * on each call, so a replaced store takes effect at once.
 */
#include "web/SessionStore.h"

#include "platform/runtime/PerWorld.h"

namespace {
Engine::PerWorld<std::shared_ptr<ISessionStore>> installed;
}  // namespace

ISessionStore* ISessionStore::Current() { return installed->get(); }

void ISessionStore::Install(std::shared_ptr<ISessionStore> store) { *installed = std::move(store); }

std::string ISessionStore::Session() {
  auto* store = Current();
  return store ? store->SessionId() : std::string();
}

std::string ISessionStore::AccountId() {
  auto* store = Current();
  return store ? store->AccId() : std::string();
}

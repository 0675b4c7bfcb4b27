#include "web/WebAppHooks.h"

#include "platform/runtime/PerWorld.h"

namespace {
Engine::PerWorld<WebAppHooks> hooks;
}  // namespace

WebAppHooks& WebAppHooks::Current() { return *hooks; }

void WebAppHooks::ReStartApplication() {
  if (auto& hook = Current().reStartApplication) hook();
}

std::string WebAppHooks::Session() {
  auto& hook = Current().session;
  return hook ? hook() : std::string();
}

std::string WebAppHooks::AccId() {
  auto& hook = Current().accId;
  return hook ? hook() : std::string();
}

std::string WebAppHooks::CurrentProfileId() {
  auto& hook = Current().currentProfileId;
  return hook ? hook() : std::string();
}

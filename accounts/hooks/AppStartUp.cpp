/*
 * Holds each world's start-up object; Install swaps it and returns the old one, so a caller can
 * restore it.
 */
#include "accounts/hooks/AppStartUp.h"

#include <utility>

#include "platform/runtime/PerWorld.h"

namespace {
Engine::PerWorld<std::shared_ptr<IAppStartUp>> installed;
}  // namespace

IAppStartUp* IAppStartUp::Current() { return installed->get(); }

std::shared_ptr<IAppStartUp> IAppStartUp::Install(std::shared_ptr<IAppStartUp> startUp) {
  return std::exchange(*installed, std::move(startUp));
}

/*
 * Holds each world's profile store behind a borrowed pointer, null until one is installed; Id
 * checks for that and returns an empty string.
 */
#include "web/CurrentProfile.h"

#include "platform/runtime/PerWorld.h"

namespace {
Engine::PerWorld<std::shared_ptr<ICurrentProfile>> installed;
}  // namespace

ICurrentProfile* ICurrentProfile::Current() { return installed->get(); }

void ICurrentProfile::Install(std::shared_ptr<ICurrentProfile> profile) { *installed = std::move(profile); }

std::string ICurrentProfile::Id() {
  auto* profile = Current();
  return profile ? profile->CurrentProfileId() : std::string();
}

/*
 * Keeps one profile source per world and answers the static readers through it, each testing for a
 * missing source first.
 */
#include "appbase/services/ChildProfile.h"

#include <utility>

#include "platform/runtime/PerWorld.h"

namespace {
Engine::PerWorld<std::shared_ptr<IChildProfile>> installed;
}  // namespace

IChildProfile* IChildProfile::Current() { return installed->get(); }

std::shared_ptr<IChildProfile> IChildProfile::Install(std::shared_ptr<IChildProfile> profile) {
  // Ownership of the replaced profile passes to the caller, who can install it again later.
  return std::exchange(*installed, std::move(profile));
}

bool IChildProfile::HasStore() {
  auto* profile = Current();
  // An installed profile is not enough: its store must have started too.
  return profile && profile->StoreExists();
}

std::optional<AppProfile> IChildProfile::Get() {
  auto* profile = Current();
  return profile ? profile->Profile() : std::nullopt;
}

std::string IChildProfile::CurrentName() {
  auto* profile = Current();
  return profile ? profile->Name() : std::string();
}

std::string IChildProfile::CurrentImage() {
  auto* profile = Current();
  return profile ? profile->Image() : std::string();
}

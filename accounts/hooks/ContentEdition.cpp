/*
 * Holds each world's content edition and answers its account type.
 */
#include "accounts/hooks/ContentEdition.h"

#include <utility>

#include "platform/runtime/PerWorld.h"

namespace {
Engine::PerWorld<std::shared_ptr<IContentEdition>> installed;
}  // namespace

IContentEdition* IContentEdition::Current() { return installed->get(); }

std::shared_ptr<IContentEdition> IContentEdition::Install(std::shared_ptr<IContentEdition> edition) {
  return std::exchange(*installed, std::move(edition));
}

std::optional<int> IContentEdition::SettingsAccountType() {
  // None has two causes that callers cannot tell apart: no edition installed, or an edition whose
  // settings are missing.
  auto* edition = Current();
  return edition ? edition->AccountType() : std::nullopt;
}

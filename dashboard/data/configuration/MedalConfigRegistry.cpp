/*
 * Looks up medals through a map built on the first Get, and filters the navigation-bar entries
 * anew on each call.
 */
#include "dashboard/data/configuration/MedalConfigRegistry.h"

#include <algorithm>

#include "dashboard/core/StringExtensions.h"
#include "dashboard/data/configuration/MedalConfig.h"
#include "dashboard/data/configuration/NavigationBarItemConfig.h"
#include "dashboard/data/configuration/NavigationBarItemConfigRegistry.h"
#include "engine/debug/Debug.h"
#include "engine/localization/Localization.h"
#include "platform/runtime/Errors.h"

namespace VazDashboard::Configuration {

const MedalConfig* MedalConfigRegistry::Get(Model::Medal medal) const {
  if (!byMedal) {
    std::map<Model::Medal, const MedalConfig*> map;
    // The map holds pointers into entries, and callers get them too, so they last only as long as
    // this registry. A second entry for Gold would throw before byMedal is set.
    for (const auto& entry : entries)
      if (!map.emplace(entry.medal, &entry).second)
        throw Engine::DuplicateKeyException(Engine::EnumName(entry.medal));
    byMedal = std::move(map);
  }
  if (auto found = byMedal->find(medal); found != byMedal->end()) return found->second;
  Debug::LogWarning(
      Engine::Format("Couldn't find an entry for medal [{0}]. Returning null.", Engine::EnumName(medal)));
  return nullptr;
}

std::vector<NavigationBarItemConfig> NavigationBarItemConfigRegistry::Entries() const {
  // A fresh copy in the configured order; entries with Include false are left out.
  std::vector<NavigationBarItemConfig> included;
  for (const auto& entry : entries)
    if (entry.Include) included.push_back(entry);
  return included;
}

}  // namespace VazDashboard::Configuration

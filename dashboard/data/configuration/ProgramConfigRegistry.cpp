/*
 * Serves programs sorted by order, the same list with an "ALL" entry in front, and look-up by id.
 * Each of the three results is built on first use and kept; the other two are built from the
 * sorted list, so they share its config objects.
 */
#include "dashboard/data/configuration/ProgramConfigRegistry.h"

#include <algorithm>

#include "dashboard/core/StringExtensions.h"
#include "dashboard/data/configuration/ProgramConfig.h"
#include "engine/debug/Debug.h"
#include "engine/localization/Localization.h"
#include "platform/runtime/Errors.h"

namespace VazDashboard::Configuration {

const std::vector<std::shared_ptr<ProgramConfig>>& ProgramConfigRegistry::Entries() const {
  if (!sorted) {
    // Sorts a copy, so entries keeps its array order.
    sorted = entries;
    std::stable_sort(sorted->begin(), sorted->end(),
                     [](const auto& a, const auto& b) { return a->Order() < b->Order(); });
  }
  return *sorted;
}

const std::vector<std::shared_ptr<ProgramConfig>>& ProgramConfigRegistry::EntriesPlusAll() const {
  if (!plusAll) {
    ProgramConfig::Fields all;
    all.levelName = "ALL";
    plusAll.emplace();
    plusAll->push_back(ProgramConfig::Construct(std::move(all)));
    for (const auto& entry : Entries()) plusAll->push_back(entry);
  }
  return *plusAll;
}

std::shared_ptr<ProgramConfig> ProgramConfigRegistry::Get(const std::string& programID) const {
  if (!byID) {
    std::map<std::string, std::shared_ptr<ProgramConfig>> map;
    for (const auto& entry : Entries()) {
      // A single entry without an id makes every Get throw, whatever id is asked for, because byID
      // is set only after the whole loop has passed.
      if (!entry->ID()) throw Engine::ArgumentNullException("key");
      if (!map.emplace(*entry->ID(), entry).second) throw Engine::DuplicateKeyException(*entry->ID());
    }
    byID = std::move(map);
  }
  if (auto found = byID->find(programID); found != byID->end()) return found->second;
  Debug::LogWarning("Couldn't find config entry for program ID [" + programID + "]. Returning null.");
  return nullptr;
}

}  // namespace VazDashboard::Configuration

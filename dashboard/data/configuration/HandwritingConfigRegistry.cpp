/*
 * Finds handwriting activities by id and builds the list with the "all" choice; both results are
 * made on first use and kept in the registry.
 */
#include "dashboard/data/configuration/HandwritingConfigRegistry.h"

#include "dashboard/core/ViewResolver.h"
#include "dashboard/data/configuration/HandwritingActivityConfig.h"
#include "engine/debug/Debug.h"
#include "platform/runtime/Errors.h"

namespace VazDashboard::Configuration {

std::shared_ptr<HandwritingActivityConfig> HandwritingConfigRegistry::Get(const std::string& id) const {
  if (!byID) {
    std::map<std::string, std::shared_ptr<HandwritingActivityConfig>> map;
    // Two activities with the same id throw before byID is set, so no partial map is kept; an
    // activity without an id throws from ID() itself.
    for (const auto& activity : activities)
      if (!map.emplace(activity->ID(), activity).second) throw Engine::DuplicateKeyException(activity->ID());
    byID = std::move(map);
  }
  if (auto found = byID->find(id); found != byID->end()) return found->second;
  Debug::LogWarning("Couldn't find config entry for handwriting activity ID [" + id + "]. Returning null.");
  return nullptr;
}

const std::vector<std::shared_ptr<HandwritingActivityConfig>>& HandwritingConfigRegistry::EntriesPlusAll()
    const {
  if (!plusAll) {
    plusAll.emplace();
    // The pseudo-entry goes into this list alone, so Get("all") finds nothing unless an activity
    // has that id.
    plusAll->push_back(HandwritingActivityConfig::Construct({"all", "ALL", nullptr, 0, {}}));
    for (const auto& activity : activities) plusAll->push_back(activity);
  }
  return *plusAll;
}

}  // namespace VazDashboard::Configuration

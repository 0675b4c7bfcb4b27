/*
 * Looks up a stage's endpoint through a map that the first Get builds from the entry list and
 * later calls reuse.
 */
#include "dashboard/data/configuration/EndpointConfigRegistry.h"

#include <algorithm>

#include "dashboard/core/StringExtensions.h"
#include "dashboard/data/configuration/EndpointConfig.h"
#include "dashboard/data/configuration/EndpointStage.h"
#include "engine/debug/Debug.h"
#include "engine/localization/Localization.h"
#include "platform/runtime/Errors.h"

namespace VazDashboard::Configuration {

const EndpointConfig* EndpointConfigRegistry::Get(EndpointStage stage) const {
  if (!byStage) {
    std::map<EndpointStage, const EndpointConfig*> map;
    // The map points into entries, so that vector must not change once the map exists. Two Beta
    // entries throw before byStage is set, and the next Get tries the build again.
    for (const auto& entry : entries)
      if (!map.emplace(entry.Stage, &entry).second)
        throw Engine::DuplicateKeyException(Engine::EnumName(entry.Stage));
    byStage = std::move(map);
  }
  if (auto found = byStage->find(stage); found != byStage->end()) return found->second;
  Debug::LogWarning(
      Engine::Format("Couldn't find endpoint for stage [{0}]. Returning null.", Engine::EnumName(stage)));
  return nullptr;
}

}  // namespace VazDashboard::Configuration

/*
 * Hands out the play state's offline flag by reference, so a write through it changes that shared
 * flag.
 */
#include "content/bundles/ContentState.h"

#include "engine/state/CommonGlobalStateData.h"

namespace AssetBundleManager {

bool& ContentState::IsOfflineMode() { return *CommonGlobalStateData::IsOfflineMode; }

}  // namespace AssetBundleManager

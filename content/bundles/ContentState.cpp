#include "content/bundles/ContentState.h"

#include "app/state/GlobalStateData.h"

namespace AssetBundleManager {

bool& ContentState::IsOfflineMode() { return *GlobalStateData::IsOfflineMode; }

}  // namespace AssetBundleManager

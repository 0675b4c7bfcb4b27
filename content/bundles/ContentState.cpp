#include "content/bundles/ContentState.h"

#include "appbase/state/GlobalStateData.h"

namespace AssetBundleManager {

bool& ContentState::IsOfflineMode() { return *GlobalStateData::IsOfflineMode; }

}  // namespace AssetBundleManager

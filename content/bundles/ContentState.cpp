#include "content/bundles/ContentState.h"

#include "appbase/state/AppSettings.h"

namespace AssetBundleManager {

bool& ContentState::IsOfflineMode() { return *AppSettings::IsOfflineMode; }

}  // namespace AssetBundleManager

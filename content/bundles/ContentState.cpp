#include "content/bundles/ContentState.h"

#include "app/state/AppSettings.h"

namespace AssetBundleManager {

bool& ContentState::IsOfflineMode() { return *AppSettings::IsOfflineMode; }

}  // namespace AssetBundleManager

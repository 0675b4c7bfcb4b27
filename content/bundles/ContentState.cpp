#include "content/bundles/ContentState.h"

#include "platform/runtime/PerWorld.h"

namespace AssetBundleManager {

namespace {
Engine::PerWorld<bool> offlineMode{false};
}  // namespace

bool& ContentState::IsOfflineMode() { return *offlineMode; }

}  // namespace AssetBundleManager

#pragma once

namespace AssetBundleManager {

// Process-wide content state that the root object sets at start-up (the play state's flag).
class ContentState {
 public:
  // The app runs in the offline mode: manifest and file list come only from the device copies.
  static bool& IsOfflineMode();
};

}  // namespace AssetBundleManager

#pragma once
// The offline home's scene, built by code: "OfflineMainScene" with the tab bar of the five
// curricula, the lesson list, the lesson page, the exit button and the way back online.
namespace AssetBundleManager::OfflineMainScene {

inline constexpr const char* kName = "OfflineMainScene";
// Registers the scene's builder (in place of any stand-in of that name).
void Register();

}  // namespace AssetBundleManager::OfflineMainScene

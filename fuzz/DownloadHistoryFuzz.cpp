// The download-history file of the content bundles, read back as at start-up, with its sizes
// summed: an empty history or the stored one, sizes held in range; no crash, no overflow.
#include <cstddef>
#include <cstdint>
#include <span>

#include "content/bundles/AssetbundleCapacityManager.h"
#include "fuzz/FuzzSupport.h"
#include "platform/device/Application.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::QuietLog();
  static const bool configured = [] {
    Engine::ApplicationOptions options;
    options.dataFolder = Fuzz::ScratchFolder("downloadhistory").string();
    Engine::Application::Configure(options);
    return true;
  }();
  (void)configured;
  Fuzz::WriteFile(
      Engine::Application::PersistentDataPath() + AssetBundleManager::AssetbundleCapacityManager::fileName,
      std::span<const uint8_t>(data, size));
  AssetBundleManager::AssetbundleCapacityManager history;
  history.Load();
  (void)history.TotalAssetSize();
  for (const auto& name : history.GetItemNames()) (void)history.GetAssetbundleSize(name);
  return 0;
}

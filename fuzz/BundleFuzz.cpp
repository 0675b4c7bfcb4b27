// A downloaded content bundle opened from memory: the archive, its index, and every entry
// imported as the app would load it. Refusing the archive or an entry (logged) is fine; a crash, a
// sanitizer report or an allocation far beyond the input is not.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "platform/assets/AssetBundle.h"
#include "platform/runtime/Errors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::QuietLog();
  std::shared_ptr<Engine::AssetBundle> bundle;
  try {
    bundle = Engine::AssetBundle::OpenMemory(std::vector<uint8_t>(data, data + size), "fuzz");
  } catch (const Engine::Exception&) {
    return 0;
  }
  for (const auto& name : bundle->GetAllAssetNames()) {
    bundle->Contains(name);
    bundle->LoadAsset(name, Engine::AssetType::Any);
  }
  bundle->LoadAllAssets(Engine::AssetType::Any);
  bundle->Unload(true);
  return 0;
}

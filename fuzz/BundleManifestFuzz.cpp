// The manifest bundle's JSON: bundle names, hashes and dependencies, then the dependency walk
// (cycles included). FormatException or a manifest; nothing else.
#include <cstddef>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "fuzz/FuzzSupport.h"
#include "platform/assets/AssetBundle.h"
#include "platform/runtime/Errors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::QuietLog();
  auto json = nlohmann::json::parse(data, data + size, nullptr, false);
  if (json.is_discarded()) return 0;
  try {
    auto manifest = Engine::AssetBundleManifest::FromJson(json, "fuzz");
    for (const auto& bundle : manifest->GetAllAssetBundles()) {
      if (manifest->GetAssetBundleHash(bundle).ToString().size() != 32) __builtin_trap();
      manifest->GetAllDependencies(bundle);
    }
    manifest->ToJson().dump();
  } catch (const Engine::FormatException&) {
  }
  return 0;
}

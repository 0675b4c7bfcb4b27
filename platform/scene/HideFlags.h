#pragma once
// How an object or asset shows in the authoring tools and whether it is saved or unloaded.
// Kept as flags that code reads; the one effect here is that Resources::UnloadUnusedAssets
// spares assets marked DontUnloadUnusedAsset.
#include <cstdint>

namespace Engine {

enum class HideFlags : std::uint32_t {
  None = 0,
  HideInHierarchy = 1,
  HideInInspector = 2,
  DontSaveInEditor = 4,
  NotEditable = 8,
  DontSaveInBuild = 16,
  DontUnloadUnusedAsset = 32,
  DontSave = 52,         // DontSaveInEditor | DontSaveInBuild | DontUnloadUnusedAsset
  HideAndDontSave = 61,  // DontSave | HideInHierarchy | NotEditable
};

constexpr HideFlags operator|(HideFlags a, HideFlags b) {
  return static_cast<HideFlags>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr HideFlags operator&(HideFlags a, HideFlags b) {
  return static_cast<HideFlags>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
// True when every flag of `wanted` is set.
constexpr bool HasFlags(HideFlags flags, HideFlags wanted) { return (flags & wanted) == wanted; }

}  // namespace Engine

#pragma once
// Layers by name and masks of layers. Layers 0 to 31; the engine's built-in names are known,
// the app names its own with SetLayerName.
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

struct LayerMask {
  int value = 0;
  constexpr LayerMask() = default;
  constexpr LayerMask(int mask) : value(mask) {}
  constexpr operator int() const { return value; }

  // -1 for a name no layer has.
  static int NameToLayer(std::string_view name);
  // Empty for an unnamed layer.
  static std::string LayerToName(int layer);
  // Mask of the named layers; unknown names add nothing.
  static int GetMask(std::initializer_list<std::string_view> names);
  static void SetLayerName(int layer, std::string name);
};

// Every layer but "Ignore Raycast".
inline constexpr int DefaultRaycastLayers = ~(1 << 2);
inline constexpr int AllLayers = -1;

}  // namespace Engine

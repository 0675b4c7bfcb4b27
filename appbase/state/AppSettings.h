#pragma once
// The user's options for this run: offline play, the networks downloads may use, clearing played
// content, the video definition and the storage limits. Written by the settings screens and the
// mode choice; per world, main thread only.
//
//   if (*AppSettings::IsOfflineMode) ...
#include <optional>

#include "platform/runtime/Enum.h"
#include "platform/runtime/PerWorld.h"

VESK_ENUM(DefinitionState, int, Low = 0, Middle = 1, High = 2)

class AppSettings {
 public:
  template <class T>
  using Value = Engine::PerWorld<T>;

  static inline Value<bool> IsOfflineMode{false};
  static inline Value<std::optional<bool>> option_useWifi;
  static inline Value<bool> option_useCellular{true};
  static inline Value<bool> option_useClearContent{true};
  static inline Value<bool> option_useDefinition{false};
  static inline Value<DefinitionState> definitionState{DefinitionState::Middle};
  static inline Value<int> minCapacityLimit{0};
  static inline Value<int> maxCapacityLimit{0};
  static inline Value<bool> option_capacity{false};
  static inline Value<bool> option_download{false};

  // False until first written; the first read stores false.
  static bool Option_useWifi();
  static void SetOption_useWifi(bool value) { *option_useWifi = value; }
  // The stored flags; always false in an embedded build.
  static bool Option_capacity();
  static bool Option_download();
};

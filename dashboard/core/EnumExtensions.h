#pragma once
// Localized texts of enumeration values. An enumeration gives a value its own text key with a
// LocalizationID(E) function found next to it (returning null for values without one); other
// values use their name as the key.
#include <string>

#include "engine/localization/Localization.h"
#include "platform/runtime/Enum.h"

namespace VazDashboard::Extensions {

class EnumExtensions {
 public:
  template <Engine::NamedEnum E>
  static std::string GetLocalizedText(E value) {
    if constexpr (requires { LocalizationID(value); }) {
      if (const char* id = LocalizationID(value)) return Localization::Localization::LT(id);
    }
    return Localization::Localization::LT(Engine::EnumName(value));
  }
};

}  // namespace VazDashboard::Extensions

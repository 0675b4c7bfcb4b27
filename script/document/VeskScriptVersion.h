#pragma once
// The version of the scripting runtime, as script tools report it.
#include "platform/runtime/Version.h"

namespace VeskScript {

// Kept as a named part of the module's surface; nothing in the app uses it yet.
struct VeskScriptVersion {
  static constexpr const char* VersionString = "0.19.12";
  static constexpr Engine::Version Version = Engine::Version::Parse("0.19.12");
  static constexpr const char* DllVersionString = "0.0.0";
};

}  // namespace VeskScript

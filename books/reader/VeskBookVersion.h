#pragma once
// The book reader's version; nothing reads it.
#include "platform/runtime/Version.h"

namespace VeskBook2 {

// Kept as a named part of the module's surface; nothing in the app uses it yet.
struct VeskBookVersion {
  static constexpr const char* VersionString = "1.0.1";
  static constexpr Engine::Version Version = Engine::Version::Parse(VersionString);
  static constexpr const char* DllVersionString = "1.0.0";
};

}  // namespace VeskBook2

#pragma once
// The book reader's version; nothing reads it.
#include "platform/runtime/Version.h"

namespace VeskBook2 {

struct VeskBookVersion {
  static constexpr const char* VersionString = "1.0.1";
  static constexpr Engine::Version Version = Engine::Version::Parse(VersionString);
  static constexpr const char* DllVersionString = "1.0.0";
};

}  // namespace VeskBook2

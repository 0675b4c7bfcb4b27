#pragma once
// Small text helpers of the dashboard: a composite format that reports a bad format instead of
// raising it, the usual emptiness tests, byte counts in units and an object's path.
#include <string>
#include <string_view>

#include "platform/runtime/Enum.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Format.h"

namespace VazDashboard {

class StringExtensions {
 public:
  // Formats with the invariant culture; false and an empty result on a format error only.
  template <class... Args>
  static bool TryFormat(std::string_view format, std::string& result, const Args&... values) {
    try {
      result = Engine::Format(format, values...);
      return true;
    } catch (const Engine::FormatException&) {
      result.clear();
      return false;
    }
  }
  // The formatted text; empty on a format error.
  template <class... Args>
  static std::string FormatOrEmpty(std::string_view format, const Args&... values) {
    std::string result;
    TryFormat(format, result, values...);
    return result;
  }
};

}  // namespace VazDashboard

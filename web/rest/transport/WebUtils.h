#pragma once
// HTTP dates ("Sat, 01 Jun 2024 10:00:00 GMT"), always universal time.
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/DateTime.h"

namespace VeskWeb {

class WebUtils {
 public:
  static constexpr std::string_view HttpDateFormat = "ddd, dd MMM yyyy HH:mm:ss 'GMT'";

  // Exactly HttpDateFormat (English day and month names, the day name matching the date); the
  // date as universal time.
  static bool ParseHttpDate(std::string_view dateText, ::Engine::DateTime& date);
  // The date in universal time, as HttpDateFormat.
  static std::string GetHttpDate(::Engine::DateTime date);
};

}  // namespace VeskWeb

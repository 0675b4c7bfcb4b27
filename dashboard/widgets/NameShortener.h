#pragma once
// A child's name cut to fit a header: names of more than five characters keep their first four
// (trailing blanks trimmed) and "..."; no name at all gives the caller's fallback.
#include <optional>
#include <string>

namespace VazDashboard {

class NameShortener {
 public:
  static constexpr std::size_t MaximumLength = 5;
  static constexpr std::size_t KeptLength = 4;
  // Characters are counted as UTF-8 code points.
  static std::string Shorten(const std::optional<std::string>& name, const std::string& fallback);
};

}  // namespace VazDashboard

#pragma once
// The localization library's version.
#include <string>
#include <string_view>

namespace Localization {

class LocalizationVersion {
 public:
  struct VersionNumber {
    int Major = 0, Minor = 0, Build = 0;
    std::string ToString() const {
      return std::to_string(Major) + "." + std::to_string(Minor) + "." + std::to_string(Build);
    }
    bool operator==(const VersionNumber&) const = default;
  };

  static constexpr VersionNumber Version{1, 4, 0};
  static constexpr std::string_view VersionString = "1.4.0";
  static constexpr std::string_view DLLVersionString = "1.0.0";
};

}  // namespace Localization

#pragma once
// The REST client library's version: the one the user agent carries.
#include <string_view>

namespace VeskWeb {

class VeskWebVersion {
 public:
  static constexpr std::string_view VersionString = "2.5.0";
  // Not used by the library.
  static constexpr std::string_view DllVersionString = "2.0.0";

  struct VersionValue {
    int major = 0, minor = 0, build = 0;
    friend bool operator==(const VersionValue&, const VersionValue&) = default;
  };
  // VersionString as a version value.
  static constexpr VersionValue Version() { return {2, 5, 0}; }
};

}  // namespace VeskWeb

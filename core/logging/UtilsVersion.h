#pragma once
// The utility library's version.
#include <string_view>

namespace Utils {

struct LibraryVersion {
  int major;
  int minor;
  int build;
};

class UtilsVersion {
 public:
  static constexpr LibraryVersion Version{1, 1, 2};
  static constexpr std::string_view VersionString = "1.1.2";
  static constexpr std::string_view DllVersionString = "1.0.0";
};

}  // namespace Utils

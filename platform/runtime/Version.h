#pragma once
// A version value of up to four dot-separated numbers ("3.4.0"), as modules state their own.
#include <compare>
#include <string_view>

namespace Engine {

struct Version {
  int major = 0;
  int minor = 0;
  int build = -1;     // -1: not given
  int revision = -1;  // -1: not given

  // "major.minor[.build[.revision]]" of decimal numbers; fails to compile when used on a
  // malformed constant.
  static constexpr Version Parse(std::string_view text) {
    Version v;
    int* parts[] = {&v.major, &v.minor, &v.build, &v.revision};
    int count = 0;
    size_t i = 0;
    while (true) {
      if (count == 4 || i >= text.size() || text[i] < '0' || text[i] > '9') throw "malformed version";
      int n = 0;
      while (i < text.size() && text[i] >= '0' && text[i] <= '9') n = n * 10 + (text[i++] - '0');
      *parts[count++] = n;
      if (i == text.size()) break;
      if (text[i++] != '.') throw "malformed version";
    }
    if (count < 2) throw "malformed version";
    return v;
  }

  friend constexpr auto operator<=>(const Version&, const Version&) = default;
};

}  // namespace Engine

#pragma once
// Bounds on what a script text may make the runtime build. Past one, the reader gives the null its
// format gives for bad text and logs an error that names the limit.
#include <cstddef>

namespace VeskScript {

struct ScriptLimits {
  static constexpr std::size_t MaxValueTextLength = std::size_t{1} << 20;  // bytes of one value text
  static constexpr std::size_t MaxItems = 65536;                           // items of one array or list
  static constexpr int MaxNesting = 16;  // bracketed forms and type arguments within each other
};

}  // namespace VeskScript

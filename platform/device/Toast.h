#pragma once
// Toast messages as the phone shows them: at most one on screen; a new one replaces it.
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class Toast {
 public:
  enum Length { LENGTH_SHORT = 0, LENGTH_LONG = 1 };
  static void Show(std::string text, Length length = LENGTH_SHORT);
  static void Cancel();
  // The toast on screen, if any.
  static std::optional<std::string> Current();
  // Every toast shown, in order (tests).
  static std::vector<std::string> History();
};

}  // namespace Engine

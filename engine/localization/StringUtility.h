#pragma once
// Plain reversal helpers for right-to-left text without tags.
#include <string>
#include <string_view>

namespace Localization::Internal {

class StringUtility {
 public:
  // The code points in reverse order.
  static std::string FlipString(std::string_view input);
  // Backslash-n and backslash-r as characters, then every non-empty line reversed; empty lines
  // are dropped with their line feed.
  static std::string FlipText(std::string_view input);
};

}  // namespace Localization::Internal

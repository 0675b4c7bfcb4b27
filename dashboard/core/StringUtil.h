/*
 * Tests for missing text that take a pointer, so null counts as empty.
 */
#pragma once
// String helpers.
#include <string>

namespace VazDashboard {

class StringUtil {
 public:
  static bool IsNullOrEmpty(const std::string* text) { return !text || text->empty(); }
  static bool IsNullOrWhitespace(const std::string* text);
};

}  // namespace VazDashboard

#pragma once
// What the dashboard shows about programs, medals and the navigation bar: entries configured as
// data, with look-ups by key (an absent key logs a warning and gives null) and "all"
// pseudo-entries first in the plus-all lists that the filter pickers show. Lists and maps are
// built on first read and kept.
#include <string>

namespace VazDashboard::Configuration {

// One lesson of a program or subprogram; number 0 is the "all" choice.
class LessonConfig {
 public:
  explicit LessonConfig(int lessonNumber) : LessonNumber(lessonNumber) {}
  // The localized "ALL" for 0, else "LESSON_X" formatted with the number.
  std::string Name() const;
  int LessonNumber;
};

}  // namespace VazDashboard::Configuration

#pragma once
// The lessons of a program or subprogram, 1 to its count, with or without the "all lessons" entry
// the program filter's lesson choices start with.
#include <memory>
#include <optional>
#include <vector>

#include "dashboard/data/configuration/LessonConfig.h"

namespace VazDashboard::Configuration {

// Lessons 1 to count, and the same after the pseudo-lesson 0; made once.
class LessonList {
 public:
  explicit LessonList(int lessonCount) : lessonCount(lessonCount) {}
  const std::vector<std::shared_ptr<LessonConfig>>& Lessons() const;
  const std::vector<std::shared_ptr<LessonConfig>>& LessonsPlusAll() const;

 private:
  int lessonCount;
  mutable std::optional<std::vector<std::shared_ptr<LessonConfig>>> lessons, lessonsPlusAll;
};

}  // namespace VazDashboard::Configuration

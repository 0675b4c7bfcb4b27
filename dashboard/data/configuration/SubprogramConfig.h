#pragma once
// One subprogram of a program, with its name and lessons, for the portfolio pages' program filter.
#include <optional>
#include <string>

#include "dashboard/data/configuration/LessonList.h"

namespace VazDashboard::Configuration {

class SubprogramConfig : public LessonList {
 public:
  SubprogramConfig(std::optional<std::string> id, std::optional<std::string> nameID, int lessonCount)
      : LessonList(lessonCount), id(std::move(id)), nameID(std::move(nameID)) {}
  const std::optional<std::string>& ID() const { return id; }
  // The localized name key; "ALL" for a subprogram made without one.
  std::string Name() const;

 private:
  std::optional<std::string> id, nameID;
};

}  // namespace VazDashboard::Configuration

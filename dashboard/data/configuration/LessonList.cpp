/*
 * Builds the lesson lists on first use and gives lessons and subprograms their localized names.
 */
#include "dashboard/data/configuration/LessonList.h"

#include "dashboard/core/StringExtensions.h"
#include "dashboard/data/configuration/LessonConfig.h"
#include "dashboard/data/configuration/SubprogramConfig.h"
#include "engine/localization/Localization.h"

namespace VazDashboard::Configuration {

std::string LessonConfig::Name() const {
  if (LessonNumber == 0) return Localization::Localization::LT("ALL");
  std::string name;
  StringExtensions::TryFormat(Localization::Localization::LT("LESSON_X"), name, LessonNumber);
  return name;
}

const std::vector<std::shared_ptr<LessonConfig>>& LessonList::Lessons() const {
  if (!lessons) {
    lessons.emplace();
    // Numbers start at 1 because 0 is kept for the "all" choice: a count of 3 gives 1, 2, 3, and a
    // count of 0 or less gives an empty list.
    for (int i = 1; i <= lessonCount; ++i) lessons->push_back(std::make_shared<LessonConfig>(i));
  }
  return *lessons;
}

const std::vector<std::shared_ptr<LessonConfig>>& LessonList::LessonsPlusAll() const {
  if (!lessonsPlusAll) {
    lessonsPlusAll.emplace();
    lessonsPlusAll->push_back(std::make_shared<LessonConfig>(0));
    // Both lists share the same LessonConfig objects; only the entry for 0 is new.
    for (const auto& lesson : Lessons()) lessonsPlusAll->push_back(lesson);
  }
  return *lessonsPlusAll;
}

// A subprogram without a name id is shown as the "all" choice.
std::string SubprogramConfig::Name() const { return Localization::Localization::LT(nameID.value_or("ALL")); }

}  // namespace VazDashboard::Configuration

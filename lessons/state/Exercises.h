#pragma once
// The current exercise as the lesson flow builds it: a lesson page with its activity kind,
// content row and the row's master-data version.
#include <string>

#include "appbase/state/ExerciseInfo.h"
#include "lessons/state/ExerciseType.h"

namespace Lessons {

inline ExerciseInfo ExerciseOfPage(std::string pageId, ExerciseType type, int contentIndex, int version) {
  ExerciseInfo info(0, static_cast<int>(type), contentIndex, version);
  info.strContentID = std::move(pageId);
  return info;
}

}  // namespace Lessons

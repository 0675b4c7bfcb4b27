#pragma once
// The exercise being played: the lesson page (or a numeric content id), its activity kind, its
// content row and that row's master-data version. Stamped on every learning event.
#include <cstdint>
#include <string>

#include "lessons/state/ExerciseType.h"
#include "platform/runtime/Reflection.h"

struct ExerciseInfo {
  int64_t contentID = 0;
  std::string strContentID;
  ExerciseType exerciseType = ExerciseType::none;
  int exerciseID = 0;
  int masterdataVersion = 0;

  ExerciseInfo() = default;
  ExerciseInfo(int64_t contentId, ExerciseType type, int id, int version)
      : contentID(contentId), exerciseType(type), exerciseID(id), masterdataVersion(version) {}
  ExerciseInfo(std::string pageId, ExerciseType type, int id, int version)
      : strContentID(std::move(pageId)), exerciseType(type), exerciseID(id), masterdataVersion(version) {}

  void Reset() { *this = ExerciseInfo(int64_t{0}, ExerciseType::none, 0, 1); }

  VESK_RECORD(ExerciseInfo, contentID, strContentID, exerciseType, exerciseID, masterdataVersion)
};

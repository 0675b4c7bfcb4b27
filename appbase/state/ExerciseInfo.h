#pragma once
// The activity being played: its lesson page, activity type, content row and the row's
// master-data version. `strContentID` is the lesson page's id (`vaz_lesson_page_mid`).
#include <cstdint>
#include <string>
#include <utility>

struct ExerciseInfo {
  int64_t contentID = 0;
  std::string strContentID;
  int exerciseType = 0;  // the page's `content_type_mid` (an ExerciseType number)
  int exerciseID = 0;    // the page's `content_index`
  int masterdataVersion = 1;
  ExerciseInfo() = default;
  // Built from a number: no page id.
  ExerciseInfo(int64_t contentId, int type, int id, int version)
      : contentID(contentId), exerciseType(type), exerciseID(id), masterdataVersion(version) {}
  // Built from a page id: content id 0.
  ExerciseInfo(std::string pageId, int type, int id, int version)
      : strContentID(std::move(pageId)), exerciseType(type), exerciseID(id), masterdataVersion(version) {}
  ExerciseInfo(int64_t contentId, std::string pageId, int type, int id, int version)
      : contentID(contentId),
        strContentID(std::move(pageId)),
        exerciseType(type),
        exerciseID(id),
        masterdataVersion(version) {}

  // Content id 0, no page id, type none, row 0, version 1.
  void Reset() { *this = ExerciseInfo(); }
};

#pragma once
// The activity being played: its lesson page, activity type, content row and the row's
// master-data version. `strContentID` is the lesson page's id (`vaz_lesson_page_mid`).
#include <string>
#include <utility>

struct ExerciseInfo {
  int contentID = 0;
  std::string strContentID;
  int exerciseType = 0;  // the page's `content_type_mid` (an ExerciseType number)
  int exerciseID = 0;    // the page's `content_index`
  int masterdataVersion = 1;
  ExerciseInfo() = default;
  ExerciseInfo(int contentId, int type, int id, int version)
      : contentID(contentId), exerciseType(type), exerciseID(id), masterdataVersion(version) {}
  ExerciseInfo(int contentId, std::string pageId, int type, int id, int version)
      : contentID(contentId),
        strContentID(std::move(pageId)),
        exerciseType(type),
        exerciseID(id),
        masterdataVersion(version) {}
};

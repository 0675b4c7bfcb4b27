#pragma once
// The lesson progress of one child profile: per lesson, the pages cleared (in the order they were
// first cleared) and the page cleared last with its time. Ids are compared exactly. A lesson is
// cleared when it has at least one open page in the master data and at least as many cleared
// entries as open pages.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Reflection.h"

struct LauncherLesson;

namespace Lessons {

// The records of the lesson progress; kept apart from the root object's view of a lesson
// (::LessonDataInfo), which the stores fill from them.
namespace Progress {

// One page entry of a lesson.
struct ExerciseDataInfo {
  std::string contentId;
  bool clear = false;

  ExerciseDataInfo() = default;
  ExerciseDataInfo(std::string id, bool isClear) : contentId(std::move(id)), clear(isClear) {}
  const std::string& ContentID() const { return contentId; }
  bool Clear() const { return clear; }
  void SetClear(bool value) { clear = value; }

  VESK_RECORD(ExerciseDataInfo, contentId, clear)
};

// The progress of one lesson.
struct LessonDataInfo {
  std::string mid;
  std::string tryMe;
  std::vector<ExerciseDataInfo> exerciseClears;
  std::string lastExercise;
  int64_t lastTime = 0;

  LessonDataInfo() = default;
  explicit LessonDataInfo(std::string lessonId) : mid(std::move(lessonId)) {}
  // From the server's lesson list: the cleared ids of open, known pages (repeats collapse).
  explicit LessonDataInfo(const LauncherLesson& lesson);

  const std::string& MID() const { return mid; }
  const std::string& TryMe() const { return tryMe; }
  const std::string& LastExercise() const { return lastExercise; }
  int64_t LastTime() const { return lastTime; }
  int ClearExerciseCount() const;
  bool IsClearLesson() const;

  void InitExercise() { exerciseClears.clear(); }
  bool IsClearExercise(std::string_view pageId) const;
  void ClearExercise(std::string_view pageId);
  void ClearLastExercise(std::string_view pageId, int64_t time);
  void ResetExercise(std::string_view pageId);

  VESK_RECORD(LessonDataInfo, mid, tryMe, exerciseClears, lastExercise, lastTime)
};

// The progress of the current profile: one record per lesson, in the order they were added.
struct ContentDataInfo {
  std::vector<LessonDataInfo> lessonDataInfos;

  int ClearContetntCount() const;
  std::vector<LessonDataInfo>& GetLessonDataInfoList() { return lessonDataInfos; }
  // Both only test that a record exists (not whether the lesson is cleared).
  bool IsDataInfo(std::string_view lessonId) const { return GetDataInfo(lessonId) != nullptr; }
  bool IsClear(std::string_view lessonId) const { return IsDataInfo(lessonId); }
  void AddDataInfo(LessonDataInfo record) { lessonDataInfos.push_back(std::move(record)); }
  LessonDataInfo* GetDataInfo(std::string_view lessonId);
  const LessonDataInfo* GetDataInfo(std::string_view lessonId) const;
  // Replaces the record of the same lesson in place; nothing when there is none.
  void UpdateDataInfo(LessonDataInfo record);

  VESK_RECORD(ContentDataInfo, lessonDataInfos)
};

// A curriculum's state; declared beside the others; nothing in the app keeps it yet: it is kept as a named
// part of the module's surface.
struct CurriculumInfo {
  bool isClear = false;
  std::string laseCurriculumMid;

  VESK_RECORD(CurriculumInfo, isClear, laseCurriculumMid)
};

}  // namespace Progress

namespace LessonPages {
// The number of open pages (`ContentOpen` 1) of a lesson in the master data.
int OpenPageCount(std::string_view lessonId);
// Whether the page exists in the master data and is open.
bool IsOpenPage(std::string_view pageId);
}  // namespace LessonPages

}  // namespace Lessons

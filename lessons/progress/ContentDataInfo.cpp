/*
 * Keeps the cleared pages of each lesson and judges from them, against the master data, whether
 * the lesson is done. The server's list passes the open-page test on its way in, while pages
 * cleared later through ClearExercise are taken without that test. Lookups are linear and return
 * the first match; a pointer to a record holds only until the list of lessons grows.
 */
#include "lessons/progress/ContentDataInfo.h"

#include <algorithm>

#include "masterdata/tables/CurriculumTables.h"
#include "web/messages/LauncherMessages.h"

namespace Lessons {

namespace LessonPages {

int OpenPageCount(std::string_view lessonId) {
  auto dic = Orvane::MasterTableVazLessonPage::GetDic();
  // Without a page table the count is zero, which makes IsClearLesson answer no for every lesson.
  if (!dic) return 0;
  int count = 0;
  for (const auto& [id, page] : *dic)
    if (page.ContentOpen == 1 && page.VazLessonMid == lessonId) ++count;
  return count;
}

bool IsOpenPage(std::string_view pageId) {
  auto page = Orvane::MasterTableVazLessonPage::GetInfo(pageId);
  return page && page->ContentOpen == 1;
}

}  // namespace LessonPages

namespace Progress {

LessonDataInfo::LessonDataInfo(const LauncherLesson& lesson) : mid(lesson.lessonMId) {
  for (const auto& id : lesson.contentMIds)
    if (LessonPages::IsOpenPage(id)) ClearExercise(id);
  lastExercise = lesson.latestContentMId;
  lastTime = lesson.dateTm;
}

int LessonDataInfo::ClearExerciseCount() const {
  return static_cast<int>(
      std::count_if(exerciseClears.begin(), exerciseClears.end(), [](const auto& e) { return e.clear; }));
}

// The test for open pages keeps a lesson with none from passing as 0 >= 0. With three open pages,
// two cleared entries give 2 >= 3 and fail.
bool LessonDataInfo::IsClearLesson() const {
  int open = LessonPages::OpenPageCount(mid);
  return open > 0 && ClearExerciseCount() >= open;
}

// Looks only for an entry, not at its flag; ResetExercise fits this by erasing the entry instead
// of setting the flag to false.
bool LessonDataInfo::IsClearExercise(std::string_view pageId) const {
  return std::any_of(exerciseClears.begin(), exerciseClears.end(),
                     [&](const auto& e) { return e.contentId == pageId; });
}

void LessonDataInfo::ClearExercise(std::string_view pageId) {
  for (auto& e : exerciseClears)
    if (e.contentId == pageId) return e.SetClear(true);
  exerciseClears.emplace_back(std::string(pageId), true);
}

void LessonDataInfo::ClearLastExercise(std::string_view pageId, int64_t time) {
  lastExercise = pageId;
  lastTime = time;
}

void LessonDataInfo::ResetExercise(std::string_view pageId) {
  auto it = std::find_if(exerciseClears.begin(), exerciseClears.end(),
                         [&](const auto& e) { return e.contentId == pageId; });
  if (it != exerciseClears.end()) exerciseClears.erase(it);
}

int ContentDataInfo::ClearContetntCount() const {
  int sum = 0;
  for (const auto& lesson : lessonDataInfos) sum += lesson.ClearExerciseCount();
  return sum;
}

LessonDataInfo* ContentDataInfo::GetDataInfo(std::string_view lessonId) {
  for (auto& lesson : lessonDataInfos)
    if (lesson.mid == lessonId) return &lesson;
  return nullptr;
}

const LessonDataInfo* ContentDataInfo::GetDataInfo(std::string_view lessonId) const {
  return const_cast<ContentDataInfo*>(this)->GetDataInfo(lessonId);
}

void ContentDataInfo::UpdateDataInfo(LessonDataInfo record) {
  if (auto* held = GetDataInfo(record.mid)) *held = std::move(record);
}

}  // namespace Progress

}  // namespace Lessons

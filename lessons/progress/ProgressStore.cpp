/*
 * Holds the record handling of the stores and translates records into the root object's form.
 * Apply delivers only when both the callback and the completion flag are set, whichever came
 * first.
 */
#include "lessons/progress/ProgressStore.h"

#include "masterdata/tables/CurriculumTables.h"

namespace Lessons {

void ProgressStore::Apply() {
  if (!onCompleteContent_ || !isCompelteContent_) return;
  // Emptied before the call, so a nested Apply finds nothing to deliver.
  auto callback = std::move(onCompleteContent_);
  onCompleteContent_ = nullptr;
  isCompelteContent_ = false;
  callback(lessonId_, exerciseInfo_);
}

std::unique_ptr<Progress::ContentDataInfo> ProgressStore::RecordsOfLessonTable() {
  auto records = std::make_unique<ContentDataInfo>();
  if (auto lessons = Orvane::MasterTableVazLesson::GetDic())
    for (const auto& [id, lesson] : *lessons) records->AddDataInfo(LessonDataInfo(id));
  return records;
}

Progress::LessonDataInfo& ProgressStore::RecordOf(const std::string& lessonId) {
  if (!dataInfo_) dataInfo_ = std::make_unique<ContentDataInfo>();
  if (auto* record = dataInfo_->GetDataInfo(lessonId)) return *record;
  // A clear of a lesson the records lack (master data newer than the file) still counts.
  dataInfo_->AddDataInfo(LessonDataInfo(lessonId));
  // Adding may move the list's storage, so a reference from an earlier call must not be kept
  // across this one.
  return dataInfo_->lessonDataInfos.back();
}

const ::LessonDataInfo* ProgressStore::GetDataInfo(const std::string& lessonMid) const {
  const LessonDataInfo* record = dataInfo_ ? dataInfo_->GetDataInfo(lessonMid) : nullptr;
  if (!record) return nullptr;
  ::LessonDataInfo& view = views_[lessonMid];
  view.lessonMid = record->mid;
  view.lastExercise = record->lastExercise;
  // The view is reused from the last call for this lesson, so its old pages must go before the
  // list is refilled.
  view.clearedExercises.clear();
  for (const auto& entry : record->exerciseClears)
    if (entry.clear) view.clearedExercises.push_back(entry.contentId);
  return &view;
}

}  // namespace Lessons

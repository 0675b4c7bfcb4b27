/*
 * Builds and looks up the lesson records and reports a completed page once. RecordOf creates
 * whatever is missing, so its caller gets a record even before a load.
 */
#include "lessons/progress/IDataController.h"

#include "masterdata/tables/CurriculumTables.h"

void IDataController::Apply() {
  if (!onCompleteContent_ || !isCompelteContent_) return;
  // The callback is taken out and the state reset before the call, so a callback set from inside
  // it is not wiped.
  auto callback = std::move(onCompleteContent_);
  onCompleteContent_ = nullptr;
  isCompelteContent_ = false;
  callback(lessonId_, exerciseInfo_);
}

std::unique_ptr<ContentDataInfo> IDataController::RecordsOfLessonTable() {
  auto records = std::make_unique<ContentDataInfo>();
  if (auto lessons = Orvane::MasterTableVazLesson::GetDic())
    for (const auto& [id, lesson] : *lessons) records->AddDataInfo(LessonDataInfo(id));
  return records;
}

LessonDataInfo& IDataController::RecordOf(const std::string& lessonId) {
  if (!dataInfo_) dataInfo_ = std::make_unique<ContentDataInfo>();
  if (auto* record = dataInfo_->GetDataInfo(lessonId)) return *record;
  // A clear of a lesson the records lack (master data newer than the file) still counts.
  dataInfo_->AddDataInfo(LessonDataInfo(lessonId));
  return dataInfo_->lessonDataInfos.back();
}

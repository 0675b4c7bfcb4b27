#pragma once
// The lesson-progress store of the current profile, as the root object holds it (IDataController)
// with the records behind it. Two kinds exist: the server-backed store (signed in: progress is
// read from and reported to the message server) and the device-backed store (one file in the
// persistent data folder).
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "appbase/services/AppServices.h"
#include "appbase/state/ExerciseInfo.h"
#include "lessons/progress/ContentDataInfo.h"

namespace Lessons {

class ProgressStore : public IDataController {
 public:
  using Action = std::function<void()>;
  using CompleteContent = std::function<void(const std::string& lessonId, const ExerciseInfo& exercise)>;

  using ContentDataInfo = Progress::ContentDataInfo;
  using LessonDataInfo = Progress::LessonDataInfo;

  // The root object's view of a lesson's record (valid until the next call for that lesson).
  const ::LessonDataInfo* GetDataInfo(const std::string& lessonMid) const override;

  // The records held; null until a load has begun.
  ContentDataInfo* DataInfo() { return dataInfo_.get(); }
  bool IsLoad() const { return dataInfo_ != nullptr; }
  void SetOnCompleteContent(CompleteContent callback) { onCompleteContent_ = std::move(callback); }
  // When a callback is set and the last ClearContent newly completed a page: calls it with that
  // lesson and exercise, then forgets both the callback and the flag.
  void Apply();

  // Marks the current exercise (the play state's lesson and exercise) cleared, then onComplete.
  void ClearContent(Action onComplete) override = 0;
  virtual void OpenLesson(const std::string& lessonId, Action onComplete) = 0;
  // Builds the records of the current profile, then onComplete.
  void Load(Action onComplete) override = 0;
  virtual void Save(Action onComplete) = 0;
  virtual void DeleteSaveFile() = 0;

  const std::string& LessonId() const { return lessonId_; }
  const ExerciseInfo& Exercise() const { return exerciseInfo_; }
  bool IsCompleteContent() const { return isCompelteContent_; }

 protected:
  // A record of every lesson of the lesson table, in the table's order.
  static std::unique_ptr<ContentDataInfo> RecordsOfLessonTable();
  // The lesson's record; one is added when the lesson has none yet.
  LessonDataInfo& RecordOf(const std::string& lessonId);

  std::unique_ptr<ContentDataInfo> dataInfo_;
  std::string lessonId_;
  ExerciseInfo exerciseInfo_;
  bool isCompelteContent_ = false;
  CompleteContent onCompleteContent_;

 private:
  mutable std::map<std::string, ::LessonDataInfo> views_;
};

}  // namespace Lessons

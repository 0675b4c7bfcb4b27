#pragma once
// The server-backed progress store, used while the session has an access token: the records are
// read from the message server's lesson list at load and every cleared page is reported at once.
// Progress changes only when a completion answer with result code 0 has arrived.
#include <memory>
#include <string>

#include "lessons/progress/ProgressStore.h"

namespace Lessons {

class WebDataController : public ProgressStore {
 public:
  void ClearContent(Action onComplete) override;
  // Only calls onComplete.
  void OpenLesson(const std::string& lessonId, Action onComplete) override;
  // The records are empty at once (IsLoad is true) and filled when the lesson list arrives.
  void Load(Action onComplete) override;
  // Nothing: the server keeps the progress.
  void Save(Action) override {}
  void DeleteSaveFile() override {}
  // Appends an empty record for the lesson, then onComplete.
  void AddLessonDataInfo(const std::string& lessonId, Action onComplete);

 private:
  void SendCompletion(Action onComplete);
  // Answers that come after the store was replaced (a profile change) are dropped.
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace Lessons

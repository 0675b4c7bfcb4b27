#pragma once
// The device-backed progress store: the records of one profile in "<persistent>/<name>.save",
// or "<persistent>/gamedata.save" without a name. The file is replaced atomically after every
// clear; a file that cannot be read is kept aside and the store starts from fresh records.
#include <memory>
#include <string>

#include "lessons/progress/ProgressStore.h"

namespace Lessons {

class StorageDataController : public ProgressStore {
 public:
  explicit StorageDataController(const std::string& fileName = {});
  // A store whose file is `path` itself (the root object names the file).
  static std::unique_ptr<StorageDataController> AtPath(std::string path);

  const std::string& Path() const { return path_; }

  void ClearContent(Action onComplete) override;
  // Saves when the lesson has a record, then onComplete.
  void OpenLesson(const std::string& lessonId, Action onComplete) override;
  void Load(Action onComplete) override;
  void Save(Action onComplete) override;
  void DeleteSaveFile() override;

 private:
  std::string path_;
};

}  // namespace Lessons

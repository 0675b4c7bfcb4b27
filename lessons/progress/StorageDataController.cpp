/*
 * Keeps one profile's records in memory and writes the whole set to a single file on each save.
 * Load reads that file or builds empty records from the lesson table; ClearContent takes the page
 * being played from the global state, updates its record and saves. A failed decode or write is
 * logged, and onComplete still runs.
 */
#include "lessons/progress/StorageDataController.h"

#include "appbase/state/GlobalStateData.h"
#include "engine/debug/Debug.h"
#include "engine/device/DefineUtil.h"
#include "lessons/state/Exercises.h"
#include "platform/device/Application.h"
#include "platform/device/Files.h"
#include "platform/runtime/RecordCodec.h"

namespace Lessons {

StorageDataController::StorageDataController(const std::string& fileName) {
  std::string folder = Engine::Application::PersistentDataPath();
  path_ = fileName.empty() ? folder + "/gamedata.save" : folder + "/" + fileName + ".save";
}

std::unique_ptr<StorageDataController> StorageDataController::AtPath(std::string path) {
  // The default constructor has already set the gamedata path; the given one replaces it whole,
  // with no folder or suffix added.
  auto store = std::make_unique<StorageDataController>();
  store->path_ = std::move(path);
  return store;
}

void StorageDataController::Load(Action onComplete) {
  dataInfo_.reset();
  if (Engine::Files::FileExists(path_)) {
    try {
      auto bytes = Engine::Files::ReadAllBytes(path_);
      dataInfo_ = std::make_unique<ContentDataInfo>(Engine::RecordCodec::Decode<ContentDataInfo>(bytes));
    } catch (const std::exception& e) {
      // Kept for a look, never overwritten: the next save writes a fresh file.
      std::string aside = Engine::Files::KeepAside(path_);
      Debug::LogErrorFormat("progress file {0} unreadable ({1}); kept as {2}", path_, e.what(), aside);
      dataInfo_.reset();
    }
  }
  // Covers both a missing file and one just set aside.
  if (!dataInfo_) dataInfo_ = RecordsOfLessonTable();
  if (onComplete) onComplete();
}

void StorageDataController::Save(Action onComplete) {
  // Before a load there are no records to write, and an existing file is left untouched.
  if (dataInfo_) {
    try {
      Engine::Files::ReplaceAtomically(path_, Engine::RecordCodec::Encode(*dataInfo_));
    } catch (const std::exception& e) {
      Debug::LogErrorFormat("progress file {0} not written: {1}", path_, e.what());
    }
  }
  if (onComplete) onComplete();
}

void StorageDataController::ClearContent(Action onComplete) {
  lessonId_ = *GlobalStateData::vaz_lesson_mid;
  exerciseInfo_ = *GlobalStateData::exerciseInfo;
  const std::string& pageId = exerciseInfo_.strContentID;
  LessonDataInfo& record = RecordOf(lessonId_);
  record.ClearLastExercise(pageId, DefineUtil::GetCurrUnixTimeMilliseconds());
  // Asked before the entry is added, since afterwards the answer would be yes and no completion
  // would be flagged.
  if (!record.IsClearExercise(pageId)) {
    record.ClearExercise(pageId);
    isCompelteContent_ = true;
  }
  Save(std::move(onComplete));
}

void StorageDataController::OpenLesson(const std::string& lessonId, Action onComplete) {
  if (dataInfo_ && dataInfo_->IsDataInfo(lessonId)) return Save(std::move(onComplete));
  if (onComplete) onComplete();
}

void StorageDataController::DeleteSaveFile() {
  // The records in memory stay, so a later save creates the file again.
  if (Engine::Files::FileExists(path_)) Engine::Files::Delete(path_);
}

}  // namespace Lessons

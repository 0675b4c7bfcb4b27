/*
 * Keeps lesson progress in memory and stands in for the lesson flow's learning manager.
 * ClearContent takes the lesson and page from the global play state, so both must be set before
 * the call. GoToExercise uses up a one-time permission flag and records the page id. The current
 * manager is held per world.
 */
#include "appbase/services/AppServices.h"

#include <algorithm>

#include "appbase/services/PlayOnceSwitch.h"
#include "appbase/state/GlobalStateData.h"
#include "masterdata/tables/CurriculumTables.h"
#include "platform/runtime/PerWorld.h"

namespace {
Engine::PerWorld<Engine::Ref<LearningManagerBase>> currentLearning;
}  // namespace

bool LessonDataInfo::IsClearExercise(std::string_view pageId) const {
  return std::find(clearedExercises.begin(), clearedExercises.end(), pageId) != clearedExercises.end();
}

// With three open pages in the table, two cleared ids give false and three give true. A lesson
// without open pages, or a missing table, is not clear.
bool LessonDataInfo::IsClearLesson() const {
  int openPages = 0;
  if (auto pages = Orvane::MasterTableVazLessonPage::GetDic())
    for (const auto& [id, page] : *pages)
      if (page.VazLessonMid.value_or("") == lessonMid && page.ContentOpen == 1) ++openPages;
  return openPages > 0 && ClearExerciseCount() >= openPages;
}

// The pointer refers into the vector, so a ClearContent or Put that adds a lesson can invalidate
// it.
const LessonDataInfo* MemoryDataController::GetDataInfo(const std::string& lessonMid) const {
  for (const auto& lesson : lessons_)
    if (lesson.lessonMid == lessonMid) return &lesson;
  return nullptr;
}

void MemoryDataController::Load(std::function<void()> onComplete) {
  if (onComplete) onComplete();
}

void MemoryDataController::ClearContent(std::function<void()> onComplete) {
  const std::string& lessonMid = *GlobalStateData::vaz_lesson_mid;
  const std::string& pageId = GlobalStateData::exerciseInfo->strContentID;
  auto it = std::find_if(lessons_.begin(), lessons_.end(),
                         [&](const LessonDataInfo& l) { return l.lessonMid == lessonMid; });
  if (it == lessons_.end()) {
    lessons_.push_back({lessonMid, {}, {}});
    // Adding a record may move the storage, so the iterator is taken anew.
    it = std::prev(lessons_.end());
  }
  it->lastExercise = pageId;
  // An empty page id still becomes the last exercise but is not counted as cleared.
  if (!pageId.empty() && !it->IsClearExercise(pageId)) it->clearedExercises.push_back(pageId);
  if (onComplete) onComplete();
}

void MemoryDataController::Put(LessonDataInfo info) {
  for (auto& lesson : lessons_)
    if (lesson.lessonMid == info.lessonMid) {
      lesson = std::move(info);
      return;
    }
  lessons_.push_back(std::move(info));
}

void LearningManagerBase::GoToExercise(const std::string& pageId) {
  if (!isPlayExercise) return;
  isPlayExercise = false;
  if (PlayOnceSwitch::set) PlayOnceSwitch::set(*GlobalStateData::playMode != PlayMode::Play);
  openedExercises.push_back(pageId);
}

LearningManagerBase* LearningManagerBase::Current() { return currentLearning->Get(); }

void LearningManagerBase::SetCurrent(LearningManagerBase* manager) { *currentLearning = manager; }

void LearningManagerBase::ClearCurrent(LearningManagerBase* manager) {
  // The test keeps an outgoing manager from erasing a successor that is already set.
  if (currentLearning->Get() == manager) *currentLearning = nullptr;
}

bool LearningManagerBase::IsRewarded(const std::string&) {
  isCurrentLessonRewarded = false;
  return false;
}

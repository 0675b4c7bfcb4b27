/*
 * Holds the play state per world and derives two answers from it: the key for the best score and
 * whether a page still counts as uncleared.
 */
#include "lessons/state/LessonPlayState.h"

#include "engine/debug/Debug.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "lessons/progress/IDataController.h"
#include "lessons/state/LessonRoot.h"
#include "platform/runtime/PerWorld.h"
#include "web/WebAppHooks.h"

namespace {
Engine::PerWorld<LessonPlayState> state;
}

LessonPlayState& LessonPlayState::Current() { return *state; }

std::string LessonPlayState::BestScoreKey() {
  const auto& play = *state;
  // The page id wins over the numeric id, and a numeric id of 0 counts as none. Profile "42" with
  // page "p1" gives "42p1"; with no page id and contentID 15 it gives "4215".
  std::string content = !play.exerciseInfo.strContentID.empty() ? play.exerciseInfo.strContentID
                        : play.exerciseInfo.contentID != 0      ? std::to_string(play.exerciseInfo.contentID)
                                                                : std::string();
  bool hasProfileStore = static_cast<bool>(WebAppHooks::Current().currentProfileId);
  if (!hasProfileStore && content.empty()) return "EXERCISESCORETESTKEY";
  if (content.empty()) {
    Debug::LogError("##### No content ID #####");
    return {};
  }
  std::string profile = play.isOfflineMode ? ConfigPlayerPrefs::getString(CONFIGIDX::OFFLINE_PROFILEID)
                                           : WebAppHooks::CurrentProfileId();
  return profile + content;
}

bool LessonPlayState::IsTutorialContentId(const std::string& pageId) {
  IDataController* store = LessonRoot::DataController();
  // A missing store, data info or lesson record all end in null, which means tutorial.
  const LessonDataInfo* record =
      store && store->DataInfo() ? store->DataInfo()->GetDataInfo(state->vaz_lesson_mid) : nullptr;
  return !record || !record->IsClearExercise(pageId);
}

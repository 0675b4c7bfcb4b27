/*
 * Tells whether the running play counts as a tutorial and builds the key for its best score. Both
 * rest on shared state, the app's data controller and the profile hooks, read afresh at each call.
 */
#include "app/state/PlayState.h"

#include "app/root/AppManager.h"
#include "app/root/AppServices.h"
#include "app/state/AppSettings.h"
#include "engine/debug/Debug.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "platform/runtime/Format.h"

bool PlayState::IsTutorial() {
  // The hook runs before the flag is read, so a value it sets counts for this same call.
  if (auto& hook = *OnCallTutorialAble) hook();
  return *isTutorial;
}

bool PlayState::IsTutorialContentId(const std::string& contentId) {
  auto* app = AppManager::Instance();
  // With no app, data controller or record the answer is true, as for an exercise the record does
  // not report as cleared.
  const LessonDataInfo* record =
      app && app->DataController() ? app->DataController()->GetDataInfo(*vaz_lesson_mid) : nullptr;
  return !record || !record->IsClearExercise(contentId);
}

std::string PlayState::BestScoreKey() {
  const auto& exercise = *exerciseInfo;
  std::string owner;
  auto& hooks = AppHooks::Current();
  bool storeExists = hooks.profileStoreExists && hooks.profileStoreExists();
  if (*AppSettings::IsOfflineMode) {
    owner = ConfigPlayerPrefs::getString(CONFIGIDX::OFFLINE_PROFILEID);
  } else if (!storeExists && exercise.strContentID.empty() && exercise.contentID == 0) {
    return "EXERCISESCORETESTKEY";
  } else {
    auto profile = hooks.currentProfile ? hooks.currentProfile() : std::nullopt;
    owner = profile ? profile->profile_ID : std::string();
  }
  // The text ID wins over the number: owner "u7" with number 42 and no text ID gives "u742".
  std::string content = !exercise.strContentID.empty()
                            ? exercise.strContentID
                            : (exercise.contentID != 0 ? std::to_string(exercise.contentID) : std::string());
  if (content.empty()) {
    Debug::LogError("##### No content ID #####");
    return {};
  }
  return Engine::Format("{0}{1}", owner, content);
}

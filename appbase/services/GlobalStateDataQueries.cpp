// The play-state questions that read the current profile's progress store and profile. They live
// here, beside the services they read, so that the play state includes nothing above it.
#include "appbase/navigation/AppNavigator.h"
#include "appbase/services/AppServices.h"
#include "appbase/services/ChildProfile.h"
#include "appbase/state/GlobalStateData.h"
#include "engine/debug/Debug.h"
#include "engine/state/CommonGlobalStateData.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "platform/runtime/Format.h"

// Answers whether the content still counts as tutorial content. Without a navigator, a data
// controller or a record for the lesson the answer is true.
bool GlobalStateData::IsTutorialContentId(const std::string& contentId) {
  auto* app = AppNavigator::Instance();
  const LessonDataInfo* record =
      app && app->DataController() ? app->DataController()->GetDataInfo(*vaz_lesson_mid) : nullptr;
  return !record || !record->IsClearExercise(contentId);
}

std::string GlobalStateData::BestScoreKey() {
  const auto& exercise = *exerciseInfo;
  std::string owner;
  bool storeExists = IChildProfile::HasStore();
  // Offline mode is tested first, so the stored offline id is the owner even when a profile is
  // installed.
  if (*CommonGlobalStateData::IsOfflineMode) {
    owner = ConfigPlayerPrefs::getString(CONFIGIDX::OFFLINE_PROFILEID);
  } else if (!storeExists && exercise.strContentID.empty() && exercise.contentID == 0) {
    // Reached only online, with no store, no text id and a numeric id of 0.
    return "EXERCISESCORETESTKEY";
  } else {
    auto profile = IChildProfile::Get();
    owner = profile ? profile->profile_ID : std::string();
  }
  // The text id wins over the number, and the number 0 counts as no id.
  std::string content = !exercise.strContentID.empty()
                            ? exercise.strContentID
                            : (exercise.contentID != 0 ? std::to_string(exercise.contentID) : std::string());
  if (content.empty()) {
    Debug::LogError("##### No content ID #####");
    return {};
  }
  // Nothing separates the parts: "offline-1" and 42 give "offline-142". An empty owner leaves the
  // content alone as the key.
  return Engine::Format("{0}{1}", owner, content);
}

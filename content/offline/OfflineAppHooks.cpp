/*
 * Answers the offline flow's requests through a set of hooks kept per world, and falls back to the
 * app's own services where a hook is empty. Callers use the static methods, while start-up code
 * fills the function fields through Current(). The fields are read at each call, so a hook set
 * later takes effect from the next call on.
 */
#include "content/offline/OfflineAppHooks.h"

#include "appbase/navigation/AppNavigator.h"
#include "appbase/services/AppServices.h"
#include "appbase/state/PlayState.h"
#include "engine/debug/Debug.h"
#include "masterdata/loader/MasterDataLoader.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "web/WebAppHooks.h"
#include "web/WebRequestManager.h"

namespace AssetBundleManager {

namespace {
Engine::PerWorld<OfflineAppHooks> hooks;
}

OfflineAppHooks& OfflineAppHooks::Current() { return *hooks; }

void OfflineAppHooks::NextSceneChange(const std::string& sceneLevel) {
  // The hook runs from a copy, so replacing the field during the call does not destroy the running
  // function.
  if (auto hook = hooks->nextSceneChange) return hook(sceneLevel);
  auto level = Engine::EnumParse<SceneLevel>(sceneLevel);
  // A name that does not parse as a SceneLevel, or a missing navigator, leaves the scene
  // unchanged.
  if (auto* app = AppNavigator::Instance(); app && level) app->NextSceneChange(*level);
}
void OfflineAppHooks::ReStartApplication() {
  if (auto hook = hooks->reStartApplication) return hook();
  WebAppHooks::ReStartApplication();
}
std::string OfflineAppHooks::AccId() { return hooks->accId ? hooks->accId() : WebAppHooks::AccId(); }
std::string OfflineAppHooks::SessionId() {
  return hooks->sessionId ? hooks->sessionId() : WebAppHooks::Session();
}
std::string OfflineAppHooks::ProfileId() {
  return hooks->profileId ? hooks->profileId() : WebAppHooks::CurrentProfileId();
}
void OfflineAppHooks::SetLessonListState(bool list) {
  if (auto hook = hooks->setLessonListState) return hook(list);
  *PlayState::currentLessonState = list ? LessonState::MORELESSON : LessonState::MOREPAGE;
}
void OfflineAppHooks::SetIntroInitialExecution() {
  if (auto hook = hooks->setIntroInitialExecution) hook();
}
void OfflineAppHooks::StartMasterData() {
  if (auto hook = hooks->startMasterData) return hook();
  auto* loader = Engine::FindObjectOfType<MasterDataLoader>();
  if (!loader) return Debug::LogError("Not found MasterDataLoader.");
  auto* client = WebRequestManager::instance();
  loader->Initialize(client ? client->phase : std::string("prod"));
}
void OfflineAppHooks::LoadProgress(std::function<void()> onLoaded) {
  if (auto hook = hooks->loadProgress) return hook(std::move(onLoaded));
  auto* app = AppNavigator::Instance();
  if (app && app->DataController()) return app->DataController()->Load(std::move(onLoaded));
  // With no progress store the callback still runs, at once, so a caller waiting for it can go on.
  if (onLoaded) onLoaded();
}

}  // namespace AssetBundleManager

#include "content/offline/OfflineAppHooks.h"

#include "platform/runtime/PerWorld.h"
#include "web/WebAppHooks.h"

namespace AssetBundleManager {

namespace {
Engine::PerWorld<OfflineAppHooks> hooks;
}

OfflineAppHooks& OfflineAppHooks::Current() { return *hooks; }

void OfflineAppHooks::NextSceneChange(const std::string& sceneLevel) {
  if (auto hook = hooks->nextSceneChange) hook(sceneLevel);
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
  if (auto hook = hooks->setLessonListState) hook(list);
}

}  // namespace AssetBundleManager

#include "engine/popups/PopupScenes.h"

#include "engine/popups/BackButtonKeyBinding.h"
#include "engine/popups/BluetoothPopup.h"
#include "engine/popups/CountryCodePopup.h"
#include "engine/popups/InformationBoxPopup.h"
#include "engine/popups/InputPopup.h"
#include "engine/popups/KeywordPopup.h"
#include "engine/popups/KidLockPopup.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/popups/MessageBoxPopup.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"

namespace PopupScenes {

namespace {
void ResetStatics() {
  MessageBoxPopup::ResetStatics();
  LoadingPopup::ResetStatics();
  InformationBoxPopup::ResetStatics();
  InputPopup::ResetStatics();
  KeywordPopup::ResetStatics();
  BluetoothPopup::ResetStatics();
  BackButtonKeyBinding::ResetStatics();
  KidLockPopup::ResetStatics();
  CountryCodePopup::ResetStatics();
}
}  // namespace

void Register() {
  static const int resetHook = Engine::Runtime::AddResetHook(&ResetStatics);
  (void)resetHook;
  using Engine::SceneManager;
  SceneManager::RegisterScene(MessageBoxPopup::kSceneName, &MessageBoxPopup::BuildScene);
  SceneManager::RegisterScene(LoadingPopup::sceneName, &LoadingPopup::BuildScene);
  SceneManager::RegisterScene(InformationBoxPopup::kSceneName, &InformationBoxPopup::BuildScene);
  SceneManager::RegisterScene(InputPopup::kSceneName, &InputPopup::BuildScene);
  SceneManager::RegisterScene(KeywordPopup::kSceneName, &KeywordPopup::BuildScene);
  SceneManager::RegisterScene(BluetoothPopup::kSceneName, &BluetoothPopup::BuildScene);
  SceneManager::RegisterScene(KidLockPopup::kSceneName, &KidLockPopup::BuildScene);
  SceneManager::RegisterScene(KidLockPopup::kTownSceneName, &KidLockPopup::BuildTownScene);
  SceneManager::RegisterScene(CountryCodePopup::kSceneName, &CountryCodePopup::BuildScene);
}

}  // namespace PopupScenes

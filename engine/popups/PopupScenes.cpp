#include "engine/popups/PopupScenes.h"

#include "engine/popups/BluetoothPopup.h"
#include "engine/popups/CountryCodePopup.h"
#include "engine/popups/InformationBoxPopup.h"
#include "engine/popups/InputPopup.h"
#include "engine/popups/KeywordPopup.h"
#include "engine/popups/KidLockPopup.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/popups/MessageBoxPopup.h"
#include "platform/scene/SceneManager.h"

namespace PopupScenes {

void Register() {
  // Made at the first call: the names are static fields of other files.
  static const Engine::SceneEntry kScenes[] = {
      {MessageBoxPopup::kSceneName, &MessageBoxPopup::BuildScene},
      {LoadingPopup::sceneName, &LoadingPopup::BuildScene},
      {InformationBoxPopup::kSceneName, &InformationBoxPopup::BuildScene},
      {InputPopup::kSceneName, &InputPopup::BuildScene},
      {KeywordPopup::kSceneName, &KeywordPopup::BuildScene},
      {BluetoothPopup::kSceneName, &BluetoothPopup::BuildScene},
      {KidLockPopup::kSceneName, &KidLockPopup::BuildScene},
      {KidLockPopup::kTownSceneName, &KidLockPopup::BuildTownScene},
      {CountryCodePopup::kSceneName, &CountryCodePopup::BuildScene},
  };
  Engine::SceneManager::RegisterScenes(kScenes);
}

}  // namespace PopupScenes

#pragma once
// The options page: one row per option, shown as the edition's flags say, and the list sized to
// the rows shown. Language, mobile data for downloads (saved on the server once signed in),
// download everything, the offline mode and the system's notification settings.
#include <functional>
#include <string>
#include <vector>

#include "content/offline/DownloadWholeAssetbundles.h"
#include "platform/device/Application.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"

class Setting_Options : public Engine::MonoBehaviour {
 public:
  using DownloadType = AssetBundleManager::DownloadType;

  Engine::Ref<Engine::RectTransform> optionParent;
  std::vector<Engine::Ref<Engine::Button>> langButtons;
  std::vector<Engine::SystemLanguage> usingLanguageTypes;
  Engine::Ref<Engine::GameObject> lockedParent;
  Engine::Ref<Engine::Toggle> celluarToggle;
  Engine::Ref<Engine::Button> pushNotiButton, downloadButton, offlineButton;
  bool initialized = false;

  // Registered by the whole-content downloader.
  static inline Engine::PerWorld<std::function<void(DownloadType, std::function<void(int)>)>> DownloadAllAssets;

  void ClickLanguageButton(Engine::GameObject* pressed);
  void ChangeCellularState(bool on);
  void OnClickTogglePushNotification();
  void OnClickDownloadAllAssets();
  void OnClickOfflineMode();
  // Shows the rows of the visibility table, then sizes the list to them.
  void HideOptionByCase();
  void SetOptionsWindowSize();
  // The languages that may be chosen in this app.
  std::vector<Engine::SystemLanguage> SelectableLanguages() const;

 protected:
  void Awake() override;

 private:
  Engine::GameObject* Row(const char* name) const;
  void SaveCellular(bool on);
};

#pragma once
// The options page: one row per option, shown as the edition's flags say, and the list sized to
// the rows shown. Language, mobile data for downloads (saved on the server once signed in),
// download everything, the offline mode and the system's notification settings.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/offline/DownloadWholeAssetbundles.h"
#include "platform/device/Application.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "profiles_ui/settings/Options_ClearContents.h"

namespace ProfilesUi {

using ItemInfo = Options_ClearContents::ItemInfo;

class Setting_Options : public Engine::MonoBehaviour {
 public:
  using DownloadType = AssetBundleManager::DownloadType;

  Engine::Ref<Engine::RectTransform> optionParent;
  std::vector<Engine::Ref<Engine::Button>> langButtons;
  std::vector<Engine::SystemLanguage> usingLanguageTypes;
  Engine::Ref<Engine::GameObject> lockedParent;
  Engine::Ref<Engine::Toggle> celluarToggle;
  Engine::Ref<Engine::Button> pushNotiButton, downloadButton, offlineButton, clearButton;
  // The selection panel the clear-downloads row opens when a provider offers items.
  Engine::Ref<Options_ClearContents> clearContentsPanel;
  Engine::Ref<Engine::Toggle> penToggle;
  Engine::Ref<Engine::Button> kidsModeButton, updateAppsButton, profileSyncButton;
  bool initialized = false;
  bool nextPenState = false;

  // The video definition: HD is the plain choice, SD the higher one ("FHD").
  enum class DefinitionState { HD = 0, SD = 1 };
  // The package of the device's kids-mode controller app.
  static constexpr const char* kKidsModePackage = "com.lumeno.kidsmode";

  // The pen's connection: on or off, and (turning on) the result.
  static inline Engine::PerWorld<std::function<void(bool, std::function<void(bool)>)>>
      ConnectStartBluetoothPen;

  // Registered by the whole-content downloader.
  static inline Engine::PerWorld<std::function<void(DownloadType, std::function<void(int)>)>>
      DownloadAllAssets;

  void ClickLanguageButton(Engine::GameObject* pressed);
  void ChangeCellularState(bool on);
  void OnClickTogglePushNotification();
  void OnClickDownloadAllAssets();
  void OnClickOfflineMode();
  void ChangeBluetoothPenState(bool on);
  // A definition toggle turned on or off; the toggle's object name ends in "_HD" or "_FHD".
  void ChangeDefinitionState(Engine::Toggle* toggle, bool on);
  void OpenKidsModeWindow();
  void OnClickUpdateApps();
  // Compares the device's and the server's profiles behind the checking popup, then opens the
  // synchronisation scene.
  void OpenProfileSyncWindow();
  // Runs the action once after the delay, on this page.
  void WaitForSeconds(float seconds, std::function<void()> action);
  // The definition toggles' state as stored.
  void LoadDefinition();
  // The global definition as the page's choice, and back.
  static bool IsSD();

  // ---- downloaded content ----
  // What the clear-downloads row runs (the page registers ClearDownloadContents), the optional
  // provider of items that may be deleted one by one, and the items it offers.
  static inline Engine::PerWorld<std::function<void()>> OnClearContents;
  static inline Engine::PerWorld<std::function<void(std::vector<ItemInfo>&)>> OnUpdateClearContents;
  static inline Engine::PerWorld<std::optional<std::vector<ItemInfo>>> clearContents;

  Engine::Routine OpenClearPanel();
  void OpenClearContentWindow();
  // With a provider: the selection panel with the offered items (a box when none is offered).
  // Without: asks, then deletes every stored bundle, empties the history and restarts.
  void ClearDownloadContents();
  static void SetContentsCached();
  static void SetClearContents(const std::vector<ItemInfo>* items);
  static void RemoveContentByBundleName(const std::string& bundleName);
  static bool HasContentDownloaded();
  // The stored list of downloaded bundle names ("/a/b"); none when the stored text holds no "/".
  static std::optional<std::vector<std::string>> DownloadedBundleNames();
  static void SetDownloadedBundleNames(const std::optional<std::vector<std::string>>& names);
  static void AddDownloadedBundle(const std::string& name);
  static bool IsContainBundleName(const std::string& name);
  static void RemoveDownloadBundle(const std::string& name, const std::vector<std::string>* names = nullptr);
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
  Engine::Routine Delayed(float seconds, std::function<void()> action);
  Engine::Ref<Engine::Toggle> toggle_hd, toggle_fhd;
};

}  // namespace ProfilesUi

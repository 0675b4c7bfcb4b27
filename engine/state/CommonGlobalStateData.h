#pragma once
// The state every scene shares for the run: the app's identity and edition, the settings flags
// and options, the session and token, the partner's launch message and the flags of the current
// activity that the engine helpers read. Static values, kept per world; main thread only, except
// AppDataRootFolder. The root object fills the identity and edition at start-up; the current
// activity's flags are written by the lesson's session.
//
//   if (*CommonGlobalStateData::IsOfflineMode) ...
//   if (CommonGlobalStateData::IsTutorial()) ...
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/state/AccountType.h"
#include "engine/state/AssetbundleSettings.h"
#include "engine/state/DefinitionState.h"
#include "engine/state/KidsAppsMessage.h"
#include "engine/state/OsType.h"
#include "platform/runtime/PerWorld.h"

namespace Engine {
class Sprite;
}
struct SessionSet;

class CommonGlobalStateData {
 public:
  template <class T>
  using Value = Engine::PerWorld<T>;

  // ---- identity and edition ----
  // The process-wide values the message client and the server managers read, kept per world.
  // The name of the content server picked in the content-server list (empty: none).
  static std::string& cdnName();
  // Downloads and streaming may use the cellular network.
  static bool& usingCellular();
  static inline Value<bool> UseBluetoothPen{false};
  static inline Value<bool> isOnKidsMode{false};
  static inline Value<bool> useUpdateaApps{true};
  static inline Value<DefinitionState> definitionState{DefinitionState::Middle};
  // The app version text: "v1.0.0" until the root object sets "v{0}" with the application's version.
  static std::string& version();
  static inline Value<std::string> launcher_appIdentificationMid{std::string("Launcher")};
  static inline Value<OsType> deviceType{static_cast<OsType>(0)};  // 0: neither phone
  static inline Value<std::string> appProductId;
  static Engine::PerWorld<std::string> appIdentificationMid;
  // This app's package identifier, set by the root object; it is also the maker's launcher's.
  static Engine::PerWorld<std::string> identification;
  static inline Value<std::string> google_play_uri;
  static inline Value<std::string> app_store_uri;
  static inline Value<bool> isLumenoVaz{false};
  static inline Value<bool> showSignUp{false};

  // ---- the current activity ----
  // The activity's end goes back to the scene it was opened from instead of the next activity.
  static inline Value<bool> isExercisePlayOnce{false};

  // The edition, sent as its number with the token records: 1 own accounts, 2 the partner firm's
  // edition, 3 the Korean embedded edition, 101 the device line.
  static AccountType& accountType();

  // ---- settings options ----
  static inline Value<std::optional<bool>> option_useWifi;
  static inline Value<bool> IsOfflineMode{false};
  static inline Value<bool> option_useCellular{true};
  static inline Value<bool> option_useClearContent{true};
  static inline Value<bool> option_useDefinition{false};
  static inline Value<int> minCapacityLimit{0};
  static inline Value<int> maxCapacityLimit{0};
  static inline Value<bool> option_capacity{false};
  static inline Value<bool> option_download{false};
  static inline Value<bool> settings_Account{true};
  static inline Value<bool> settings_UserProfile{true};
  static inline Value<bool> profileSettings_UseHomeUI{false};
  static inline Value<bool> profileSettings_useKivoUIPen{false};
  static inline Value<bool> profileSettings_isMainScene{false};
  static inline Value<bool> profileSettings_UserProfileUI{true};
  static inline Value<bool> isVazTile{false};

  // ---- the current activity and the session ----
  static inline Value<bool> isTutorial{true};
  // The current profile changed and its progress store was reloaded.
  static inline Value<bool> isProfileChanged{false};
  // Kept for the records' shape; nothing reads them (a best score's key is GlobalStateData's).
  static Engine::PerWorld<std::string> BestScoreKey;
  // Run by IsTutorial before it answers; the root object installs it.
  static inline Value<std::function<void()>> OnCallTutorialAble;
  // Engine time in seconds when the current activity started.
  static inline Value<float> startExeciseTime{0.0f};
  static Engine::PerWorld<std::string> loginID;
  // The session of the legacy account calls and of the embedded editions, made with two empty
  // ids. Its type saves itself to the preferences: it and this value sit with the stored
  // settings (engine/storage/SessionSet.h).
  static Engine::PerWorld<SessionSet> sessionSet;
  // The signed-in account's access token; empty when nobody is signed in. Never logged.
  static std::string& accessToken();
  // The partner app's launch message taken at start-up.
  static inline Value<KidsAppsMessage> kidsAppMessage;
  // The Wi-Fi settings list's signal icons, loaded when its page is created: 0 to 4 the bars of
  // open networks, 5 to 9 those of secured ones.
  static inline Value<std::vector<std::shared_ptr<Engine::Sprite>>> wifiSprite;
  // Set while a modal step runs: back keys and buttons of the main scenes ignore presses.
  static inline Value<bool> block_button_click{false};
  static inline Value<bool> block_IntroBeforeRegionSelection{false};
  // Every lesson of the current lesson's curriculum is cleared.
  static inline Value<bool> isCurriculumClear{false};

  // The package identifier of the maker's Steam edition, a built-in text of the app.
  static Engine::PerWorld<std::string> steamIdentification;
  // The family's package identifiers besides this app's own `identification` (configuration).
  static inline Value<std::vector<std::string>> sdCardPermissionApps;

  // ---- properties ----
  // False until first written; the first read stores false.
  static bool Option_useWifi();
  static void SetOption_useWifi(bool value) { *option_useWifi = value; }
  // The stored flags; always false in an embedded build.
  static bool Option_capacity();
  static bool Option_download();
  // Runs OnCallTutorialAble first when it is set.
  static bool IsTutorial();
  // True when a loaded scene's name, lower-cased, contains "popup".
  static bool IsPopupScene();
  // Embedded builds, and builds whose identifier is one of the family's apps that share the folder.
  static bool IsSDCardPermission();
  // The settings resource "AssetbundleSettings", read on first use and kept in the `settings`
  // cache; none while it is missing (looked for again at the next use) or when it is no settings
  // text (logged once). Any thread may ask.
  static std::shared_ptr<AssetBundleManager::AssetbundleSettings> assetbundleSettings();
  // The name of the app's data root folder below the persistent data folder: "Vesk", or
  // "Vesk_" + the edition's name when the settings name the Korean embedded edition or the device
  // line (kept from then on).
  static std::string AppDataRootFolder();
  // The folder shared with the maker's other apps on the device, "{0}/../../../{1}/" with the
  // persistent data folder and AppDataRootFolder, ending with '/'.
  static std::string SharedDataFolder();

  // The partner-service app id: "{0}.{1}" of the `app_id` row for
  // "{appIdentificationMid}_{platform}_{marketRegion}" and the settings' release year; empty (and
  // tried again at the next read) while the row or the settings are missing.
  static std::string HoplarkAppID();
  // The first three '.'-separated parts of HoplarkAppID; empty with fewer parts.
  static std::string HoplarkDashboardAppID();
  // The app layer tells the app id of the master data's `app_id` row with a key (none without
  // such a row).
  static void SetAppIdRowSource(std::function<std::optional<std::string>(const std::string&)> appIdRow);

  // The running app, by its package identifier, is the maker's Steam edition or its launcher.
  static bool RunsAsSteamEdition();
  static bool RunsAsLauncher();

  // Caches of HoplarkAppID and HoplarkDashboardAppID.
  static inline Value<std::string> hoplarkAppID;
  static inline Value<std::string> hoplarkDashboardAppID;

 private:
  static inline Value<std::function<std::optional<std::string>(const std::string&)>> hoplarkAppIdRow;
};

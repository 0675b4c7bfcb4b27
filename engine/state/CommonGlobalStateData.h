#pragma once
// State of the app that the engine helpers read, per world. The app and content layers fill
// what they own (the edition, the identification values) at start-up.
#include <functional>
#include <optional>
#include <string>

#include "platform/runtime/PerWorld.h"

// The content-bundle settings' account type, as far as the data folder depends on it.
struct EditionAccountType {
  int value = 0;     // KoreaEmbed 3, Plinkbox 101, ...
  std::string name;  // the account type's name ("KoreaEmbed")
};

class CommonGlobalStateData {
 public:
  // The name of the app's data root folder below the persistent data folder: "Vesk", or
  // "Vesk_" + the edition's name once the content settings name an embedded edition.
  static std::string AppDataRootFolder();
  // The content layer tells which account type its loaded settings hold (none until loaded).
  static void SetAccountTypeSource(std::function<std::optional<EditionAccountType>()> source);

  // True when a loaded scene's name, lower-cased, contains "popup".
  static bool IsPopupScene();

  static Engine::PerWorld<std::string> appIdentificationMid;
  // Kept for the records' shape; nothing reads them (a best score's key is PlayState::BestScoreKey).
  static Engine::PerWorld<std::string> loginID;
  static Engine::PerWorld<std::string> BestScoreKey;
  // This app's package identifier, set by the root object; it is also the maker's launcher's.
  static Engine::PerWorld<std::string> identification;
  // The package identifier of the maker's Steam edition, a built-in text of the app.
  static Engine::PerWorld<std::string> steamIdentification;
  // The running app, by its package identifier, is the maker's Steam edition or its launcher.
  static bool RunsAsSteamEdition();
  static bool RunsAsLauncher();

  // The process-wide values the message client and the server managers read, kept per world.
  // The name of the content server picked in the content-server list (empty: none).
  static std::string& cdnName();
  // Downloads and streaming may use the cellular network.
  static bool& usingCellular();
  // The app version text: "v1.0.0" until the root object sets "v{0}" with the application's version.
  static std::string& version();
  // The edition number sent with the token records: 1 own accounts, 2 the partner firm's edition,
  // 3 the Korean embedded edition, 101 the device line.
  static int& accountType();
  // The signed-in account's access token; empty when nobody is signed in. Never logged.
  static std::string& accessToken();
};

#pragma once
// What the download-everything flow and the offline screens need of the layers that start the
// app, keep the play state and report learning events, where those offer it only to their own
// callers. Each is filled at start-up (again after a world reset); one left unset falls back to
// the root object, the play state and the message client's hooks, or does nothing.
#include <functional>
#include <string>

namespace AssetBundleManager {

struct OfflineAppHooks {
  // Changes to the scene of that level name (pushed on the scene stack).
  std::function<void(const std::string& sceneLevel)> nextSceneChange;
  // Restarts the app; unset: the message client's restart.
  std::function<void()> reStartApplication;
  // The ids the learning events carry (data collection): account and session.
  std::function<std::string()> accId;
  std::function<std::string()> sessionId;
  // The current child profile's id; unset: the message client's profile hook.
  std::function<std::string()> profileId;
  // The play state's lesson screen: true for the list (MORELESSON), false for a page.
  std::function<void(bool list)> setLessonListState;
  // The intro's first-run flag, set before a restart that leaves the offline mode.
  std::function<void()> setIntroInitialExecution;
  // Starts the master-data loader for the message client's phase (offline intro).
  std::function<void()> startMasterData;
  // Loads the progress store and calls back; unset: the root object's store.
  std::function<void(std::function<void()>)> loadProgress;

  static OfflineAppHooks& Current();
  static void NextSceneChange(const std::string& sceneLevel);
  static void ReStartApplication();
  static std::string AccId();
  static std::string SessionId();
  static std::string ProfileId();
  static void SetLessonListState(bool list);
  static void SetIntroInitialExecution();
  static void StartMasterData();
  static void LoadProgress(std::function<void()> onLoaded);
};

}  // namespace AssetBundleManager

#pragma once
// What the download-everything flow and the offline screens need of the layers that start the
// app, keep the play state and report learning events. Each is filled at start-up by the app
// (again after a world reset); one left unset falls back to the message client's hooks or does
// nothing.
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

  static OfflineAppHooks& Current();
  static void NextSceneChange(const std::string& sceneLevel);
  static void ReStartApplication();
  static std::string AccId();
  static std::string SessionId();
  static std::string ProfileId();
  static void SetLessonListState(bool list);
};

}  // namespace AssetBundleManager

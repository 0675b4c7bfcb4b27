#pragma once
// What the subsystems below the root object ask of it: the scene stack and scene changes, the
// steps after an activity and their popups, the progress store and learning manager of the
// current profile, a delayed action, a restart or quit, and the launcher app. The root object
// installs itself when it wakes; Instance() is none before that and once it is destroyed.
#include <functional>
#include <string>
#include <vector>

#include "appbase/scenes/SceneLevel.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"

class IDataController;
class LearningManagerBase;
// Defined with the play state.
enum class PlayMode : int;

class AppNavigator {
 public:
  virtual ~AppNavigator() = default;

  // The root object, or none.
  static AppNavigator* Instance();
  // The root object's component (a host for routines that a restart ends), or none.
  static Engine::MonoBehaviour* Host();

  // ---- scene stack ----
  virtual SceneLevel GetCurrentScene() = 0;
  // The scene below the current one on the stack (the current one when none).
  virtual SceneLevel GetPrevScene() = 0;
  // Enters the scene (pushing it on the stack), then calls onLoaded.
  virtual void NextSceneChange(SceneLevel sceneName, std::function<void()> onLoaded = nullptr) = 0;
  virtual void PushScene(SceneLevel sceneName) = 0;
  virtual void RemoveSceneInList(SceneLevel sceneName) = 0;
  virtual void ClearScene() = 0;
  // Back to the previous different scene of the stack.
  virtual void BeforeSceneChange(std::function<void()> onLoaded = nullptr) = 0;
  virtual void ReloadCurrentScene() = 0;
  // The lesson map or the town of the play mode.
  virtual void GoToSceneByMode(PlayMode mode) = 0;

  // ---- after an activity ----
  // Marks the current exercise cleared in the progress store, then calls onComplete.
  virtual void ClearExercise(std::function<void()> onComplete) = 0;
  // The current page is the lesson's last uncleared one.
  virtual bool CheckLastActivity() = 0;
  virtual void GoToNextActivity() = 0;
  virtual bool IsAdaptiveActivity() = 0;
  virtual void GotoAdaptiveActivity() = 0;
  virtual void ShowRewardPopup(std::function<void(bool)> isSeeReward) = 0;
  virtual void RepeatExercise() = 0;
  virtual void LessonClearExercise() = 0;
  virtual void ClearCurriculum(bool isBack) = 0;
  virtual void ShowDailySystemPopup(std::function<void()> isComplete) = 0;
  // Asks before downloading the bundles (the message box of messageKey), then onOK(download) or
  // onCancel.
  virtual void CheckAssetBundleSizeMessageBox(const std::string& messageKey,
                                              std::vector<std::string> bundleNames,
                                              std::function<void(bool)> onOK,
                                              std::function<void()> onCancel) = 0;
  // Whether that box is shown (off: download without asking).
  virtual void SetUseAssetBundleSizeMessage(bool use) = 0;

  // ---- the current profile ----
  // The lesson-progress store; none before the first profile load.
  virtual IDataController* DataController() const = 0;
  virtual LearningManagerBase* Learning() const = 0;
  // Reloads what depends on the current profile after it changed.
  virtual void OnCurrentProfileChanged() = 0;

  // ---- the run ----
  virtual void StartDelayAction(float delay, std::function<void()> onAction) = 0;
  virtual void StopDelayAction() = 0;
  virtual void ReStartApplication() = 0;
  // Ends the process after writing what must persist.
  virtual void QuitApplication(int exitCode = 0) = 0;
  // Opens the launcher named in the play state with the signed-in account, then restarts.
  virtual void OpenLauncher() = 0;

  // Whether this build is one of the maker's video apps (videoAppIdentifiers).
  static bool IsVideoApps();
  // The identifiers of the maker's video apps (build configuration).
  static Engine::PerWorld<std::vector<std::string>> videoAppIdentifiers;

 protected:
  // The root object's component (its lifetime bounds Instance()) and its navigator.
  static void Install(Engine::MonoBehaviour* host, AppNavigator* navigator);
  // Forgets the navigator when it is the installed one.
  static void Uninstall(AppNavigator* navigator);
};

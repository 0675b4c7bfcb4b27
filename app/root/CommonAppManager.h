#pragma once
// The root object: the one object of the first scene, kept across every load for the whole run.
// It sets the device up, creates the long-lived managers of the other subsystems, starts the
// version check and the login (or the embedded or offline start), keeps the stack of scenes and
// leads the child from activity to activity. A restart (ReStartApplication) covers the screen,
// loads the first scene again and destroys the root object, whose successor rebuilds what a run
// owns; the process-wide state and the loaded master data stay.
//
// The scene stack: forward changes push the scene entered, back returns to the previous
// different scene. The base changes are guarded (a request while one runs is dropped).
#include <functional>
#include <memory>
#include <optional>
#include <stack>
#include <string>
#include <vector>

#include "app/links/UrlSchemeManager.h"
#include "appbase/navigation/AppNavigator.h"
#include "appbase/scenes/SceneLevel.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Signal.h"
#include "web/messages/VersionMessages.h"

namespace Common {

class CommonAppManager : public Engine::MonoBehaviour, public AppNavigator {
 public:
  // The launch-link manager, found or created at creation.
  Engine::Ref<UrlSchemeManager> schemeManager;
  // ---- settable by the first scene ----
  bool useWebServer = true;
  bool useWebMasterData = true;
  bool useCDNPopup = false;
  bool useFPS = false;
  bool useAssetBundleSizeMessage = true;
  // The accounts' profile store: created and initialised at start, synchronised again after a
  // later sign-in or sign-out (the embedded edition through its server). Off: a stand-in that
  // starts at once without profiles.
  bool useProfileStore = false;
  std::string pushTopic = "TopicGeneral";

  bool UseWebServer() const { return useWebServer; }
  bool UseWebMasterData() const { return useWebMasterData; }
  void SetUseAssetBundleSizeMessage(bool use) override { useAssetBundleSizeMessage = use; }

  // ---- state ----
  bool loginFinish = false;
  bool firstRun = true;
  bool isRequestPermission = false;
  bool isSceneChange = false;
  std::stack<SceneLevel> sceneList;
  SceneLevel currentScene = SceneLevel::AppManagerScene;

  // ---- start-up ----
  virtual void CreateAccountAndProfile();
  virtual bool CheckPermission();
  virtual void RequestPermission();
  // A message of the launch-link manager on return from the background (may carry tokens).
  virtual void ReceiveMessage(const std::string& msg);
  virtual void VerSionCheck(const std::string& errCode, const std::string& phase,
                            const std::vector<regionURL>& regionURLs);
  virtual void VerSionCheckFinishState(const std::string& phase, const regionURL& region);
  virtual void LoginFinish();
  void LoginInitialize();

  // ---- scene stack ----
  SceneLevel GetCurrentScene() override { return currentScene; }
  virtual SceneLevel PopPrevScene();
  SceneLevel GetPrevScene() override;
  void NextSceneChange(SceneLevel sceneName, std::function<void()> onLoaded = nullptr) override;
  void PushScene(SceneLevel sceneName) override { sceneList.push(sceneName); }
  virtual void RemoveLearningStepsInList();
  void RemoveSceneInList(SceneLevel sceneName) override;
  void ClearScene() override { sceneList = {}; }
  void BeforeSceneChange(std::function<void()> onLoaded = nullptr) override;
  void ReloadCurrentScene() override;
  virtual Engine::Routine LoadSceneChange(std::function<void()> onLoaded);
  virtual void ActivateOnlyOneAudioListener();
  // The stack from top to bottom.
  std::vector<SceneLevel> SceneListFromTop() const;

  // ---- activity flow (bodies in AppManager) ----
  void ClearExercise(std::function<void()> onComplete) override { (void)onComplete; }
  bool CheckLastActivity() override { return false; }
  void GoToNextActivity() override {}
  bool IsAdaptiveActivity() override { return false; }
  void GotoAdaptiveActivity() override {}
  virtual void PlayClickerExercise() {}
  void ShowRewardPopup(std::function<void(bool)> isSeeReward) override { (void)isSeeReward; }
  void RepeatExercise() override {}
  void LessonClearExercise() override {}
  void ClearCurriculum(bool isBack) override { (void)isBack; }
  virtual void ShowCreateProfileVAZPopup() {}
  void ShowDailySystemPopup(std::function<void()> isComplete) override { (void)isComplete; }

  // ---- restart, quit, delayed action, downloads ----
  void ReStartApplication() override;
  // Ends the process after an orderly shutdown (upload queue, capacity list, log file written).
  void QuitApplication(int exitCode = 0) override;
  // Writes what must persist (upload queue, capacity list, log file, preferences).
  void SaveForShutdown();
  void StartDelayAction(float delay, std::function<void()> onAction) override;
  virtual Engine::Routine DelayAction(float delay, std::function<void()> onAction);
  void StopDelayAction() override;
  virtual Engine::Routine InitLogManager();
  virtual Engine::Routine InitManagerMasterData();
  virtual Engine::Routine InitProfileManager(bool showLoadingUI, std::function<void()> onComplete,
                                             std::function<void()> onSuccess, std::function<void()> onFailed);
  // The embedded edition's synchronisation of its server profiles, then onComplete (at once
  // without the profile store or the edition's server).
  void UpdateEmbeddedServer(bool showLoadingPopup, bool isAccountChanged, std::function<void()> onComplete);
  virtual bool CanDownload(const std::string& bundleName, std::function<void()> onFinish);
  virtual void CheckAssetBundleSizeMessageBox(std::vector<std::string> bundleNames,
                                              std::function<void(bool)> onOK, std::function<void()> onCancel);
  void CheckAssetBundleSizeMessageBox(const std::string& messageKey, std::vector<std::string> bundleNames,
                                      std::function<void(bool)> onOK,
                                      std::function<void()> onCancel) override;
  virtual void OpenMarket();
  // The launcher: a box that offers to open it (only a notice when it is not installed).
  virtual void ShowMessageToOpenUrl(const std::string& message, IdentificationType type);
  // Opens the launcher with the message, then restarts this app; the type is not used.
  virtual void GoToOpenUrl(IdentificationType type, const std::string& message);
  // The hand-over as JSON for another app: the signed-in global account and the current profile's
  // id (empty when no global account is signed in).
  std::string HandOverMessage() const;
  // How to reach the launcher app; built at the start.
  std::optional<IdentificationInfo> LauncherIdentificationInfo;

  // ---- other apps and the embedded start ----
  virtual bool HasHoplarkMessage(bool setData);
  virtual void InitHoplarkProfileData();
  void CheckKidsAppLogin();
  void EmbeddedLogin();
  void EmbeddedLoadInitSDCardData();
  void InitAssetbundleSetting();
  static std::vector<std::string> GetSDCardPath();
  // The storage root of one external files folder: the part before the separator that precedes
  // its first "Android" (the whole path when "Android" is absent or starts it).
  static std::string StorageRootOf(const std::string& externalPath);
  // The device folder the bundles are read from ("file://" + folder), when one was found.
  std::string assetbundleFolder;

  // The launch message the launch-link manager holds.
  static std::string& HeldLaunchMessage();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

  // Runs the permission/version/login part of the start.
  void BaseStart();

  Engine::RoutineHandle delayAction_;
  int versionSubscription_ = 0;
  int pauseSubscription_ = 0;
  // The launch message that last restarted the app (handled once).
  static std::string& lastRestartMessage();
};

}  // namespace Common

#pragma once
// The app's root object: the base's start-up and scene stack, plus the app's own managers, the
// UI-language choice, the offline start, the progress store of the current profile, the play-mode
// navigation and the activity flow (what comes after an activity). Reached through Instance().
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/fade/AutoFade.h"
#include "app/root/CommonAppManager.h"
#include "appbase/services/AppServices.h"
#include "appbase/state/GlobalStateData.h"
#include "platform/scene/GameObject.h"

class AppManager : public Common::CommonAppManager {
 public:
  // The root object; none before the first scene has built it and after it is destroyed.
  static AppManager* Instance();

  // ---- settable by the first scene ----
  // The cover shown during a scene change with a fade, and the fade that darkens and clears it
  // (when unset, the one on the cover).
  Engine::Ref<Engine::GameObject> fade;
  Engine::Ref<AutoFade> autofade;
  float fadeTime = 0;
  bool b_fade = false;
  bool useStorageData = true;
  Engine::SystemLanguage languageType = Engine::SystemLanguage::English;
  bool useLoginTest = false;
  // Offline for this run whatever is stored (the binary's embedded default).
  bool forceOffline = false;
  // The learning manager this root object adds (tests); unset: the lesson flow's when it is
  // installed, else the stand-in that opens nothing.
  std::function<LearningManagerBase*(Engine::GameObject*)> makeLearningManager;
  bool isClearOnce = false;
  bool isClearAll = true;

  IDataController* DataController() const override { return dataController_.get(); }
  void SetDataController(std::unique_ptr<IDataController> controller) {
    dataController_ = std::move(controller);
  }
  LearningManagerBase* Learning() const override { return learningManager_.Get(); }

  // The UI language from the stored LANGUAGE, else the system language, else English (only
  // English, Indonesian, Korean and Vietnamese are accepted).
  static Engine::SystemLanguage ChooseLanguage(int stored, Engine::SystemLanguage system);

  // ---- scene changes and navigation ----
  void NextSceneChange(SceneLevel sceneName, std::function<void()> onLoaded = nullptr) override {
    NextSceneChange(sceneName, 0.0f, std::move(onLoaded));
  }
  void NextSceneChange(SceneLevel sceneName, float fadeSeconds, std::function<void()> onLoaded);
  Engine::Routine LoadSceneChange(std::function<void()> onLoaded) override;
  void SceneChangeEnd();
  void GoToSceneByMode(PlayMode mode) override;
  void GoToMainOrTownIntroScene(std::function<void()> onLoaded = nullptr);
  void GoToProfilePopupScene();
  void GoToProductIntroduction();
  void GoToPlacementTest();
  void GoToSkipPlacementTest() { GoToMainOrTownIntroScene(); }

  // ---- login ----
  void LoginFinish() override;
  // Reloads the current profile's progress store once master data is loaded.
  Engine::Routine ReloadProgressStore();
  void OnCurrentProfileChanged() override;

  // ---- activity flow ----
  void ClearExercise(std::function<void()> onComplete) override;
  bool CheckLastActivity() override;
  void GoToNextActivity() override;
  bool IsAdaptiveActivity() override;
  void GotoAdaptiveActivity() override;
  void PlayClickerExercise() override;
  void ShowRewardPopup(std::function<void(bool)> isSeeReward) override;
  void RepeatExercise() override;
  void LessonClearExercise() override;
  void ClearCurriculum(bool isBack) override;
  void ShowCreateProfileVAZPopup() override;
  void ShowDailySystemPopup(std::function<void()> isComplete) override;
  void CheckAssetBundleSizeMessageBox(const std::string& messageKey, std::vector<std::string> bundleNames,
                                      std::function<void(bool)> onOK,
                                      std::function<void()> onCancel) override;
  using CommonAppManager::CheckAssetBundleSizeMessageBox;
  Engine::Routine PassActivityCheat(int passCount);
  void PassActivityCheatOnce();
  // The random number of the review detour (0 to 99); replaceable in tests.
  std::function<int()> reviewRoll;

  // ---- other apps ----
  // Opens another app of the family with the signed-in account (tokens: never logged), then
  // restarts this app.
  void GoToOpenUrl(IdentificationType appType);
  using CommonAppManager::GoToOpenUrl;
  void OpenLauncher() override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // The almost-over and screen-time popups due now (and marked shown for today).
  struct DailyDue {
    bool almost = false;
    bool screenTime = false;
  };
  DailyDue CheckDailyPopups();
  void ReturnToMap();
  AutoFade* FadeAnimator();

  std::unique_ptr<IDataController> dataController_;
  Engine::Ref<LearningManagerBase> learningManager_;
};

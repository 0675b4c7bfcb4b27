#pragma once
// The intro scene: a short splash, then a loading bar until everything the root object started
// is ready (master data, region and login, the profile store, the content-bundle system), the
// partner sign-in check, the child profiles, the scene's bundles and the capacity defaults; then
// the routing: the product introduction when nobody is signed in, the placement test when the
// current profile has no English level, otherwise the mode choice. In offline mode the intro
// waits for master data only and opens the mode choice.
#include <functional>
#include <string>
#include <vector>

#include "app/root/IntroFollowUps.h"
#include "platform/assets/AudioClip.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

class CommonIntroManager : public Engine::MonoBehaviour {
 public:
  // True until the intro has handed over once in this process.
  static Engine::PerWorld<bool> initial_execution;
  static bool IsInitialExecution() { return *initial_execution; }
  static void SetInitialExecution(bool value) { *initial_execution = value; }
  // Follow-ups of a later sign-in and sign-out; the root object sets them.
  static constexpr Engine::PerWorld<std::function<void()>>& OnLogInCompleteOnboardingMove =
      IntroFollowUps::onLogInCompleteOnboardingMove;
  static constexpr Engine::PerWorld<std::function<void()>>& OnLogOutCompleteProductIntroMove =
      IntroFollowUps::onLogOutCompleteProductIntroMove;

  Engine::Ref<Engine::GameObject> videoObj, loadingObj, connectLoadingObj, taptoStart;
  Engine::Ref<Engine::Slider> slider;
  Engine::Ref<Engine::Text> loadingText;
  std::vector<std::string> preloadResourceNames;
  bool privacyPolicyInitialize = false;
  std::vector<std::string> loadingMessage{"COMMON_DOWNLOADING", "COMMON_LOADING"};

  Engine::Slider* SliderBar() const { return slider.Get(); }
  float BarValue() const { return slider ? slider->value() : 0.0f; }

  void Initialize();
  virtual void VideoPlayerEnd();
  virtual Engine::Routine GoToNextSceneWhenEverythingIsLoaded(std::function<void()> onFinished);
  virtual Engine::Routine PreLoadResources();
  void InitializeCapacityData();
  virtual Engine::Routine CheckHoplarkLogin();
  bool IsSameKidsAppProfile() const;
  virtual void SetIntroState();
  virtual void ShowTapToStartButton() = 0;
  void OnClickTapToStart();
  virtual void GoToNextScene(std::function<void()> onLoaded) = 0;
  void LoadOptionData() {}

 protected:
  void Awake() override;
  void SetBar(float value);
  // The flow starts only once per visit.
  bool flowStarted_ = false;
};

class IntroManager : public CommonIntroManager {
 public:
  static Engine::PerWorld<Engine::Ref<IntroManager>> _instance;
  std::shared_ptr<Engine::AudioClip> introAudio;
  float splashPlayTime = 4.5f;

  void ShowTapToStartButton() override;
  void GoToNextScene(std::function<void()> onLoaded) override;
  // The offline flow: master data, then the mode choice.
  Engine::Routine OfflineIntro();

  static void BuildScene(Engine::Scene scene);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

#pragma once
// The loading scene ("LoadingScene"): stands between a screen and an activity whose bundles may
// still have to be downloaded. The static facade records the target scene and what to load, then
// replaces the current scene with the loading scene; its manager downloads or loads with a
// progress bar and finally opens the target through the root object. Modes, by precedence:
//   bundle   a list of bundles to load (no download), bar full
//   queue    the download queue filled by the caller (skipped at once with isSkipDownload)
//   skip     nothing to load
//   download the bundle manager's download list, after the download-size question
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "appbase/scenes/SceneLevel.h"
#include "platform/assets/AudioClip.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

class LoadingManager : public Engine::MonoBehaviour {
 public:
  static constexpr const char* sceneName = "LoadingScene";
  static Engine::PerWorld<SceneLevel> nextSceneLevel;
  static Engine::PerWorld<std::function<void()>> onFinishedAction;
  static Engine::PerWorld<std::function<void(const std::string&)>> onFinishedQueueAction;
  static Engine::PerWorld<std::vector<std::string>> loadBundleList;
  static Engine::PerWorld<bool> isDownloadQueue;
  static Engine::PerWorld<bool> isSkipDownload;

  static void AddBundleList(const std::vector<std::string>& names);
  static void AddBundleList(const std::string& name) { AddBundleList(std::vector<std::string>{name}); }
  static void ClearBundleList();
  static void StartLoading(SceneLevel nextLevel, std::function<void()> onFinished);
  static void StartLoading(SceneLevel nextLevel, bool useAssetSizeMessage, std::function<void()> onFinished);
  static void StartLoading(SceneLevel nextLevel, std::vector<std::string> bundleNames,
                           std::function<void()> onFinished);
  static void StartLoadingQueue(SceneLevel nextLevel, std::function<void(const std::string&)> onFinished);
  static void StartLoadingQueue(SceneLevel nextLevel, bool skipDownload,
                                std::function<void(const std::string&)> onFinished);
  void Hide();

  // The bar of the loading scene now showing (none when it is not up): the binary prints it.
  static std::optional<float> CurrentProgress();
  // The progress formula: the current bundle's share plus the bundles before it.
  static float BarFor(float bar, float progress, int index, int count);

  Engine::Ref<Engine::Slider> slider;
  std::vector<Engine::Ref<Engine::GameObject>> textList;  // 0 downloading, 1 loading
  void DisplayMessage(bool loading);

  static void BuildScene(Engine::Scene scene);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Routine DownloadMode();
  Engine::Routine QueueMode();
  Engine::Routine BundleMode();
  Engine::Routine SkipMode();
  void Finish(const std::string& item);
  static void ShowFailure();
  void SetBar(float value);
  float Bar() const { return slider ? slider->value() : 0.0f; }
  bool finished_ = false;
};

// The animation before a review activity ("AdaptiveLoadingScene", additive): the background
// slides in, the character and its shadow appear, the effect and its sound, the character's second
// pose with the review voice, then the review sign slides in; onFinishAction runs about 2.9 s after
// the start. The overlay stays until its owner hides it.
class AdaptiveLoadingScene : public Engine::MonoBehaviour {
 public:
  static constexpr const char* sceneName = "AdaptiveLoadingScene";
  static Engine::PerWorld<std::function<void()>> onFinishAction;
  static void Show(std::function<void()> onFinish);
  static void Hide();
  static void BuildScene(Engine::Scene scene);

  Engine::Ref<Engine::Image> bgImg;
  Engine::Ref<Engine::Image> fennix_shadow;
  std::vector<Engine::Ref<Engine::Image>> fennix;  // two poses
  Engine::Ref<Engine::Image> reviewImg_shadow;
  Engine::Ref<Engine::Image> reviewImg;
  Engine::Ref<Engine::GameObject> particle;
  std::shared_ptr<Engine::AudioClip> reviewAudio;
  std::shared_ptr<Engine::AudioClip> bgAudio;

 protected:
  void Awake() override;
  void Start() override;

 private:
  Engine::Routine Play();
  void ShowPose(std::size_t index, bool shown);
};

// A 1.5-second progress animation ("LoadingEffectScene", additive).
class LoadingEffectScene : public Engine::MonoBehaviour {
 public:
  static constexpr const char* sceneName = "LoadingEffectScene";
  Engine::Ref<Engine::Slider> slider;
  static void Show();
  static void Hide();
  static void BuildScene(Engine::Scene scene);

 protected:
  void Start() override;
};

#pragma once
// The screen of "DownloadWholeAssetBundleLoadingScene", loaded over the settings: it downloads
// every item waiting in the download queue one after another (stored, not loaded into memory),
// shows the share of finished items on its bar (and, with the terminal bar on, on the console),
// offers a cancel button, watches the network the whole time and unloads its scene when it ends.
// Every way out turns the queue's auto-next on again and lets the manager load bundles again.
#include <functional>

#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace AssetBundleManager {

class DownloadWholeAssetbundlesLoadingManger : public Engine::MonoBehaviour {
 public:
  static constexpr const char* kSceneName = "DownloadWholeAssetBundleLoadingScene";
  // Builds the scene: a canvas with the bar "Slider", its share "Percent", the button
  // "CancelButton" and this screen.
  static void RegisterScene();
  // The offline-mode settings page's action, run whenever the screen ends (it refreshes its sizes).
  static std::function<void()>& DownloadComplete();
  // Progress drawn as a text bar on standard output too (the headless binary turns it on).
  static bool& TerminalBar();

  Engine::Slider* slider = nullptr;
  Engine::Button* cancelButton = nullptr;
  Engine::Text* percentText = nullptr;

  void Finish();
  void OnCancleButtonClicked();
  // Clears the queue's slots, restores the download switches and unloads the scene.
  void EndScreen();
  float Progress() const { return slider ? slider->value() : progress_; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  Engine::Routine loadingQueueTask();
  Engine::Routine CheckingNetworkConnecting();
  void SetProgress(float value);
  static void RunDownloadComplete();

  bool isOneQueueComplete = false;
  bool isNetWorkCheckingDone = false;
  bool ended_ = false;
  int totalCount = 0;
  int currentDownloadCount = 0;
  int delayCount = 0;
  float progress_ = 0;
};

}  // namespace AssetBundleManager

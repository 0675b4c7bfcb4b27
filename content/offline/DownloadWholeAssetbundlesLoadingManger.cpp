/*
 * Runs the download queue to its end behind a progress screen. Start launches two routines: one
 * starts the items one by one and waits for the queue's complete event between them, the other
 * stops everything when the network is lost or may not be used. The queue's slots hold lambdas
 * that point at this screen, so EndScreen clears them before the scene goes. It may be reached
 * from success, a cancel event or a box's answer, and ended_ makes it work only once. The
 * auto-next and load switches are global and are changed for the length of the run, so each of
 * these ends puts them back.
 */
#include "content/offline/DownloadWholeAssetbundlesLoadingManger.h"

#include <cstdio>
#include <string>

#include "content/bundles/AssetbundleDownloadQueue.h"
#include "content/bundles/AssetbundleManager.h"
#include "content/offline/DownloadWholeAssetbundles.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/popups/PopupSceneKit.h"
#include "engine/state/CommonGlobalStateData.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "web/AppControl.h"
#include "web/WebRequestManager.h"

namespace AssetBundleManager {

namespace {
// Kept per world and outside the component, so the settings page can set its action before the
// screen exists and the action outlives it.
Engine::PerWorld<std::function<void()>> downloadComplete;
Engine::PerWorld<bool> terminalBar{false};

AssetbundleDownloadQueue& Queue() { return AssetbundleDownloadQueue::Instance(); }

// Auto-next on, bundles loaded after download again.
void RestoreDownloads() {
  Queue().SetIsAutoNextDownload(true);
  AssetbundleManager::SetIsLoadAssetBundle(true);
}

void UnloadScene();

// The screen may be gone by the time a box is answered (a cancel event ended it).
void EndOf(const Engine::Ref<DownloadWholeAssetbundlesLoadingManger>& screen) {
  // A reference to a destroyed screen gives null. Then only the global switches are left to
  // restore.
  if (auto* live = screen.Get()) return live->EndScreen();
  RestoreDownloads();
}

void UnloadScene() {
  // Guards against asking for the unload when the scene is already gone.
  if (Engine::SceneManager::IsSceneLoaded(DownloadWholeAssetbundlesLoadingManger::kSceneName))
    Engine::SceneManager::UnloadSceneAsync(DownloadWholeAssetbundlesLoadingManger::kSceneName);
}
}  // namespace

std::function<void()>& DownloadWholeAssetbundlesLoadingManger::DownloadComplete() {
  return *downloadComplete;
}
bool& DownloadWholeAssetbundlesLoadingManger::TerminalBar() { return *terminalBar; }

void DownloadWholeAssetbundlesLoadingManger::RunDownloadComplete() {
  // Runs a copy, so the action may replace or clear the slot while it is running. An empty slot is
  // skipped.
  if (auto action = *downloadComplete) action();
}

void DownloadWholeAssetbundlesLoadingManger::RegisterScene() {
  Engine::SceneManager::RegisterScene(kSceneName, [](Engine::Scene) {
    using namespace PopupSceneKit;
    auto* canvas = MakeCanvas("DownloadWholeAssetBundleCanvas");
    auto* panel = MakePanel("Panel", canvas, {0, 0}, {1000, 560});
    MakeText("Title", panel->transform(), {0, 170}, {900, 90}, 52,
             CommonExtension::ToLocalizedText("COMMON_DOWNLOADING"))
        ->alignment = Engine::TextAnchor::MiddleCenter;
    auto* screen = canvas->gameObject()->AddComponent<DownloadWholeAssetbundlesLoadingManger>();
    screen->slider = MakeProgressBar("Slider", canvas, {0, 30}, {800, 56});
    screen->percentText = MakeText("Percent", canvas, {0, -60}, {500, 70}, 40, "0%");
    screen->percentText->alignment = Engine::TextAnchor::MiddleCenter;
    screen->cancelButton = MakeButton("CancelButton", canvas, {0, -180}, {320, 100}, "Cancel");
    screen->cancelButton->onClick.AddListener([screen] { screen->OnCancleButtonClicked(); });
  });
}

void DownloadWholeAssetbundlesLoadingManger::Awake() {}

void DownloadWholeAssetbundlesLoadingManger::Start() {
  // Must be false before the watcher starts, as its loop runs only while it is.
  isNetWorkCheckingDone = false;
  StartRoutine(loadingQueueTask());
  StartRoutine(CheckingNetworkConnecting());
}

void DownloadWholeAssetbundlesLoadingManger::SetProgress(float value) {
  progress_ = value;
  // The value is kept in progress_ as well, so Progress() has an answer even without a slider.
  if (slider) slider->SetValue(value);
  // Adding 0.5 rounds to the nearest whole number: one item of three gives 33.8, cut to 33%, and
  // two give 67.2, cut to 67%.
  if (percentText) percentText->SetText(std::to_string(static_cast<int>(value * 100 + 0.5f)) + "%");
  if (*terminalBar) {
    // The bar has 40 cells: 1/3 gives 13 filled and 27 blank. The value has to stay within 0 and
    // 1, or one of the two string lengths turns negative before its cast to an unsigned size.
    int filled = static_cast<int>(value * 40 + 0.5f);
    std::printf("\r[%s%s] %3d%% (%d/%d)", std::string(static_cast<std::size_t>(filled), '#').c_str(),
                std::string(static_cast<std::size_t>(40 - filled), ' ').c_str(),
                static_cast<int>(value * 100 + 0.5f), currentDownloadCount, totalCount);
    // The carriage return draws over the same console line each time; the line is closed only at
    // full progress.
    if (value >= 1) std::printf("\n");
    std::fflush(stdout);
  }
}

void DownloadWholeAssetbundlesLoadingManger::EndScreen() {
  // A stopped queue may send its cancel event, which ends the screen, before the box's answer asks
  // for the same; the second call returns here.
  if (ended_) return;
  ended_ = true;
  isNetWorkCheckingDone = true;
  // The complete and cancel handlers hold a plain pointer to this screen and must be gone before
  // the scene is unloaded.
  Queue().SetOnFailDownload(nullptr);
  Queue().SetOnCompleteDownload(nullptr);
  Queue().SetOnCancelDownload(nullptr);
  RestoreDownloads();
  UnloadScene();
}

void DownloadWholeAssetbundlesLoadingManger::Finish() {
  SetProgress(1);
  // The switches are back before the settings page's action runs, so the action sees the normal
  // state. EndScreen sets them again, which changes nothing.
  RestoreDownloads();
  RunDownloadComplete();
  EndScreen();
}

void DownloadWholeAssetbundlesLoadingManger::OnCancleButtonClicked() {
  // The download goes on while the question is open, so the run may end first. The box therefore
  // holds a Ref and not a plain pointer.
  MessageBoxPopup::ShowMessageBox(
      CommonExtension::ToLocalizedText("POPUP_DOWNLOAD_ALL_CANCEL"),
      [self = Engine::Ref<DownloadWholeAssetbundlesLoadingManger>(this)] {
        DownloadWholeAssetbundles::StopWaiting();
        RunDownloadComplete();
        Queue().AllStopDownload();
        // An item still waiting for its addresses sends no cancel event: the screen closes here.
        EndOf(self);
      },
      nullptr);
}

Engine::Routine DownloadWholeAssetbundlesLoadingManger::loadingQueueTask() {
  // This routine starts each item itself, so the queue must not go on by its own; with loading off
  // the bundles are stored without filling memory.
  Queue().SetIsAutoNextDownload(false);
  AssetbundleManager::SetIsLoadAssetBundle(false);
  SetProgress(0);
  // An empty queue has to leave here: the share below divides by the item count.
  if (Queue().Count() == 0) {
    Finish();
    co_return;
  }
  Queue().SetOnFailDownload([](const AssetbundleQueueItem&) {
    std::string message = CommonExtension::ToLocalizedText("DNS_FAILURE");
    std::string error = AssetbundleManager::ErrorMessage();
    // The transfer's own words are for the log; the box says what a parent can act on.
    if (!error.empty()) Debug::LogErrorFormat("the download stopped : {0}", error);
    // The cause is found by words in the transfer's error text: "not found" means a missing file,
    // "Disk full" the storage message, and the rest keeps the network message. OK restarts the app
    // rather than closing this screen.
    if (error.find("not found") != std::string::npos)
      message = CommonExtension::ToLocalizedText("POPUP_FILE_DOESNOT_EXIST");
    else if (error.find("Disk full") != std::string::npos)
      message = CommonExtension::ToLocalizedText("STORAGE_CAPACITY");
    DownloadWholeAssetbundles::StopWaiting();
    MessageBoxPopup::ShowMessageBox(message, [] { IAppControl::ReStart(); });
  });
  // The slots and the count come before the start: an item whose bundles an earlier item already
  // stored finishes inside the start.
  totalCount = Queue().Count();
  currentDownloadCount = 0;
  Queue().SetOnCompleteDownload([this](const AssetbundleQueueItem&) {
    ++currentDownloadCount;
    // The share counts finished items, not bytes: the first of three moves the bar to 1/3 however
    // big it was.
    SetProgress(static_cast<float>(currentDownloadCount) / static_cast<float>(totalCount));
    // Wakes the loop below, which then starts the next item.
    isOneQueueComplete = true;
    Debug::LogFormat("currentCount [{0}] // total count [{1}]", currentDownloadCount, totalCount);
  });
  Queue().SetOnCancelDownload([this](const AssetbundleQueueItem&) {
    Debug::Log("######## AssetbundleDownloadQueue.Instance.OnCancelDownload  #########");
    Queue().SetOnCancelDownload(nullptr);
    EndScreen();
  });
  // If something is running already, nothing is started; its completion sets the flag and the loop
  // takes over from there.
  if (!AssetbundleManager::IsDownloading() && !Queue().IsDownloading()) Queue().StartDownload();
  delayCount = 0;
  while (Queue().Count() > 0) {
    co_await Engine::WaitUntil([this] { return isOneQueueComplete; });
    Debug::Log("######## On While, start next download queue  #########");
    // Every 100th pass waits a second before the next start, then counts from zero again.
    if (++delayCount >= 100) {
      Debug::Log("######## On While, delay the start next download queue  #########");
      delayCount = 0;
      co_await Engine::WaitForSeconds(1.0f);
    }
    // Cleared before the start, not after: an item with nothing left to fetch completes inside
    // StartDownload, and clearing later would wipe its signal and leave the loop waiting.
    isOneQueueComplete = false;
    Queue().StartDownload();
  }
  Debug::Log("######## AssetbundleDown is Done #########");
  std::string error = AssetbundleManager::ErrorMessage();
  // An empty queue alone does not mean success. A leftover error text or a lost network leads to
  // the box, whose OK still runs the settings page's action and closes the screen.
  if (!error.empty() || !WebRequestManager::IsNetwork()) {
    Debug::Log("######## Dns Fail. There are Error message [" + error + "]  #########");
    // Stops the watcher, which could otherwise add a box of its own for the same lost network.
    isNetWorkCheckingDone = true;
    DownloadWholeAssetbundles::StopWaiting();
    MessageBoxPopup::ShowMessageBox(CommonExtension::ToLocalizedText("KIDSAPP_DASHBOARD_ONLINE_REQUIRED"),
                                    [self = Engine::Ref<DownloadWholeAssetbundlesLoadingManger>(this)] {
                                      RunDownloadComplete();
                                      EndOf(self);
                                    });
  } else {
    Debug::Log("######## AssetbundleDown ErrorMessage is not valid text #########");
    // A cancelled run also empties the queue and gets here, but its end is handled by the cancel
    // event or the box.
    if (!AssetbundleManager::IsCancel()) Finish();
  }
}

Engine::Routine DownloadWholeAssetbundlesLoadingManger::CheckingNetworkConnecting() {
  while (!isNetWorkCheckingDone) {
    bool network = WebRequestManager::IsNetwork();
    // Wi-Fi is enough by itself; another network counts only when the cellular option is on. Both
    // are read each frame, so a change during the run is noticed.
    if (network && (WebRequestManager::IsWifiNetwork() || CommonGlobalStateData::usingCellular())) {
      co_await Engine::NextFrame();
      continue;
    }
    const char* key = network ? "NOUSEWIFI" : "KIDSAPP_DASHBOARD_ONLINE_REQUIRED";
    Debug::Log(network ? "######## Wifi Off and Using Cellurlar option is off.  #########"
                       : "######## Dns Fail.  #########");
    isNetWorkCheckingDone = true;
    // Stops the queue before the box shows, so nothing more is fetched over a network the user has
    // not allowed. The stop may already end the screen, which is why OK goes through EndOf.
    Queue().AllStopDownload();
    DownloadWholeAssetbundles::StopWaiting();
    MessageBoxPopup::ShowMessageBox(
        CommonExtension::ToLocalizedText(key),
        [self = Engine::Ref<DownloadWholeAssetbundlesLoadingManger>(this)] { EndOf(self); });
    co_return;
  }
  Debug::Log("##### Network checking done.");
}

}  // namespace AssetBundleManager

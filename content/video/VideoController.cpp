#include "content/video/VideoController.h"

#include <cmath>

#include "app/root/AppManager.h"
#include "content/bundles/ContentState.h"
#include "content/offline/OfflineAppHooks.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/state/CommonGlobalStateData.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/PerWorld.h"
#include "web/WebRequestManager.h"

namespace VeskMedia {

namespace {
Engine::PerWorld<std::function<void(const std::string&, std::function<void()>, std::function<void()>)>>
    wifiPopup;
Engine::PerWorld<std::function<void()>> goBack;

void LeaveScreen() {
  if (auto hook = *goBack) return hook();
  if (auto* app = AppManager::Instance()) app->BeforeSceneChange();
}
}  // namespace

std::function<void(const std::string&, std::function<void()>, std::function<void()>)>&
VideoController::ShowWifiPopup() {
  return *wifiPopup;
}
std::function<void()>& VideoController::GoBack() { return *goBack; }

std::string VideoController::ConvertToTimeText(float time) {
  auto seconds = static_cast<int>(time);
  return Engine::Format("{0}:{1:D2}", seconds / 60, seconds % 60);
}

void VideoController::Start() { StartRoutine(NetworkChecks()); }

Engine::Routine VideoController::NetworkChecks() {
  for (;;) {
    co_await Engine::WaitForSeconds(networkCheckingTime);
    CheckNetworkState();
  }
}

void VideoController::Update() {
  if (!player || !player->isPlaying()) return;
  if (sliderTouching && !isStartedTouchingSlider) {
    EndOfCollection();
    isStartedTouchingSlider = true;
  } else if (!sliderTouching && isStartedTouchingSlider) {
    if (playTimeCollector) playTimeCollector->StartCollection(sliderTime);
    isStartedTouchingSlider = false;
  }
}

void VideoController::SliderTouch(bool touching, float pickedTime) {
  sliderTime = pickedTime;
  if (!touching && sliderTouching && player) player->SetTime(pickedTime);
  sliderTouching = touching;
}

void VideoController::ClickPlayButton() {
  if (!player) return;
  if (player->source == Engine::VideoSource::Url ? !player->url.empty() : player->clip != nullptr)
    VideoPlayWithDataCollection(!player->isPlaying());
}

void VideoController::VideoPlayWithDataCollection(bool play) {
  if (!player) return;
  if (play) {
    player->Play();
    if (!playTimeCollector)
      OnStartVideo();
    else
      playTimeCollector->StartCollection(player->time());
  } else {
    player->Pause();
    EndOfCollection();
  }
}

void VideoController::OnStartVideo() {
  playTimeCollector = std::make_unique<PlayTimeCollector>();
  playTimeCollector->StartTotalTimer();
  playTimeCollector->StartCollection(player ? player->time() : 0);
}

void VideoController::EndOfCollection() {
  if (playTimeCollector && player) playTimeCollector->EndOfCollection(player->time());
}

double VideoController::GetPlayingPercentage() {
  return playTimeCollector && player ? playTimeCollector->GetPlayingPercentage(player->length()) : 0;
}

int64_t VideoController::GetTotalTime() {
  return playTimeCollector ? static_cast<int64_t>(std::llround(playTimeCollector->GetTotalTime())) : 0;
}

int64_t VideoController::GetCurrentVideoTime() const {
  return player ? static_cast<int64_t>(std::llround(player->time())) : 0;
}

double VideoController::GetCurrentVideoTimeToMiliseconds() const {
  return player ? player->time() * 1000.0 : 0;
}

bool VideoController::Streamed() const { return player && player->source == Engine::VideoSource::Url; }

void VideoController::CheckNetworkState() {
  if (isCheckingNetwork || !player || !player->isPlaying()) return;
  // Only a stream needs the network; offline, every video comes from the device.
  if (!Streamed() || AssetBundleManager::ContentState::IsOfflineMode()) return;
  Debug::Log("CheckNetworkState");
  isCheckingNetwork = true;
  if (WebRequestManager::IsWifiNetwork()) {
    usingWifi = true;
    isCheckingNetwork = false;
    return;
  }
  bool network = WebRequestManager::IsNetwork();
  if (network && !CommonGlobalStateData::usingCellular()) {
    VideoPlayWithDataCollection(false);
    usingWifi = false;
    std::string text = CommonExtension::ToLocalizedText("COMMON_POPUP_STREAMING_CELLULAR");
    auto toSettings = [] {
      if (auto* app = AppManager::Instance()) {
        app->RemoveSceneInList(app->GetCurrentScene());
        app->PushScene(SceneLevel::Settings);
        app->NextSceneChange(SceneLevel::Settings_Options);
      }
    };
    if (auto popup = *wifiPopup) return popup(text, toSettings, [] { LeaveScreen(); });
    MessageBoxPopup::ShowMessageBox(text, toSettings, [] { LeaveScreen(); });
    return;
  }
  if (network && usingWifi) {
    VideoPlayWithDataCollection(false);
    usingWifi = false;
    Engine::Ref<VideoController> self(this);
    MessageBoxPopup::ShowMessageBox(
        CommonExtension::ToLocalizedText("USEWIFI_YESNO"),
        [self] {
          if (auto* live = self.Get()) {
            live->isCheckingNetwork = false;
            live->VideoPlayWithDataCollection(true);
          }
        },
        [] { LeaveScreen(); });
    return;
  }
  if (!network) {
    VideoPlayWithDataCollection(false);
    usingWifi = false;
    MessageBoxPopup::ShowMessageBox(CommonExtension::ToLocalizedText("DNS_FAILURE"),
                                    [] { AssetBundleManager::OfflineAppHooks::ReStartApplication(); });
    return;
  }
  isCheckingNetwork = false;
}

}  // namespace VeskMedia

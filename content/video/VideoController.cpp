/*
 * Runs the video screen: its buttons, time texts, watch statistics, network prompts, seek slider,
 * touch area and fades. VideoController finds its parts in Awake and polls the player in Update;
 * the slider and the fader read their times from it, and the touch area toggles its panel. Playing
 * and pausing go through VideoPlayWithDataCollection, which keeps the collected segments in step
 * with the player. Segments are gathered from OnStartVideo on, as that creates the collector.
 */
#include "content/video/VideoController.h"

#include <algorithm>
#include <cmath>

#include "appbase/navigation/AppNavigator.h"
#include "content/bundles/ContentState.h"
#include "content/video/LanguageSetter.h"
#include "content/video/VideoSetter.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/state/CommonGlobalStateData.h"
#include "engine/state/EmbeddedChecker.h"
#include "lessons/launch/VideoDataStorage.h"
#include "lessons/state/LearningEvents.h"
#include "lessons/state/LessonRoot.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"
#include "web/AppControl.h"
#include "web/WebRequestManager.h"
#include "web/WebServiceSettings.h"

using Lessons::ButtonType;
using Lessons::LayoutType;
namespace LearningEvents = Lessons::LearningEvents;
using Lessons::LessonRoot;
using Lessons::VideoDataStorage;

namespace VeskMedia {

namespace {
// When set, this replaces MessageBoxPopup for the cellular streaming prompt; the other network
// prompts do not use it.
Engine::PerWorld<std::function<void(const std::string&, std::function<void()>, std::function<void()>)>>
    wifiPopup;
Engine::PerWorld<std::function<void()>> goBack;

std::string AppId() { return *CommonGlobalStateData::appIdentificationMid; }

// The subtree the screen's parts are looked for in: below the parent object, or the object itself.
Engine::GameObject* ScreenRoot(const Engine::Component& c) {
  auto* parent = c.transform()->parent();
  return parent ? parent->gameObject() : c.gameObject();
}

// Gives null for a name that is not found, so a layout may lack a part and users of the fields
// check them first.
template <class T>
T* FindNamed(const Engine::Component& c, std::string_view name) {
  auto* found = c.transform()->FindDescendant(name);
  return found ? found->gameObject()->GetComponent<T>() : nullptr;
}
}  // namespace

std::function<void(const std::string&, std::function<void()>, std::function<void()>)>&
VideoController::ShowWifiPopup() {
  return *wifiPopup;
}
std::function<void()>& VideoController::GoBack() { return *goBack; }

// A set hook takes the place of the normal scene change. It is copied before the call, so it can
// be replaced while it runs.
void VideoController::LeaveScreen() {
  if (auto hook = *goBack) return hook();
  LessonRoot::BeforeSceneChange();
}

// The range test is written negated so that NaN, for which both comparisons are false, is caught
// as well.
std::string VideoController::ConvertToTimeText(float time) {
  // A length reported by the stream can be anything: one no whole count of seconds holds is shown
  // as the unknown length is (0:00), never cast into an overflow.
  if (!(time > -9.2e18f && time < 9.2e18f)) {
    Engine::Log::Write(Engine::LogType::Warning,
                       "A video time of " + std::to_string(time) + " s is out of range",
                       /*force=*/true);
    time = 0;
  }
  auto seconds = static_cast<int64_t>(time);
  // Minutes are not folded into hours: 75.9 s gives 1:15 and 3725 s gives 62:05.
  return Engine::Format("{0}:{1:D2}", seconds / 60, seconds % 60);
}

// Searches the scene when no player is set and keeps the result. The methods that read the field
// directly do no such search.
Engine::VideoPlayer* VideoController::Player() {
  if (!player) player = Engine::FindObjectOfType<Engine::VideoPlayer>();
  return player.Get();
}

// The animator's "isOn" flag is the one record of whether the panel is open; no copy is kept here
// that could drift from it.
bool VideoController::IsUiOn() const { return animator ? animator->GetBool("isOn") : false; }

void VideoController::SetIsUiOn(bool on) {
  if (animator) animator->SetBool("isOn", on);
}

// The order matters: the setter is looked for on the player, and the clip is handed to the setter.
// A player or setter that is already assigned is kept.
void VideoController::Awake() {
  animator = GetComponent<Engine::Animator>();
  if (!player) player = ScreenRoot(*this)->GetComponentInChildren<Engine::VideoPlayer>(true);
  videoSlider = gameObject()->GetComponentInChildren<VideoSlider>(true);
  playButtonImage = FindNamed<Engine::Image>(*this, "PlayButton");
  remainTimeText = FindNamed<Engine::Text>(*this, "RemainTime");
  allTimeText = FindNamed<Engine::Text>(*this, "AllTime");
  titleText = FindNamed<Engine::Text>(*this, "Title");
  backButton = FindNamed<Engine::Button>(*this, "BackButton");
  if (!videoSetter && player) videoSetter = player->GetComponent<VideoSetterBase>();
  if (merrowbyClip && videoSetter) videoSetter->MerrowbyClip(merrowbyClip);

  // The listeners hold a reference that is checked at each call, as they may fire after this
  // object is gone.
  Engine::Ref<VideoController> self(this);
  if (auto* back = backButton.Get()) {
    back->SetInteractable(true);
    back->onClick.AddListener([self] {
      if (auto* live = self.Get()) live->BackAction();
    });
  }
  if (auto* next = nextBtn.Get()) {
    // The click handler is attached just for these two app ids; elsewhere the button's own
    // listeners decide what a click does.
    std::string appId = AppId();
    if (appId == "Launcher" || appId == "Steam")
      next->onClick.AddListener([self] {
        if (auto* live = self.Get()) live->NextAction();
      });
    if (LessonRoot::CheckLastActivity())
      VideoDataStorage::videoInfo->SetLayoutType(LayoutType::HideNextButton);
    // Read after the last-activity check, which may have just set this layout. The value is
    // captured, so a later layout change does not alter what happens at the end of the video.
    bool pressAtEnd = VideoDataStorage::videoInfo->layoutType == LayoutType::HideNextButton;
    if (auto* setter = videoSetter.Get())
      setter->OnFinishVideo([self, pressAtEnd] {
        auto* live = self.Get();
        if (!live) return;
        if (pressAtEnd) {
          // With the button hidden nobody can press it, so the end of the video runs its click
          // listeners instead.
          if (auto* button = live->nextBtn.Get()) button->onClick.Invoke();
        } else {
          live->ShowNextButton();
        }
      });
    HideNextButton();
  }
  // Clip events drive the subtitle panel's animation; without a language setter they have nobody to call.
  if (animator && (!videoSetter || !videoSetter->HasLanguageSetter()))
    if (auto controller = animator->runtimeAnimatorController())
      for (auto& clip : controller->animationClips()) clip->ClearEvents();
}

void VideoController::Update() {
  // The periodic network check, on game time from the first period on.
  if (!Common::EmbeddedChecker::IsEmbeded() && networkCheckingTime > 0) {
    networkCheckElapsed += Engine::Time::deltaTime();
    if (networkCheckElapsed >= networkCheckingTime) {
      // Subtracting the period keeps the remainder, so checks do not drift: with a period of 5 s,
      // 5.02 s carries 0.02 s over.
      networkCheckElapsed -= networkCheckingTime;
      CheckNetworkState();
    }
  }
  auto* video = player.Get();
  bool touching = videoSlider && videoSlider->IsTouching();
  if (IsUiOn()) {
    // During a drag the time shown is that of the slider's handle, not of the player. The value is
    // refreshed each frame for the slider, while the text below waits for its interval.
    currentTime = touching ? videoSlider->CurrentTime() : static_cast<float>(video ? video->time() : 0);
    elapsedTimeToUpdateCurrentTime += Engine::Time::deltaTime();
    if (elapsedTimeToUpdateCurrentTime > waitTimeToUpdateCurrentTime) {
      elapsedTimeToUpdateCurrentTime = 0;
      if (remainTimeText) remainTimeText->SetText(ConvertToTimeText(currentTime));
      // The length of a stream can still be 0 at first, so it is asked for again at each text
      // refresh until it is known.
      if (totalTime == 0) ShowTotalTime();
    }
  }
  if (!video || !video->isPlaying()) return;
  // Done on every playing frame, so the next button can stay visible only once playback has
  // stopped.
  HideNextButton();
  // A drag splits the watched segment: it is closed at the player's time when the drag is noticed
  // and a new one opens at the slider's time after release. Dragging from 30 s to 80 s leaves 30
  // to 80 out of the share. The flag makes each step happen once per drag.
  if (touching && !isStartedTouchingSlider) {
    EndOfCollection();
    isStartedTouchingSlider = true;
  } else if (!touching && isStartedTouchingSlider) {
    if (playTimeCollector && videoSlider) playTimeCollector->StartCollection(videoSlider->CurrentTime());
    isStartedTouchingSlider = false;
  }
}

void VideoController::ClickPlayButton() {
  auto* video = player.Get();
  if (!video) return;
  // A URL source has no clip object, so a missing clip blocks the click just for the other
  // sources.
  if (video->source == Engine::VideoSource::Url || video->clip != nullptr) {
    VideoPlayWithDataCollection(!video->isPlaying());
    // Must follow the toggle, because it picks the button's picture from isPlaying().
    RetrievePlayerUI();
  }
}

// Pairs Play with opening a segment and Pause with closing it. Calling the player directly would
// leave a segment open over the pause or miss the time after it.
void VideoController::VideoPlayWithDataCollection(bool play) {
  auto* video = player.Get();
  if (!video) return;
  if (play) {
    video->Play();
    if (playTimeCollector) playTimeCollector->StartCollection(video->time());
  } else {
    video->Pause();
    EndOfCollection();
  }
}

void VideoController::RetrievePlayerUI() {
  auto* video = player.Get();
  if (!video || (video->source == Engine::VideoSource::VideoClip && !video->clip)) return;
  if (playButtonImage) playButtonImage->SetSprite(video->isPlaying() ? sStop : sPlay);
  ShowTotalTime();
}

void VideoController::ShowTotalTime() {
  auto* video = player.Get();
  if (!video) return;
  double length = 0;
  if (video->source == Engine::VideoSource::VideoClip) {
    length = video->clip ? video->clip->length() : 0;
  } else {
    // Without a URL the texts and totalTime keep their former values.
    if (video->url.empty()) return;
    length = video->length();
  }
  if (allTimeText) allTimeText->SetText(ConvertToTimeText(static_cast<float>(length)));
  totalTime = static_cast<float>(length);
}

void VideoController::OnStartVideo() {
  // A new collector for every start, so segments of an earlier run do not count towards this one.
  playTimeCollector = std::make_unique<PlayTimeCollector>();
  playTimeCollector->StartTotalTimer();
  playTimeCollector->StartCollection(player ? player->time() : 0);
}

void VideoController::AnimateUI(bool isOn) {
  // Closing also hides the language panel and stops all routines of this object, so a call that
  // changes nothing must end here.
  if (isOn == IsUiOn()) return;
  SetIsUiOn(isOn);
  if (!isOn) {
    HideLanguagePanel();
    StopAllRoutines();
  }
}

void VideoController::HideLanguagePanel() {
  if (auto* panel = languageTr.Get()) panel->SetActive(false);
}

void VideoController::SetTitle(const std::string& title) {
  if (titleText) titleText->SetText(title);
}

// Either the shared video info or the setter's current info can keep the button hidden. Otherwise
// the panel is opened first, with fresh length and play state.
void VideoController::ShowNextButton() {
  auto* next = nextBtn.Get();
  if (!next) return;
  bool hidden = VideoDataStorage::videoInfo->layoutType == LayoutType::HideNextButton;
  if (auto* setter = videoSetter.Get())
    hidden = hidden || setter->CurrentInfo().layoutType == LayoutType::HideNextButton;
  if (hidden) return;
  RetrievePlayerUI();
  AnimateUI(true);
  next->gameObject()->SetActive(true);
}

void VideoController::HideNextButton() {
  if (auto* next = nextBtn.Get(); next && next->gameObject()->activeSelf())
    next->gameObject()->SetActive(false);
}

// A call with no open segment does no harm: the collector ignores it, so pausing twice is fine.
void VideoController::EndOfCollection() {
  if (playTimeCollector && player) playTimeCollector->EndOfCollection(player->time());
}

double VideoController::GetPlayingPercentage() {
  return playTimeCollector && player ? playTimeCollector->GetPlayingPercentage(player->length()) : 0;
}

// Whole milliseconds since OnStartVideo, pauses included; 0 before it.
int64_t VideoController::GetTotalTime() {
  return playTimeCollector ? static_cast<int64_t>(std::llround(playTimeCollector->GetTotalTime())) : 0;
}

// Position in whole seconds, rounded: 12.6 s gives 13, where the method below gives 12600 ms.
int64_t VideoController::GetCurrentVideoTime() {
  return player ? static_cast<int64_t>(std::llround(player->time())) : 0;
}

double VideoController::GetCurrentVideoTimeToMiliseconds() { return player ? player->time() * 1000.0 : 0; }

// Reports the close first, then leaves according to the setter. Without one the screen is left at
// once; with a VideoSetter this method just records, and the flag can be true in the Launcher
// alone, at the last activity.
void VideoController::BackAction() {
  LearningEvents::UnitClose(ButtonType::back);
  auto* setter = videoSetter.Get();
  if (!setter) return LeaveScreen();
  std::string appId = AppId();
  if (appId == "LumenoStories") {
    setter->RecordAndGoBackToPrevScene();
    setter->RecordLogVAZ(false);
  } else if (dynamic_cast<VideoSetter*>(setter)) {
    // Hidden so that a second press cannot record again.
    if (backButton) backButton->gameObject()->SetActive(false);
    setter->RecordLogVAZ(appId == "Launcher" ? LessonRoot::CheckLastActivity() : false);
  } else {
    setter->RecordAndGoBackToPrevScene();
  }
}

void VideoController::NextAction() {
  if (backButton) backButton->gameObject()->SetActive(false);
  LearningEvents::UnitClose(ButtonType::done);
  if (auto* setter = videoSetter.Get()) setter->RecordLogVAZ(true);
}

// Called once per period from Update. isCheckingNetwork stays set while a prompt is open, so later
// periods do not stack further prompts on it. The paths that find nothing to ask clear it at their
// end.
void VideoController::CheckNetworkState() {
  if (isCheckingNetwork || !player || !player->isPlaying()) return;
  // Offline every video comes from the device and no network is expected.
  if (AssetBundleManager::ContentState::IsOfflineMode()) return;
  Debug::Log("CheckNetworkState");
  isCheckingNetwork = true;
  if (WebRequestManager::IsWifiNetwork()) {
    usingWifi = true;
    isCheckingNetwork = false;
    return;
  }
  // Cellular use is not allowed: playback pauses until the user goes to the settings or leaves.
  if (!CommonGlobalStateData::usingCellular()) {
    VideoPlayWithDataCollection(false);
    usingWifi = false;
    std::string text = CommonExtension::ToLocalizedText("COMMON_POPUP_STREAMING_CELLULAR");
    auto toSettings = [] {
      if (auto* app = AppNavigator::Instance()) {
        app->RemoveSceneInList(app->GetCurrentScene());
        app->PushScene(SceneLevel::Settings);
        app->NextSceneChange(SceneLevel::Settings_Options);
      }
    };
    if (auto popup = *wifiPopup) return popup(text, toSettings, [] { LeaveScreen(); });
    MessageBoxPopup::ShowMessageBox(text, toSettings, [] { LeaveScreen(); });
    return;
  }
  // Wi-Fi was there at an earlier check and is now gone. Clearing usingWifi makes this question
  // appear once per loss; after consent, later checks go on to the plain network test below.
  if (usingWifi) {
    VideoPlayWithDataCollection(false);
    usingWifi = false;
    Engine::Ref<VideoController> self(this);
    MessageBoxPopup::ShowMessageBox(
        CommonExtension::ToLocalizedText("USEWIFI_YESNO"),
        [self] {
          if (auto* live = self.Get()) {
            // Cleared before playback resumes, otherwise no later check would run.
            live->isCheckingNetwork = false;
            live->VideoPlayWithDataCollection(true);
          }
        },
        [] { LeaveScreen(); });
    return;
  }
  if (!WebRequestManager::IsNetwork()) {
    VideoPlayWithDataCollection(false);
    usingWifi = false;
    MessageBoxPopup::ShowMessageBox(CommonExtension::ToLocalizedText("DNS_FAILURE"),
                                    [] { IAppControl::ReStart(); });
    return;
  }
  isCheckingNetwork = false;
}

// ---- slider, touch area, fader ----

void VideoSlider::Awake() {
  if (!slider) slider = GetComponent<Engine::Slider>();
  auto* trigger = GetComponent<Engine::EventTrigger>();
  // An existing trigger is reused, so handlers set on it elsewhere stay.
  if (!trigger) trigger = gameObject()->AddComponent<Engine::EventTrigger>();
  Engine::Ref<VideoSlider> self(this);
  trigger->Add(Engine::EventTriggerType::PointerDown, [self](Engine::BaseEventData&) {
    if (auto* live = self.Get()) live->OnPointerDown();
  });
  trigger->Add(Engine::EventTriggerType::Drag, [self](Engine::BaseEventData&) {
    if (auto* live = self.Get()) live->OnDrag();
  });
  trigger->Add(Engine::EventTriggerType::PointerUp, [self](Engine::BaseEventData&) {
    if (auto* live = self.Get()) live->OnPointerUp();
  });
  if (!controller) controller = GetComponentInParent<VideoController>(true);
}

// Follows playback except during a touch, when it would pull the handle from under the finger. The
// value is set without notifying, so listeners do not take it for user input, and the length test
// avoids a division by zero.
void VideoSlider::Update() {
  if (isTouching || !controller || !slider || !controller->IsUiOn()) return;
  if (controller->TotalTime() > 0)
    slider->SetValueWithoutNotify(controller->CurrentTime() / controller->TotalTime());
}

void VideoSlider::OnPointerDown() {
  if (isTouching || !controller || !slider) return;
  isTouching = true;
  // Taken at the press already, so a press without a drag has a time to seek to: a handle at 0.25
  // of 200 s gives 50 s.
  currentTime = controller->TotalTime() * slider->value();
}

void VideoSlider::OnDrag() {
  if (!isTouching || !controller || !slider) return;
  currentTime = controller->TotalTime() * slider->value();
}

// The player seeks here, on release, not during the drag. isTouching is cleared last, so the
// controller sees the touch end when the seek has already been requested.
void VideoSlider::OnPointerUp() {
  if (!isTouching) return;
  if (controller) {
    if (auto* video = controller->Player()) video->SetTime(currentTime);
    if (slider && controller->TotalTime() > 0)
      slider->SetValueWithoutNotify(currentTime / controller->TotalTime());
  }
  isTouching = false;
}

void VideoTouch::Start() {
  auto* root = ScreenRoot(*this);
  if (!videoPlayer) videoPlayer = root->GetComponentInChildren<Engine::VideoPlayer>(true);
  if (!videoController) videoController = root->GetComponentInChildren<VideoController>(true);
  if (videoController && !controllerAnim) controllerAnim = videoController->GetComponent<Engine::Animator>();
}

void VideoTouch::OnPointerDown(Engine::PointerEventData&) {
  if (!videoController) return;
  // A normalized time below 1 means the current animation has not played through once, so quick
  // taps are ignored until the panel has settled.
  if (controllerAnim && controllerAnim->GetCurrentAnimatorStateInfo(0).normalizedTime < 1) return;
  videoController->AnimateUI(!videoController->IsUiOn());
}

void VideoFader::Awake() {
  if (!rawImage) rawImage = GetComponent<Engine::RawImage>();
  if (!audio) audio = GetComponent<Engine::AudioSource>();
  if (!controller) controller = Engine::FindObjectOfType<VideoController>(true);
}

void VideoFader::Update() {
  // The controller and the player's sound source may come after this object wakes up.
  if (!controller) controller = Engine::FindObjectOfType<VideoController>(true);
  if (!audio) audio = GetComponent<Engine::AudioSource>();
  if (!controller) return;
  auto* video = controller->Player();
  if (!video || !video->isPlaying()) return;
  auto t = static_cast<float>(video->time());
  // Fades in over the first second and out over the last. With a length of 100 s, 0.25 s gives
  // 0.25, 50 s gives 1 and 99.6 s gives about 0.4. The clamp below catches a time past the length.
  if (t > 1) t = std::min(controller->TotalTime() - t, 1.0f);
  t = std::clamp(t, 0.0f, 1.0f);
  // The same factor tints the picture from black to its full colours and sets the volume, so both
  // fade together.
  if (rawImage) rawImage->SetColor(Engine::Color::Lerp(Engine::Color::black(), Engine::Color::white(), t));
  if (audio) audio->SetVolume(t);
}

}  // namespace VeskMedia

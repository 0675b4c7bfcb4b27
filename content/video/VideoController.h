#pragma once
// The control layer of the song and story video screen: a top strip ("AboveTap": "Title",
// "BackButton") and a bottom bar ("UnderBar": "PlayButton", "RemainTime", "AllTime") shown and
// hidden through the animator's bool "isOn", the seek slider, an optional next button for lesson
// videos and the subtitle language panel. It keeps the time texts up to date (every 0.1 s), toggles
// play and pause, opens and closes the play-time segments, turns the back and next buttons into
// the player's record-and-leave operations, and checks the network every `networkCheckingTime`
// seconds, pausing with a question when the connection is not acceptable. The check applies to
// every video, streamed or from a bundle, but never in the offline mode, where every video comes
// from the device.
#include <functional>
#include <memory>
#include <string>

#include "content/video/PlayTimeCollector.h"
#include "platform/anim/Animator.h"
#include "platform/assets/Texture2D.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/VideoPlayer.h"
#include "platform/input/EventSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace VeskMedia {

class VideoSetterBase;
class VideoSlider;

class VideoController : public Engine::MonoBehaviour {
 public:
  // The settings' Wi-Fi popup (text, option button, close button); unset: a yes/no message box.
  static std::function<void(const std::string&, std::function<void()>, std::function<void()>)>&
  ShowWifiPopup();
  // Leaves the video screen for the previous scene; unset: the root object's scene stack.
  static std::function<void()>& GoBack();
  static void LeaveScreen();

  // ---- set with the screen ----
  std::shared_ptr<Engine::Sprite> sPlay, sStop;
  Engine::Ref<Engine::Button> nextBtn;
  Engine::Ref<Engine::GameObject> languageTr;
  Engine::Ref<VideoSetterBase> videoSetter;
  float networkCheckingTime = 3;
  std::shared_ptr<Engine::VideoClip> merrowbyClip;
  // Found below the controller's parent object when not set.
  Engine::Ref<Engine::VideoPlayer> player;

  // ---- found when created ----
  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<Engine::Image> playButtonImage;
  Engine::Ref<Engine::Text> remainTimeText, allTimeText, titleText;
  Engine::Ref<Engine::Button> backButton;
  Engine::Ref<VideoSlider> videoSlider;
  static constexpr float waitTimeToUpdateCurrentTime = 0.1f;

  // Minutes, ":" and two-digit seconds of the whole seconds: 75.9 gives "1:15".
  static std::string ConvertToTimeText(float time);

  float CurrentTime() const { return currentTime; }
  void SetCurrentTime(float time) { currentTime = time; }
  float TotalTime() const { return totalTime; }
  void SetTotalTime(float time) { totalTime = time; }
  // The player; when none is known, any video player in the scene.
  Engine::VideoPlayer* Player();
  bool IsUiOn() const;
  void SetIsUiOn(bool on);

  void ClickPlayButton();
  void VideoPlayWithDataCollection(bool play);
  void RetrievePlayerUI();
  void ShowTotalTime();
  void OnStartVideo();
  void OnEndVideo() { totalTime = 0; }
  void AnimateUI(bool isOn);
  void HideLanguagePanel();
  void SetTitle(const std::string& title);
  void ShowNextButton();
  void HideNextButton();
  void EndOfCollection();
  double GetPlayingPercentage();
  int64_t GetTotalTime();
  int64_t GetCurrentVideoTime();
  double GetCurrentVideoTimeToMiliseconds();
  void CheckNetworkState();
  void BackAction();
  void NextAction();

  bool IsCheckingNetwork() const { return isCheckingNetwork; }
  const PlayTimeCollector* Collector() const { return playTimeCollector.get(); }

 protected:
  void Awake() override;
  void Update() override;

 private:
  float elapsedTimeToUpdateCurrentTime = 0;
  float networkCheckElapsed = 0;
  std::unique_ptr<PlayTimeCollector> playTimeCollector;
  bool isStartedTouchingSlider = false;
  float currentTime = 0;
  float totalTime = 0;
  bool isCheckingNetwork = false;
  bool usingWifi = false;
};

// The seek slider: while dragged it picks a time of the video, which is set on the player when
// the drag ends; otherwise it follows the controller's position.
class VideoSlider : public Engine::MonoBehaviour {
 public:
  Engine::Ref<VideoController> controller;
  Engine::Ref<Engine::Slider> slider;

  bool IsTouching() const { return isTouching; }
  float CurrentTime() const { return currentTime; }
  void OnPointerDown();
  void OnDrag();
  void OnPointerUp();

 protected:
  void Awake() override;
  void Update() override;

 private:
  float currentTime = 0;
  bool isTouching = false;
};

// The full-screen touch area: a tap shows or hides the controls, unless their animation runs.
class VideoTouch : public Engine::MonoBehaviour, public Engine::IPointerDownHandler {
 public:
  Engine::Ref<Engine::VideoPlayer> videoPlayer;
  Engine::Ref<VideoController> videoController;
  Engine::Ref<Engine::Animator> controllerAnim;
  void OnPointerDown(Engine::PointerEventData& e) override;

 protected:
  void Start() override;
};

// Fades the picture and the sound in over the first second and out over the last one.
class VideoFader : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::RawImage> rawImage;
  Engine::Ref<Engine::AudioSource> audio;
  Engine::Ref<VideoController> controller;

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace VeskMedia

#pragma once
// The control layer of the song and story video screen, as far as playback goes: play and pause
// with the play-time segments, the slider's seek closing and opening segments, the time texts,
// and the network check every `networkCheckingTime` seconds that pauses a streamed video with a
// question when the connection is not acceptable. The check applies to videos streamed from an
// address only, and never in the offline mode: a video from a bundle needs no network.
#include <functional>
#include <memory>
#include <string>

#include "content/video/PlayTimeCollector.h"
#include "platform/audio/VideoPlayer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace VeskMedia {

class VideoController : public Engine::MonoBehaviour {
 public:
  // The settings' Wi-Fi popup (text, option button, close button); unset: a yes/no message box.
  static std::function<void(const std::string&, std::function<void()>, std::function<void()>)>&
  ShowWifiPopup();
  // Leaves the video screen for the previous scene; unset: the root object's scene stack.
  static std::function<void()>& GoBack();

  Engine::VideoPlayer* player = nullptr;
  float networkCheckingTime = 3;

  // Minutes, ":" and two-digit seconds of the whole seconds: 75.9 gives "1:15".
  static std::string ConvertToTimeText(float time);

  void ClickPlayButton();
  void VideoPlayWithDataCollection(bool play);
  void OnStartVideo();
  void EndOfCollection();
  double GetPlayingPercentage();
  int64_t GetTotalTime();
  int64_t GetCurrentVideoTime() const;
  double GetCurrentVideoTimeToMiliseconds() const;
  void CheckNetworkState();
  // The seek slider: touched with the position it picks, or released there.
  void SliderTouch(bool touching, float pickedTime);

  bool IsCheckingNetwork() const { return isCheckingNetwork; }
  const PlayTimeCollector* Collector() const { return playTimeCollector.get(); }

 protected:
  void Start() override;
  void Update() override;

 private:
  Engine::Routine NetworkChecks();
  bool Streamed() const;

  std::unique_ptr<PlayTimeCollector> playTimeCollector;
  bool isStartedTouchingSlider = false;
  bool sliderTouching = false;
  float sliderTime = 0;
  bool isCheckingNetwork = false;
  bool usingWifi = false;
};

}  // namespace VeskMedia

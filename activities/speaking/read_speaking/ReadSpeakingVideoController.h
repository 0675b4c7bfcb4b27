#pragma once
// The controls bar of the read-speaking video: the play toggle (on plays, off pauses), the playing
// time and the total time, the seek bar, and a transparent button over the video whose tap slides
// the bar in (90 units above its hidden place) or out. The times refresh every 0.1 s while the bar
// is shown; the total stays 0 until the stream reports its length. At the video's end the toggle
// goes off and the manager is told.
#include <string>

#include "activities/speaking/read_speaking/ReadSpeakingHost.h"
#include "platform/anim/Tween.h"
#include "platform/audio/VideoPlayer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace ReadSpeaking {

class ReadspeakingVideoSlider;

class ReadSpeakingVideoController : public Engine::MonoBehaviour {
 public:
  static constexpr float waitTimeToUpdateCurrentTime = 0.1f;
  static constexpr float ShownOffset = 90.0f;

  // Handed by the game.
  Host host;
  // Set in the scene.
  Engine::Ref<Engine::VideoPlayer> videoPlayer;
  Engine::Ref<ReadspeakingVideoSlider> videoSlider;
  Engine::Ref<Engine::Toggle> playToggle;
  Engine::Ref<Engine::Text> remainTimeText, totalTimeText;
  Engine::Ref<Engine::Button> videoTouchButton;

  Engine::VideoPlayer* VideoPlayer() const { return videoPlayer.Get(); }
  float CurrentTime() const { return currentTime_; }
  void SetCurrentTime(float t) { currentTime_ = t; }
  float TotalTime() const { return totalTime_; }
  void SetTotalTime(float t) { totalTime_ = t; }
  bool IsUiOn() const { return isUiOn_; }
  void SetIsUiOn(bool on) { isUiOn_ = on; }
  float DefaultYPos() const { return defaultYPos_; }

  // A new round's video: its length is not known yet.
  void InitializationEachRound();
  void ShowCurrentTime();
  // Whole minutes, ":" and two-digit seconds of the truncated time: 75.9 gives "1:15".
  static std::string ConvertToTimeText(float seconds);
  void ShowTotalTime();
  void OnPlayToggleClicked(bool on);
  void OnVideoTouchClicked();
  void OnVideoEnd(Engine::VideoPlayer* player);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  Engine::Ref<Engine::RectTransform> thisRectTransform_;
  float elapsedTimeToUpdateCurrentTime_ = 0;
  float currentTime_ = 0, totalTime_ = 0;
  bool isUiOn_ = false;
  float defaultYPos_ = 0;
  int endSubscription_ = 0;
  Engine::Tween barTween_;
};

}  // namespace ReadSpeaking

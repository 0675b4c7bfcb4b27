/*
 * While the bar is shown, each frame takes the playing position from the seek bar during a touch
 * and from the player otherwise, then writes it to the label at intervals. The seek bar reads that
 * position and the total length back from here, so the two components feed each other. A total of
 * 0 means the length is not known yet and keeps it being asked for.
 */
#include "activities/speaking/read_speaking/ReadSpeakingVideoController.h"

#include "activities/speaking/read_speaking/ReadspeakingVideoSlider.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/runtime/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"

namespace ReadSpeaking {

void ReadSpeakingVideoController::Awake() {
  thisRectTransform_ = GetComponent<Engine::RectTransform>();
  // The height set in the scene is the hidden position. Both slide targets are computed from it,
  // so it has to be read before the bar first moves.
  defaultYPos_ = transform()->localPosition().y;
}

void ReadSpeakingVideoController::Start() {
  Engine::Ref<ReadSpeakingVideoController> self = this;
  if (playToggle)
    playToggle->onValueChanged.AddListener([self](bool on) {
      if (self) self->OnPlayToggleClicked(on);
    });
  if (videoTouchButton)
    videoTouchButton->onClick.AddListener([self] {
      if (self) self->OnVideoTouchClicked();
    });
  if (videoPlayer) {
    // An existing connection is dropped first, so that one end of the video calls OnVideoEnd once.
    if (endSubscription_) videoPlayer->loopPointReached.Disconnect(endSubscription_);
    endSubscription_ = videoPlayer->loopPointReached.Connect([self](Engine::VideoPlayer* player) {
      if (self) self->OnVideoEnd(player);
    });
  }
}

void ReadSpeakingVideoController::Update() {
  if (!isUiOn_) return;
  if (videoSlider && videoSlider->IsTouching())
    currentTime_ = videoSlider->CurrentTime();
  else if (videoPlayer)
    currentTime_ = static_cast<float>(videoPlayer->time());
  ShowCurrentTime();
}

void ReadSpeakingVideoController::InitializationEachRound() { totalTime_ = 0; }

void ReadSpeakingVideoController::ShowCurrentTime() {
  elapsedTimeToUpdateCurrentTime_ += Engine::Time::deltaTime();
  if (elapsedTimeToUpdateCurrentTime_ <= waitTimeToUpdateCurrentTime) return;
  elapsedTimeToUpdateCurrentTime_ = 0;
  if (remainTimeText) remainTimeText->SetText(ConvertToTimeText(currentTime_));
  if (totalTime_ == 0) ShowTotalTime();
}

std::string ReadSpeakingVideoController::ConvertToTimeText(float seconds) {
  int t = static_cast<int>(seconds);
  return Engine::Format("{0}:{1:D2}", t / 60, t % 60);
}

void ReadSpeakingVideoController::ShowTotalTime() {
  if (!videoPlayer) return;
  float length = 0;
  if (videoPlayer->source == Engine::VideoSource::VideoClip) {
    if (videoPlayer->clip) length = static_cast<float>(videoPlayer->clip->length());
  } else {
    // Returning here leaves the total at 0, so the next refresh tries again.
    if (videoPlayer->url.empty()) return;
    length = static_cast<float>(videoPlayer->length());
  }
  if (totalTimeText) totalTimeText->SetText(ConvertToTimeText(length));
  totalTime_ = length;
}

void ReadSpeakingVideoController::OnPlayToggleClicked(bool on) {
  if (!videoPlayer) return;
  if (on)
    videoPlayer->Play();
  else
    videoPlayer->Pause();
}

void ReadSpeakingVideoController::OnVideoTouchClicked() {
  isUiOn_ = !isUiOn_;
  if (barTween_) barTween_.Complete();
  // Both targets are absolute: with a resting y of -50 the bar goes to 40 and back to -50, however
  // often it is tapped.
  float to = isUiOn_ ? defaultYPos_ + ShownOffset : defaultYPos_;
  barTween_ = Engine::TweenLocalMoveY(transform(), to, 1).SetEase(Engine::Ease::OutQuart);
}

void ReadSpeakingVideoController::OnVideoEnd(Engine::VideoPlayer*) {
  if (playToggle) playToggle->SetIsOn(false);
  if (auto* m = host.Get()) m->OnVideoEndState();
}

}  // namespace ReadSpeaking

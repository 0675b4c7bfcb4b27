#pragma once
// The record panel of talk speaking, its record button and its stamp. The child hears the two
// recording instructions and the model reading, then may replay the sentence (picture), record
// it (record button, stopped by a tap or after 5 s), hear the recording back (play) and see a
// stamp; next (done in the third round) uploads the round's last recording and logs it.
// A recognizer that cannot start ends the attempt at score 0: the child is told the service
// cannot be reached and may go on or try again.
#include <memory>
#include <string>
#include <vector>

#include "activities/common/IdleWatch.h"
#include "activities/common/PromptCount.h"
#include "activities/common/recorder/RecordCycle.h"
#include "activities/speaking/talk_speaking/TalkSpeakingHost.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace TalkSpeaking {

VESK_ENUM(RecordState, int, None = -1, Idle = 0, Recording = 1)

class TalkSpeakingRecord : public Engine::MonoBehaviour {
 public:
  static constexpr float TutoTimeLimit = 10.0f;
  static constexpr float RecordingLengthSec = 5.0f;
  static constexpr float ButtonAffordanceSec = 7.0f;
  static constexpr const char* ServiceUnreachableText = "The speech service cannot be reached.";

  // Set in the scene.
  Engine::Ref<Engine::Image> recordImage, stampImage, recordingTimeIndicatorImage;
  Engine::Ref<Engine::Button> keywordImageButton, nextButton, doneButton, playButton, recordButton;
  Engine::Ref<Engine::Text> recordText;
  Engine::Ref<Engine::GameObject> playingImage, hand;
  Engine::Ref<Engine::Animator> animator, recordAnimator, playAnimator, nextAnimator, doneAnimator;
  // Run while the child's voice is loud enough.
  std::vector<Engine::Ref<Engine::ParticleSystem>> particles;
  // The stamp pictures by grade: try again, good, awesome.
  std::vector<std::shared_ptr<Engine::Sprite>> sprites;
  // Taken when it starts, when the panel also hides itself.
  Host host;

  Engine::Routine InitializeRecord();
  Engine::Routine GameFlow();
  void SetAniTrigger(const std::string& name);

  void OnClickRecordButton();
  void OnClickPlayButton();
  void OnClickImage();
  void OnClickNextButton();

  RecordState State() const { return state_; }
  bool IsRecording() const { return state_ == RecordState::Recording; }
  float TargetAudioLength() const { return targetAudioLength_; }
  int recordingLength() const { return recordingLength_; }
  float Score() const { return score_; }
  int Grade() const { return grade_; }
  bool IsRecordDone() const { return isRecordDone_; }
  bool IsPlayingAudio() const { return isPlayingAudio_; }
  float Timer() const { return idle_ ? idle_->Elapsed() : 0; }
  const Speaking::RecordCycle& Cycle() const { return cycle_; }
  float VoiceLevel() const { return cycle_.VoiceLevel(); }
  static float CalculateScore(const std::string& sentence, const std::string& transcript);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Routine StartRecord();
  Engine::Routine AutoStop();
  void Stop();
  Engine::Routine AfterStop();
  Engine::Routine Replay();
  Engine::Routine Stamp(float score);
  Engine::Routine ButtonAffordance();
  Engine::Routine Tutorial();
  Engine::Routine RecordAffordance();
  // Idle while recording may start: no recording, sound or tutorial, and neither next nor done shown.
  bool WatchingIdle() const;
  void OnIdle();
  void StartButtonAffordance();
  void SetRecordButtonState(RecordState state);
  void SetRecordInteractable(bool interactable, bool disabledLook);
  void SetInteractablePlayButton(bool on);
  void ShowNextOrDone(bool interactable);
  void MarkCleared();
  void UploadAudioClipToVeskSpeech(const std::string& text);
  Engine::Routine RecordTimeIndicator(float seconds);

  Speaking::RecordCycle cycle_;
  RecordState state_ = RecordState::None;
  float targetAudioLength_ = 0;
  int recordingLength_ = 3;
  float score_ = 0;
  int grade_ = -1;
  bool starting_ = false, stopWhenStarted_ = false, hasClip_ = false;
  bool isPlayingAudio_ = false, isRecordDone_ = false, isPlayingTutorial_ = false;
  Engine::Ref<Activities::IdleWatch> idle_;
  Activities::PromptCount affordances_{Activities::PromptCount::Counts::Spoken};
  Engine::RoutineHandle autoStop_, affordance_, tutorial_, indicator_;
};

}  // namespace TalkSpeaking

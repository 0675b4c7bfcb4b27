#pragma once
// The question page of read speaking. After a round's video the page shows the passage with its
// listen button, the question and four answer boxes; the child taps boxes until the right one is
// found (a wrong box stays marked). Then the record panel comes: the child reads the right answer
// aloud as often as wanted (each attempt the length of the answer's clip and 3 s, or stopped by a
// second tap), sees a stamp, hears the recording back, and leaves the round with next (done in
// the last round), which uploads and logs the latest recording. One record per tapped box and
// one per round.
//
// Taps on boxes, the listen button, record and play are ignored while sound channel 0 plays.
// A recognizer that cannot start ends the attempt at score 0 (the try-again stamp); the child is
// told that the speech service cannot be reached.
#include <memory>
#include <string>
#include <vector>

#include "activities/common/PromptCount.h"
#include "activities/common/recorder/RecordCycle.h"
#include "activities/speaking/read_speaking/ReadSpeakingHost.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/assets/AudioClip.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ReadSpeaking {

class ReadSpeakingQuizTextObject;

VESK_ENUM(RECRODBUTTONSTATE, int, PLAY_DISABLE = 0, PLAY_ABLE = 1, RECORD_DISABLE = 2, RECORD_ABLE = 3,
          RECORDING = 4)
VESK_ENUM(AssessmentType, int, AWESOME = 0, GOOD = 1, TRY_AGAIN = 2)

// One answer box's content.
struct FourChoices {
  bool imCorrect = false;
  std::string choiceText;
  // The box's feedback sound: the right-answer sound for the right choice, else the wrong one.
  std::string correctAudioPath;
  std::shared_ptr<Engine::AudioClip> textAudio;
};

class ReadSpeakingStepFourChoice : public Engine::MonoBehaviour {
 public:
  static constexpr int totalRound = 3;
  static constexpr int fourChoiceCount = 4;
  static constexpr float TutorialSeconds = 10.0f;
  static constexpr float ExtraRecordSeconds = 3.0f;
  static constexpr float AnswerPanelShift = 150.0f;
  static constexpr float HiddenPageY = 1170.0f;
  static constexpr const char* ServiceUnreachableText = "The speech service cannot be reached.";
  // The row whose first round has an empty clip beside the child's recording.
  static constexpr int EmptyFirstRecordingClipRowKey = 10008;
  // The recorder of this step: the clip is sized per attempt, the replay is on channel 0.
  static constexpr Speaking::RecordPolicy Recorder{
      .clipSeconds = 0, .autoStopSeconds = 0, .replayChannel = 0, .waitForReplay = true};

  // Handed by the game.
  Host host;
  // Set in the scene: the four boxes, indexed alike.
  std::vector<Engine::Ref<Engine::Button>> fourChoiceButtons;
  std::vector<Engine::Ref<Engine::Image>> fourChoiceImages;
  std::vector<Engine::Ref<Engine::Text>> fourChoiceTexts;
  std::vector<Engine::Ref<Engine::GameObject>> fourChoiceIcon, fourChoiceWrongIcon;
  std::vector<Engine::Ref<Engine::ParticleSystem>> fourChoiceParticles;
  // 0..3 the boxes, 4 their text, 5 a wrong box, 6 its text.
  std::vector<Engine::Color> boxColorSetting;
  // The page.
  Engine::Ref<Engine::Text> titleText;
  Engine::Ref<Engine::Transform> quizText;
  Engine::Ref<Engine::GameObject> answerPanel, recordPanel;
  Engine::Ref<Engine::Animator> answerPanelAnimator;
  Engine::Ref<Engine::Button> playButton, recordButton, nextRoundButton;
  Engine::Ref<Engine::Image> recordGageImage;
  // By RECRODBUTTONSTATE.
  std::vector<std::shared_ptr<Engine::Sprite>> recordStateSprite;
  Engine::Ref<Engine::GameObject> recordAssessmentObj;
  Engine::Ref<Engine::Image> recordAssessmentImage;
  // By AssessmentType.
  std::vector<std::shared_ptr<Engine::Sprite>> recordAssessmentSprite;
  std::shared_ptr<Engine::Sprite> nextRoundToDoneImage;
  std::vector<Engine::Ref<Engine::ParticleSystem>> recordingParticles;
  Engine::Ref<Engine::GameObject> recordAssesmentParticle;
  Engine::Ref<Engine::GameObject> tutorialHand;
  Engine::Ref<Engine::Animator> tutorialHandAnimator;

  // Called by the manager.
  // False (logged) when the scene has no passages for the row.
  bool Initialization(const Row& row);
  void SettingInfoEachRound(int round);
  Engine::Routine SecondPhasePlaySequence(float delay);

  void AnswerButtonsOnOFF(bool on);
  void OnAnswerButtonClicked(int index, FourChoices choice);
  void OnRecordButtonClicked();
  void OnPlayButtonClicked();
  void OnClickedNextRoundButton();
  static float CalculateScore(const std::string& target, const std::string& transcript);

  // What the tests and the scene read.
  const std::vector<FourChoices>& Choices(int round) const { return fourChoicesEachRound_[round]; }
  // The clip of a round (0 to 2) that goes with the child's recording; none when it did not load
  // and for the empty clip.
  const std::shared_ptr<Engine::AudioClip>& RecordingClip(int round) const {
    return recordingAudioClips_[static_cast<size_t>(round)];
  }
  const std::vector<Engine::Ref<ReadSpeakingQuizTextObject>>& QuizObjects() const { return quizObjects_; }
  const FourChoices& CurrentAnswerChoice() const { return currentAnswerChoice_; }
  bool IsRecording() const { return isRecording_; }
  bool IsPlayAble() const { return isPlayAble_; }
  bool IsMonitoring() const { return isTutoAndAffordMonitoring_; }
  bool IsFourChoiceMonitor() const { return isFourChoiceTutoAffordMonitor_; }
  int TryCount() const { return dc_tryCount_; }
  int FourChoicePrompts() const { return fourChoiceTutorialCount_; }
  const std::string& LastPromptSound() const { return lastPromptSound_; }
  double SrScore() const { return dc_srScore_; }
  int LastStamp() const { return lastStamp_; }
  float RecordingTime() const { return recordingTime_; }
  const std::vector<std::string>& RandomFourChoiceList() const { return dc_randomFourChoiceList_; }
  const Speaking::RecordCycle& Cycle() const { return cycle_; }
  RECRODBUTTONSTATE RecordSprite() const { return recordSprite_; }
  RECRODBUTTONSTATE PlaySprite() const { return playSprite_; }
  static bool ChannelZeroPlaying();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  const Row& Info() const { return *host.Get()->MasterInfo(); }
  void PlaySound(const std::string& name, std::function<void()> onComplete = {});
  void TutorialEffects_fourChoice();
  void TutorialEffects_recording();
  Engine::Routine TutorialEffects_hand();
  Engine::Routine RecordPhase();
  void CheckRequestUserAuthorization();
  void BlockRecordButton();
  Engine::Routine Recording(FourChoices choice);
  void StartRecord(int seconds, const std::string& target);
  void RecordAssessment(float score);
  void UploadAudioClipToVeskSpeech(const std::string& sentence);
  void SetRecordButton(RECRODBUTTONSTATE state, bool interactable);
  void SetPlayButton(RECRODBUTTONSTATE state, bool interactable);
  void ListenClicked(int round);
  ReadSpeakingQuizTextObject* Passage(int round) const;

  std::vector<std::string> questionTitleList_, questionAudioList_, mainSentenceAudioList_;
  std::vector<Engine::Ref<ReadSpeakingQuizTextObject>> quizObjects_;
  std::vector<std::vector<FourChoices>> fourChoicesEachRound_ =
      std::vector<std::vector<FourChoices>>(totalRound);
  std::vector<std::shared_ptr<Engine::AudioClip>> recordingAudioClips_ =
      std::vector<std::shared_ptr<Engine::AudioClip>>(totalRound);
  FourChoices currentAnswerChoice_;
  Speaking::RecordCycle cycle_;
  bool isPlayAble_ = false, isRecording_ = false, isMicAllowed_ = false;
  bool isTutoAndAffordMonitoring_ = false, isFourChoiceTutoAffordMonitor_ = true;
  bool isCountingOver_ = false;
  // A recognizer start is under way or failed for the running attempt.
  bool starting_ = false, startFailed_ = false;
  Activities::PromptCount fourChoiceTutorialCount_, recordingTutorialCount_;
  float tutorialTimer_ = 0;
  float recordingTime_ = 0;
  int round_ = 0;
  std::string dc_correctAnswer_;
  std::vector<std::string> dc_randomFourChoiceList_;
  int dc_tryCount_ = 0;
  double dc_srScore_ = 0;
  int lastStamp_ = -1;
  std::string lastPromptSound_;
  RECRODBUTTONSTATE recordSprite_ = RECRODBUTTONSTATE::RECORD_DISABLE;
  RECRODBUTTONSTATE playSprite_ = RECRODBUTTONSTATE::PLAY_DISABLE;
  Engine::RoutineHandle recording_;
  Engine::Vector3 answerPanelHome_;
};

}  // namespace ReadSpeaking

#pragma once
// Steps 2 and 4 of sound speaking: the child says a keyword (step 2, once per keyword) or the row's
// sentence (step 4), hears the recording and sees a stamp, and may try again before going on.
// Each attempt is the speaking recorder's cycle; the recording lasts the model audio's whole
// seconds plus 3. The last attempt is logged and uploaded when the child goes on.
#include <functional>
#include <optional>
#include <string>

#include "activities/common/recorder/RecordCycle.h"
#include "activities/speaking/sound_speaking/SoundSpeakStepWidgets.h"
#include "activities/speaking/sound_speaking/SoundSpeakingHost.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace SoundSpeaking {

class SoundSpeakingDataManager;

class SoundSpeakStep2 : public Engine::MonoBehaviour {
 public:
  using Action = std::function<void()>;
  static constexpr int ExtraRecordSeconds = 3;
  static constexpr int ReplayChannel = 1;
  static constexpr int HintChannel = 9;
  static constexpr int MusicChannel = 10;

  // Handed by the game.
  Host host;
  Engine::Ref<SoundSpeakStep_NextButton> nextButton;
  Engine::Ref<SoundSpeakStep_NextButton> doneButton;
  Engine::Ref<SoundSpeakStep2_RecordButton> recordButton;
  Engine::Ref<SoundSpeakStep2_PlayButton> playButton;
  Engine::Ref<SoundSpeakStep2_KeywordButton> keywordButton;
  Engine::Ref<SoundSpeakStep2_Result> result;
  Engine::Ref<Engine::Animator> tutorialHand;
  Engine::Ref<Engine::Animator> step2Anim;
  Engine::Ref<Engine::Transform> step2Trans;
  // Step 4 only: the sentence's picture and the activity's back button.
  Engine::Ref<Engine::Image> sentenceImage;
  Engine::Ref<Engine::Button> backButton;

  int currentIdx = 0;
  int count = 0;
  int recordAffCount = 0;
  bool isPlayOnce = false;
  bool IsClear = false;
  float clipRecordedSec = 0;
  // A class value shared by every step-2 object; step 4 has its own. RecordingLength() is the
  // value of this object's class.
  static inline int RecordingLengthSec = ExtraRecordSeconds;
  virtual int& RecordingLength() { return SoundSpeakStep2::RecordingLengthSec; }

  // Step 2: the data manager and the actions after next, before the end and at the end on done.
  Engine::Routine Open(SoundSpeakingDataManager* data, Action afterNext, Action beforeEnd, Action atEnd);

  // The game's runner of timed calls, none without the game.
  Engine::MonoBehaviour* Routines() const;

  void OnClickKeywordButton(Action completion);
  void PlayKeywordAudio(int index, Action completion);
  void OnClickPlayButton(Action completion);
  void OnClickRecordButton();
  float CalculateScore() const;
  void TutorialPlay();
  void Affordance();
  void SetAffordanceNextbutton(SoundSpeakStep_NextButton* button);
  void deactiveStep();

  float VoiceLevel() const { return cycle_.VoiceLevel(); }
  const std::string& SoundBundleName() const;
  const SoundSpeakingDataManager* DataManager() const { return data_; }
  const Speaking::RecordCycle& Cycle() const { return cycle_; }

 protected:
  void Awake() override;
  void OnDisable() override;

  // Step 4 speaks one sentence.
  bool sentence_ = false;
  Action onCompleteStep_;
  int exerciseId_ = 0;

  Engine::Routine Opening();
  const std::string& Target() const;
  const std::string& ModelAudio() const;
  const std::string& HintAudio() const;
  const std::string& HintAudioText() const;

 private:
  void StopAutoStop();
  void Initialize();
  void BindButtons();
  void StartRecord();
  void StopRecord();
  Engine::Routine AfterStop(bool started);
  void ShowGoOn();
  void OnNext();
  void OnDone();
  void Upload(const std::string& text);
  void AudioRecordDataCollection(const std::string& word, double score, double milliseconds);
  int ModelSeconds() const;
  void PlayMusicAgain();
  Engine::Routine TutorialFlow();

  SoundSpeakingDataManager* data_ = nullptr;
  Action afterNext_, beforeEnd_, atEnd_;
  Speaking::RecordCycle cycle_;
  bool ready_ = false;
  bool starting_ = false;
  std::optional<Engine::RoutineHandle> autoStop_;
};

class SoundSpeakStep4 : public SoundSpeakStep2 {
 public:
  SoundSpeakStep4() { sentence_ = true; }
  static inline int RecordingLengthSec = ExtraRecordSeconds;
  int& RecordingLength() override { return SoundSpeakStep4::RecordingLengthSec; }
  Engine::Routine Open(int exerciseId, SoundSpeakingDataManager* data, Action onCompleteStep);
};

}  // namespace SoundSpeaking

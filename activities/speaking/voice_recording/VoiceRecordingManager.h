#pragma once
// The voice-recording activity: the child works through a short list of keywords, one at a time:
// sees the keyword's picture, may hear it, records itself saying it (the record-and-score cycle),
// hears the recording, gets a stamp with sounds, may record again, and moves on with next; after
// the last keyword done ends with the outro. The last recording of each keyword is uploaded when
// the child moves on; each recording and each playback is logged. One design for seven scenes:
// the scene's project type picks the content table and the bundles.
#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/common/recorder/RecordCycle.h"
#include "engine/widgets/NumberCounter.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Reflection.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Common::VoiceRecording {

VESK_ENUM(ProjectType, int, NONE = 0, RHYME_1 = 11, RHYME_2 = 12, ZENTRI_1 = 21, ZENTRI_STEM = 22,
          ZENTRI_NATURE = 23, TALK_1 = 31, TALK_2 = 32, READ = 41, SOUND = 51)
VESK_ENUM(NarrationType, int, TapRecordButton = 0, YourTurn = 1)
VESK_ENUM(RecordState, int, None = -1, Idle = 0, Recording = 1)

// The activity's content, the same for the three series.
struct MasterInfoCommonVoiceRecording {
  int CommonVoiceRecordingMid = 0;
  int Version = 0;
  std::vector<std::string> KeywordText, KeywordTextUpload, KeywordImg, KeywordAudio;
  std::string TutorialAudio;
  std::vector<std::string> InstructionAudio, InstructionAudioDc;
  std::string AffordanceSfx;
  std::string AssessmentAppearSfx, AssessmentAwesomeSfx, AssessmentGoodSfx, AssessmentTryAgainSfx;
  std::string SaveSfx;
  std::string IntroSentence, IntroSentenceAudio;
  std::vector<std::string> OutroSentence, OutroSentenceAudio;
  // The text uploaded with keyword `i`: its upload text when there is one, else the keyword.
  const std::string& UploadText(int i) const;
};

// The learning record of one recording or playback.
struct VoiceRecordingDataCollectionData {
  std::string interactedWord;
  std::string learnerAction;
  double durationRecord = 0;
  VESK_RECORD(VoiceRecordingDataCollectionData, interactedWord, learnerAction, durationRecord)
};

// What the scene's project type chooses.
struct InfoSetter {
  static std::string SoundBundleName(ProjectType type);
  static std::string ImageBundleName(ProjectType type, int exerciseID);
};

// A button's idle prompt: after 7 s without a touch the trigger "Affordance" and its sound.
struct Affordancer {
  static constexpr float affordanceTime = 7.0f;
  bool running = false;
};

class VoiceRecordingManager : public Activities::ActivityManager<VoiceRecordingManager> {
 public:
  static constexpr float RecordingLengthSec = 5.0f;
  static constexpr int KeywordChannel = 1;
  static constexpr int PromptChannel = 2;
  static constexpr const char* ServiceUnreachableText = "The speech service cannot be reached.";

  explicit VoiceRecordingManager(ProjectType type = ProjectType::RHYME_1);

  // Set in the scene.
  Engine::Ref<Engine::Button> recordButton, playButton, saveButton, keywordButton, nextButton, doneButton;
  Engine::Ref<Engine::Animator> recordAnimator, nextAnimator, doneAnimator;
  Engine::Ref<Engine::Image> recordingTimeIndicatorImage, keywordImage, playingImage, result;
  // The stamp's pictures by grade: try again, good, awesome.
  std::vector<std::shared_ptr<Engine::Sprite>> resultSprites;
  std::vector<Engine::Ref<Engine::ParticleSystem>> particles;
  Engine::Ref<Common::NumberCounter> numberCounter;
  Engine::Ref<Engine::GameObject> hand;

  ProjectType projectType() const { return projectType_; }
  const MasterInfoCommonVoiceRecording& MasterInfo() const { return info_; }
  const std::string& SoundBundleName() const { return soundFolder(); }
  const std::string& ImageBundleName() const { return imageBundle_; }
  bool IsTutorial() const { return isTutorial_; }
  float VoiceLevel() const { return cycle_.VoiceLevel(); }
  int currentIdx() const { return currentIdx_; }
  int count() const { return count_; }
  RecordState recordState() const { return recordState_; }
  bool IsPlaying() const { return isPlaying_; }
  const std::string& recordingText() const { return recordingText_; }
  const Speaking::RecordCycle& Cycle() const { return cycle_; }
  // The grade of the last stamp (0 too when the recognizer could not start), -1 before any.
  int lastGrade() const { return lastGrade_; }

  void OnClickRecord();
  void OnClickKeyword();
  void OnClickPlay();
  void OnClickSave();
  void OnClickNext();
  void OnClickDone();

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;

 private:
  bool ReadContent();
  void Initialize();
  void ShowKeyword(int i);
  Engine::Routine StartFlow();
  Engine::Routine Tutorial();
  Engine::Routine Narration(int n);
  Engine::Routine KeywordAudio(int i);
  Engine::Routine PlayKeyword();
  Engine::Routine Attempt();
  Engine::Routine AutoStop();
  void Stop();
  Engine::Routine AfterStop();
  Engine::Routine Playback();
  Engine::Routine ShowResult();
  Engine::Routine NextKeyword();
  void SetRecordState(RecordState state, bool withAffordance);
  Engine::Routine RecordTimeIndicator();
  void Prompt(Engine::Animator* animator, Affordancer& prompt, bool on);
  void ShowNext(Engine::Button* button, Engine::Animator* animator, Affordancer& prompt, bool shown);
  void SetInteractable(std::initializer_list<Engine::Button*> buttons, bool on);
  void Upload();
  void LogAction(const char* action);
  Engine::Routine PlayOn(std::string sound, int channel);

  ProjectType projectType_;
  MasterInfoCommonVoiceRecording info_;
  std::string imageBundle_;
  Speaking::RecordCycle cycle_;
  int currentIdx_ = 0;
  int count_ = 0;
  bool isTutorial_ = false;
  bool isPlaying_ = false;
  bool keywordPlaying_ = false;
  bool starting_ = false;
  bool stopWhenStarted_ = false;
  bool recording_ = false;
  int lastGrade_ = -1;
  RecordState recordState_ = RecordState::None;
  std::string recordingText_;
  Affordancer recordPrompt_, nextPrompt_, donePrompt_;
  Engine::RoutineHandle autoStop_, indicator_;
};

}  // namespace Common::VoiceRecording

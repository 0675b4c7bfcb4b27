#pragma once
// The voice-recording activity's content and the parts of its scene: the info setter that picks
// the content, the record, next, done, play, save and keyword buttons, the result stamp and the
// buttons' idle prompt. The manager hands itself to each part it initialises.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activities/common/IdleWatch.h"
#include "activities/common/PartHost.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Reflection.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Common::VoiceRecording {

VESK_ENUM(ProjectType, int, NONE = 0, RHYME_1 = 11, RHYME_2 = 12, ZENTRI_1 = 21, ZENTRI_STEM = 22,
          ZENTRI_NATURE = 23, TALK_1 = 31, TALK_2 = 32, READ = 41, SOUND = 51)
VESK_ENUM(NarrationType, int, TapRecordButton = 0, YourTurn = 1)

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

// What the scene's project type chooses: the content table and the bundles.
class InfoSetter : public Engine::MonoBehaviour {
 public:
  // Set in the scene.
  ProjectType projectType = ProjectType::NONE;
  int exerciseID = 10001;
  std::string SoundBundleName;
  std::string ImageBundleName;
  MasterInfoCommonVoiceRecording MasterInfo;

  // Takes `currentExerciseID` and reads its row of the project type's table; false when the type
  // has no table or the row is missing (nothing is set then).
  bool Initialize(int currentExerciseID);
  // The type has a content table.
  bool HasTable() const;

  static std::string SoundBundleFor(ProjectType type);
  static std::string ImageBundleFor(ProjectType type, int exerciseID);
};

// What the parts ask of the manager.
class VoiceRecordingHost {
 public:
  static constexpr float RecordingLengthSec = 5.0f;
  static constexpr float AffordanceSeconds = 7.0f;
  static constexpr int PromptChannel = 2;

  virtual ~VoiceRecordingHost() = default;
  virtual bool IsTutorial() const = 0;
  // The microphone's peak level, 0 without a microphone.
  virtual float VoiceLevel() const = 0;
  virtual const MasterInfoCommonVoiceRecording& MasterInfo() const = 0;
  virtual const std::string& SoundBundleName() const = 0;
  // The last recording's score for the current keyword.
  virtual float CurrentScore() const = 0;
  // The manager's own behaviour: the idle prompts and the stamp run on it.
  virtual Engine::MonoBehaviour* Runner() = 0;
};
using Host = Activities::PartHost<VoiceRecordingHost>;

// A button's idle prompt: after `affordanceTime` seconds without a touch the animator's trigger
// "Affordance" and, when both are set, `sfx` from `sfxFolderPath` on the prompt channel; again and
// again until stopped. Its count runs on the manager.
class Affordancer {
 public:
  Affordancer(float seconds, Host manager, Engine::Ref<Engine::Animator> animator, std::string sfx,
              std::string sfxFolderPath);
  ~Affordancer();
  Affordancer(const Affordancer&) = delete;
  Affordancer& operator=(const Affordancer&) = delete;

  // Not in tutorial mode, nor without an animator; a running prompt keeps its count.
  void StartAffordance();
  void StopAffordance();
  bool running() const { return state_->running; }

  Host manager;
  Engine::Ref<Engine::Animator> animator;
  std::string sfx, sfxFolderPath;
  float affordanceTime;

 private:
  struct State {
    bool running = false;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
  Engine::Ref<Activities::IdleWatch> routine_;
};

// The record button: its state with the animator's trigger, the ring that fills while recording,
// the voice particles and the idle prompt. After each state change it ignores taps for a second.
class RecordButton : public Engine::MonoBehaviour {
 public:
  VESK_ENUM_IN_CLASS(eState, int, None = -1, Idle = 0, Recording = 1)

  // Set in the scene; the button and the animator default to this object's.
  Engine::Ref<Engine::Image> recordingTimeIndicatorImage;
  std::vector<Engine::Ref<Engine::ParticleSystem>> particles;
  Engine::Ref<Engine::Button> button;
  Engine::Ref<Engine::Animator> animator;
  std::unique_ptr<Affordancer> affordancer;
  Host manager;

  void Initialize(Host host);
  // Ignored without the button, its animator or its prompt.
  void SetState(eState next, bool withAffordance);
  eState state() const { return state_; }
  bool IsRecording() const { return state_ == eState::Recording; }
  void StartAffordance();
  void StopAffordance();
  void StartRecordTimeIndicator();
  void StopRecordTimeIndicator();
  void SetInteractable(bool on);
  void AddListener(std::function<void()> onClick);

 private:
  Engine::Routine RecordTimeIndicator();
  eState state_ = eState::None;
  Engine::RoutineHandle indicator_;
};
using RecordState = RecordButton::eState;

// The next button, and the done button: shown with its idle prompt, hidden without.
class NextButton : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Button> button;
  Engine::Ref<Engine::Animator> animator;
  std::unique_ptr<Affordancer> affordancer;

  void Initialize(Host host);
  // Shown: the button's face and its icon, tappable, prompting; hidden: none of them.
  void Enabled(bool shown);
  bool Enabled() const;
  void SetInteractable(bool on);
  void AddListener(std::function<void()> onClick);
};

class PlayButton : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Button> button;
  // The recording plays back.
  bool IsPlaying = false;

  void Initialize();
  void SetInteractable(bool on);
  void AddListener(std::function<void()> onClick);
};

class SaveButton : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Button> button;

  void Initialize();
  void SetInteractable(bool on);
  void AddListener(std::function<void()> onClick);
};

// The keyword's picture as a button, with the sign shown while the keyword sounds.
class KeywordButton : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Image> image;
  Engine::Ref<Engine::Image> playingImage;
  Engine::Ref<Engine::Button> button;

  void Initialize();
  // Loads the picture at `imagePath` (its bundle, "/", its name) and shows it.
  void Set(const std::string& imagePath);
  void SetInteractable(bool on);
  void AddListener(std::function<void()> onClick);
  void PlayingImage(bool shown);
  bool PlayingImage() const { return playing_; }

 private:
  bool playing_ = false;
};

// The result stamp, on its own object, hidden at start.
class Result : public Engine::MonoBehaviour {
 public:
  VESK_ENUM_IN_CLASS(Type, int, TRY_AGAIN = 0, GOOD = 1, AWESOME = 2)

  // The pictures by type.
  std::vector<std::shared_ptr<Engine::Sprite>> sprites;
  // Defaults to this object's.
  Engine::Ref<Engine::Image> image;

  // Scores the last recording and shows the picture of its grade with the appear sound, then the
  // grade's sound, each followed by half a second; hidden again, then `completion`.
  void Play(Host manager, std::function<void()> completion);
  // The grade of the last stamp, -1 before any.
  int grade() const { return grade_; }

 private:
  int grade_ = -1;
};

}  // namespace Common::VoiceRecording

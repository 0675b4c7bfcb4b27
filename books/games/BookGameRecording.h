#pragma once
// The read-aloud recording game, played after a page's narration: the child presses the record
// button, hears the page's sentences again, hears "your turn", sees a three-second countdown and
// reads the sentences aloud while the voice streams to the recognizer with the sentences as the
// target text (no score is shown). After each attempt the voice-effect panel slides in for
// replays; each attempt is reported, and the last recording is uploaded when the page is left.
//
// The template instance holds a BookGameRecordingPrefab with the record button, the recorder,
// the countdown and the effect panel.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activities/common/recorder/RecordCycle.h"
#include "books/games/AudioEffector.h"
#include "books/games/BookGameManager.h"
#include "books/reader/Animations.h"
#include "engine/widgets/Cursor.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/assets/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace VeskBook2::Game {

enum class NarrationClip { LetsRecord = 0, YourTurn = 1, PlayYourVoiceAndChangeIt = 2 };
enum class SfxClip { Affordance = 0 };

// Every clip of the game but the recorder's replay: a one-shot on sound channel 2, `onComplete`
// after its length. A missing clip plays nothing and calls nothing back.
inline constexpr int RecordingSoundChannel = 2;
void PlayRecordingSound(const std::shared_ptr<Engine::AudioClip>& clip,
                        std::function<void()> onComplete = {});

class BookGameRecordingPrefab;

class RecordButton : public Engine::MonoBehaviour {
 public:
  enum class State { Idle = 0, Recording = 1, Narrating = 2 };
  static constexpr float IdleHintDelay = 7;
  static constexpr int NarrationHints = 3;
  // The squared peak above which the voice particles play.
  static constexpr float VoiceLevel = 0.01f;

  // Set in the template: one button per State.
  std::vector<Engine::Ref<Engine::Button>> buttons;
  Engine::Ref<Engine::Image> recordingTimeIndicatorImage;
  Engine::Ref<Engine::Animator> idleAnimator;
  std::function<void(State previous, State current)> OnClick;

  void Initialize();
  void SetState(State state);
  void OnButtonClick(int state);
  void Hide();
  void Show();
  void StartRecordTimeIndicator(float seconds);
  void StopRecordTimeIndicator();
  void SetCurrentButtonInteractable(bool on);
  State PrevState() const { return prevState_; }
  State CurrentState() const { return currentState_; }
  int IdleHintCount() const { return idleHintCount_; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  Engine::Routine Indicator(float seconds);
  void VoiceParticles(bool play);
  Engine::Ref<BookGameRecordingPrefab> prefab_;
  State prevState_ = State::Idle, currentState_ = State::Idle;
  Engine::Vector3 scale_{1, 1, 1};
  float idleTimer_ = 0;
  int idleHintCount_ = 0;
  Engine::RoutineHandle indicator_;
};

class VoiceRecorder : public Engine::MonoBehaviour {
 public:
  static constexpr int DefaultMaxTime = 20;
  // Where the diagnostic text goes when the app does not log.
  static constexpr Engine::Vector3 HiddenTextPosition{0, -2000, 0};

  VoiceRecorder();
  // A copy takes the settings; its recording chain is its own.
  VoiceRecorder(const VoiceRecorder& other);
  ~VoiceRecorder() override;

  // Set in the template.
  Engine::Ref<AudioEffector> audioPlayer;
  Engine::Ref<Engine::Text> devicesText;
  std::function<void()> OnStopRecordForBreakingFocus;
  // Whole seconds; the attempt's recording time once the game starts one.
  int RecordingMaxTime = DefaultMaxTime;

  void Initialize();
  // Asks for the microphone; `done` gets the answer. A refusal turns the book to its next page.
  void RequestUserAuthorization(std::function<void(bool)> done);
  void StartRecord(const std::string& text);
  void StopRecord();
  bool IsRecording() const;
  void StopPlayingAudio();
  // The replay source's clip (the microphone's, from the start of an attempt), or none.
  std::shared_ptr<Engine::AudioClip> Clip() const;
  float RecordedTime() const { return recordedTime_; }
  float VoiceLevel() const { return cycle_->VoiceLevel(); }
  bool HasMic() const { return cycle_->IsBuilt(); }
  // The microphone of the recording chain; none before the first granted permission.
  const std::shared_ptr<Common::VoiceRecorder::Microphone>& Mic() const { return cycle_->Microphone(); }
  const std::string& CollectedTranscript() const { return transcript_; }
  Engine::AudioSource* Source() const { return source_.Get(); }
  const Speaking::RecordCycle& Cycle() const { return *cycle_; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnDestroy() override;

 private:
  Engine::Routine Recording(std::string text);
  Engine::Routine Replay(float seconds, std::function<void()> onComplete);
  void Play(std::function<void()> onComplete);
  // The recognizer's handlers on the current recording chain.
  void Listen();
  void ForgetMicrophone();
  std::unique_ptr<Speaking::RecordCycle> cycle_;
  Engine::Ref<Engine::AudioSource> source_;
  std::string transcript_;
  float recordedTime_ = 0;
  bool stopped_ = false;
  bool subscribed_ = false;
  Engine::RoutineHandle replay_, recording_;
};

class Counter : public Engine::MonoBehaviour {
 public:
  static constexpr float StepSeconds = 1;
  std::shared_ptr<Engine::AudioClip> countClip;
  // Index 2 shows first, then 1, then 0.
  std::vector<Engine::Ref<Engine::Image>> images;

  void Initialize();
  void SetActiveImages(bool on);
  void Play(std::function<void()> onComplete);
  // The recognizer's handlers on the current recording chain.
  void Listen();
  void ForgetMicrophone();

 private:
  Engine::Routine Count(std::function<void()> onComplete);
  void ShowOnly(int index);
  Engine::RoutineHandle count_;
};

class BookGameRecordingPrefab : public Engine::MonoBehaviour {
 public:
  // Set in the template.
  std::vector<std::shared_ptr<Engine::AudioClip>> narrationClips;  // by NarrationClip
  std::vector<std::shared_ptr<Engine::AudioClip>> effectClips;     // by SfxClip
  Engine::Ref<Common::Cursor> tutorialHand;
  Engine::Ref<AudioEffector> audioEffector;
  Engine::Ref<RecordButton> recordButton;
  Engine::Ref<VoiceRecorder> voiceRecorder;
  Engine::Ref<Counter> counter;
  Engine::Ref<Engine::ParticleSystem> voiceParticle;

  const std::vector<std::shared_ptr<Engine::AudioClip>>& NarrationClips() const { return narrationClips; }
  const std::vector<std::shared_ptr<Engine::AudioClip>>& EffectClips() const { return effectClips; }
  // One clip by its index; none past the end.
  std::shared_ptr<Engine::AudioClip> Narration(NarrationClip clip) const;
  std::shared_ptr<Engine::AudioClip> Effect(SfxClip clip) const;
  Common::Cursor* TutorialHand() const { return tutorialHand.Get(); }
  AudioEffector* Effector() const { return audioEffector.Get(); }
  RecordButton* Button() const { return recordButton.Get(); }
  VoiceRecorder* Recorder() const { return voiceRecorder.Get(); }
  Counter* CountDown() const { return counter.Get(); }
  Engine::ParticleSystem* VoiceParticle() const { return voiceParticle.Get(); }

  void Initialize();
};

class BookGameRecording : public BookGameManager, public Engine::IPointerClickHandler {
 public:
  static constexpr int BaseRecordingTime = 3;
  static constexpr float NarrationPause = 1;
  static constexpr float PanelSlideSeconds = 1;

  BookGameRecording() { type = GameType::Recording; }

  // Set in the page: one clip and one text per sentence, in reading order (clips may be
  // missing); the page's particle animations (every one in the scene when empty).
  std::vector<std::shared_ptr<Engine::AudioClip>> sentenceAudioClips;
  std::vector<Engine::Ref<Engine::Text>> sentenceTexts;
  std::vector<Engine::Ref<Animation::AnimationParticles>> particles;

  // 3 plus the whole seconds of every present sentence clip.
  int RecordingTime() const;
  // The sentence texts joined without separator, tags removed.
  std::string GetRecordingText() const;
  void OnClickRecordButton(RecordButton::State previous, RecordButton::State current);
  void PlayAllAudioClips(int channel, std::function<void()> onComplete);
  void StopRecordAndGoToIdleState();
  void SlidePanelAndText(bool open, std::function<void()> onComplete);
  void SwitchBookNavigator(bool active);
  void OnStopRecord();
  void ResetGame() override;
  void OnPointerClick(Engine::PointerEventData& e) override;

  BookGameRecordingPrefab* Prefab() const { return prefab_.Get(); }

 protected:
  void InitGame() override;

 private:
  Engine::Routine Transition(RecordButton::State previous, RecordButton::State current);
  void AfterPermission(bool granted);
  Engine::Routine PlayAll(int channel, std::function<void()> onComplete);
  Engine::Routine AfterSeconds(float seconds, std::function<void()> action);
  void SetParticlesActive(bool on);
  void SetSentenceTexts(bool on);
  void Upload();
  Engine::Ref<BookGameRecordingPrefab> prefab_;
  std::vector<Engine::Ref<Animation::AnimationParticles>> liveParticles_;
};

}  // namespace VeskBook2::Game

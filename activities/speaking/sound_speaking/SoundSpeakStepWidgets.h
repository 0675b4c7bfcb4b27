#pragma once
// The widgets of sound speaking's recording steps: the keyword button (shows the text, plays its
// model audio), the play button (replays the child's recording), the record button (its state,
// time indicator and hint), the result stamp and the next or done button. Step 4 uses the same
// widgets as step 2.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/assets/Texture2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace SoundSpeaking {

class SoundSpeakStep2;

class SoundSpeakStep2_KeywordButton : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Text> Text;
  Engine::Ref<Engine::Image> playingImage;
  // 0: the normal picture, 1: while the model audio plays.
  std::vector<std::shared_ptr<Engine::Sprite>> playingSprites;
  Engine::Ref<Engine::Button> button;

  Engine::Image* PlayingImage() const { return playingImage.Get(); }
  void Initialize();
  void Set(const std::string& text);
  void SetInteractable(bool on);
  void AddListener(std::function<void()> action);
  void IsNormalButton(bool normal);
};

class SoundSpeakStep2_PlayButton : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Button> button;
  Engine::Ref<Engine::Image> buttonImage;
  bool IsPlaying = false;
  // 0: idle, 1: playing.
  std::vector<std::shared_ptr<Engine::Sprite>> buttonStateSprite;

  void Initialize();
  void SetInteractable(bool on);
  void AddListener(std::function<void()> action);
};

class SoundSpeakStep2_RecordButton : public Engine::MonoBehaviour {
 public:
  enum class eState { None = -1, Idle = 0, Recording = 1 };

  Engine::Ref<Engine::Image> recordingTimeIndicatorImage;
  std::vector<Engine::Ref<Engine::ParticleSystem>> particles;
  Engine::Ref<Engine::Button> button;
  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<SoundSpeakStep2> manager;
  eState state = eState::None;
  std::function<void()> onAffordanceComplete;

  void Initialize(SoundSpeakStep2* step);
  bool IsRecording() const { return state == eState::Recording; }
  void SetState(eState next);
  void StartRecordTimeIndicator(int seconds);
  void StopRecordTimeIndicator();
  void Tutorial(eState look);
  void Affordance(std::function<void()> completion);
  void StopAffordance();
  void SetInteractable(bool on);
  void AddListener(std::function<void()> action);

 private:
  // The step's runner of timed calls, none without the step.
  Engine::MonoBehaviour* Routines() const;
  static Engine::Routine Indicator(Engine::Ref<SoundSpeakStep2_RecordButton> self, int seconds);
  static Engine::Routine Hint(Engine::Ref<SoundSpeakStep2_RecordButton> self, float seconds);
  std::optional<Engine::RoutineHandle> indicator_;
  std::optional<Engine::RoutineHandle> hint_;
};

class SoundSpeakStep2_Result : public Engine::MonoBehaviour {
 public:
  // TRY_AGAIN, GOOD, AWESOME (the system resolver header owns the name TRY_AGAIN).
  enum class Type { TryAgain = 0, Good = 1, Awesome = 2 };

  // By Type.
  std::vector<std::shared_ptr<Engine::Sprite>> sprites;
  Engine::Ref<Engine::Image> image;

  static Type GradeOf(float score);
  void Play(SoundSpeakStep2* step, std::function<void()> completion);

 protected:
  void Awake() override;
  void Start() override;
};

class SoundSpeakStep_NextButton : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Button> button;
  Engine::Ref<Engine::Animator> animator;

  void Initialize();
  bool Enabled() const;
  void SetEnabled(bool on);
  void SetInteractable(bool on);
  void AddListener(std::function<void()> action);
  void Affordance();
};

// Step 4's widgets are step 2's.
using SoundSpeakStep4_KeywordButton = SoundSpeakStep2_KeywordButton;
using SoundSpeakStep4_PlayButton = SoundSpeakStep2_PlayButton;
using SoundSpeakStep4_RecordButton = SoundSpeakStep2_RecordButton;
using SoundSpeakStep4_Result = SoundSpeakStep2_Result;

}  // namespace SoundSpeaking

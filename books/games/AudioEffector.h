#pragma once
// The voice-effect panel of the read-aloud game: a group of effect toggles that slides in after
// each attempt. Turning a toggle on moves the audio mixer to that effect's snapshot over 0.1 s and
// asks for a replay of the child's recording; the toggle switches itself off when the replay
// ends. While the open panel waits untouched, the child is reminded by narration and animation.
#include <functional>
#include <memory>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/audio/AudioMixer.h"
#include "platform/input/EventSystem.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Toggle.h"

namespace VeskBook2::Game {

enum class EffectType { Default = 0, Chipmunk = 1, Monster = 2, Vibration = 3, Helium = 4, None = 5 };

class AudioEffectToggle;
class BookGameRecordingPrefab;

class AudioEffector : public Engine::MonoBehaviour {
 public:
  static constexpr float HintDelay = 7;
  static constexpr float TransitionSeconds = 0.1f;
  // Narration hints before the panel falls back to the affordance sound.
  static constexpr int NarrationHints = 3;
  using ChangeHandler = std::function<void(std::function<void()> onComplete)>;

  // Set in the template.
  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<Engine::ToggleGroup> group;
  std::vector<Engine::Ref<AudioEffectToggle>> toggles;
  // Indexed by EffectType; the mixer keeps them.
  std::shared_ptr<Engine::AudioMixer> mixer;
  std::vector<Engine::AudioMixerSnapshot*> snapshots;

  // Raised with the completion of the replay; the recorder subscribes its playback.
  void AddChangeEffect(ChangeHandler handler) { onChangeEffect_.push_back(std::move(handler)); }
  void ClearChangeEffect() { onChangeEffect_.clear(); }

  void Initialize();
  void SlidePanel(bool open);
  void OnEffectChanged(EffectType effect, std::function<void()> onComplete);
  bool IsPanelOpened() const { return isPanelOpened_; }
  int HintCount() const { return hintCount_; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void SetTogglesInteractable(bool on);
  std::vector<ChangeHandler> onChangeEffect_;
  Engine::Ref<BookGameRecordingPrefab> prefab_;
  bool isPanelOpened_ = false;
  float hintTimer_ = 0;
  int hintCount_ = 0;
};

class AudioEffectToggle : public Engine::MonoBehaviour, public Engine::IPointerDownHandler {
 public:
  EffectType effectType = EffectType::Default;
  // The type of the toggle most recently pressed (None when a toggle is made).
  static EffectType PointedEffectType() { return *pointedEffectType_; }

  Engine::Toggle* Toggle() const { return toggle_.Get(); }
  void OnPointerDown(Engine::PointerEventData& e) override;

 protected:
  void Awake() override;

 private:
  void OnValueChanged(bool on);
  void OnComplete();
  static Engine::PerWorld<EffectType> pointedEffectType_;
  Engine::Ref<Engine::Toggle> toggle_;
  Engine::Ref<AudioEffector> panel_;
};

}  // namespace VeskBook2::Game

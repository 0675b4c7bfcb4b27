/*
 * Most types here fill in hooks of a shared base: OnStart, OnPaused, OnResumed, OnStop,
 * OnAnimationRepeat and UpdateAnimation. Those that show a value over time work in
 * UpdateAnimation; those that fire once act in OnStart and leave the update empty. Composite
 * players hold references to other AnimationBase objects and drive them, so players can be nested.
 * AnimationRotateOnClick stands outside that base and keeps its own rotation and play state, fed
 * by Click and Advance.
 */
#pragma once
// The page animations placed on page templates: colour, position, rotation, scale, switching
// objects on and off, animator states, particles, sounds, timers, and the composite players
// (group, sequence, random intervals); and the spin of an object when it is tapped.
#include <memory>
#include <string>
#include <vector>

#include "books/reader/AnimationBase.h"
#include "books/reader/AssetLink.h"
#include "books/reader/IPageObject.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/input/EventSystem.h"
#include "platform/ui/Graphic.h"

namespace VeskBook2::Animation {

enum class TriggerMethodType { Trigger = 0, ChangeState = 1 };
enum class SelectionMethod { Random = 0, Sequence = 1, All = 2 };
enum class RotationAxis { X = 0, Y = 1, Z = 2 };

// Plays a state or sets a trigger of the animator on its object; stops at its first repeat.
class AnimationAnimator : public AnimationBase {
 public:
  TriggerMethodType triggerMethod = TriggerMethodType::Trigger;
  std::string animationName;
  int stateLayer = 0;
  // With a length of zero the first update past the delay already completes the run: a Once style
  // finishes there, and a Loop style repeats there and is stopped by OnAnimationRepeat.
  float Length() const override { return 0; }
  // NotSupportedException.
  void SetLength(float) override;

 protected:
  void OnStart() override;
  void OnAnimationRepeat() override { Stop(); }
  void UpdateAnimation(float) override {}
};

class AnimationColor : public AnimationBase {
 public:
  Engine::Color colorFrom = Engine::Color::white(), colorTo = Engine::Color::white();

 protected:
  void UpdateAnimation(float value) override;
};

class AnimationEnabler : public AnimationBase {
 public:
  bool state = true;
  std::vector<Engine::Ref<Engine::GameObject>> objects;
  std::vector<Engine::Ref<Engine::Behaviour>> components;

 protected:
  void OnStart() override { Apply(state); }
  // Stopping applies the opposite of state, not what the targets had before Play. With state
  // false, a target is off after Play and on after Stop, even if it was off to begin with.
  void OnStop() override { Apply(!state); }
  void UpdateAnimation(float) override {}

 private:
  void Apply(bool on);
};

class AnimationGroup : public AnimationBase {
 public:
  std::vector<Engine::Ref<AnimationBase>> children;

 protected:
  void OnStart() override;
  void OnPaused() override;
  // Resuming also restarts children that had already finished. With children of 0.3 and 3 seconds
  // paused at 0.5, both are playing again afterwards.
  void OnResumed() override;
  void OnStop() override;
  void UpdateAnimation(float) override {}
};

class AnimationParticles : public AnimationBase {
 public:
  bool CanSetLength() const override { return false; }
  float Length() const override;
  void SetLength(float) override;
  Engine::ParticleSystem* ParticleSystem() const { return particleSystem_.Get(); }

 protected:
  void Awake() override;
  void OnStart() override;
  // Resuming runs the same code as starting, so OnStart has to cope with a paused particle system
  // as well as a stopped one.
  void OnResumed() override { OnStart(); }
  void OnPaused() override;
  void OnStop() override;
  void OnAnimationRepeat() override;
  void UpdateAnimation(float) override {}

 private:
  Engine::Ref<Engine::ParticleSystem> particleSystem_;
};

class AnimationPosition : public AnimationBase {
 public:
  bool worldPosition = false;
  Engine::Vector3 positionFrom, positionTo;

 protected:
  void UpdateAnimation(float value) override;
};

class AnimationRandomPlay : public AnimationBase {
 public:
  // Random does not mean independent draws: with two animations the picks alternate.
  SelectionMethod selectionMethod = SelectionMethod::Random;
  std::vector<Engine::Ref<AnimationBase>> animations;
  // Equal bounds give a fixed interval.
  float intervalMinimum = 5, intervalMaximum = 15;
  bool waitForAnimationFinish = true;
  int LastPlayedIndex() const { return lastPlayedIndex_; }

 protected:
  void OnStart() override;
  void OnStop() override;
  void UpdateAnimation(float) override;

 private:
  float NextInterval() const;
  void PlayPick();
  bool AnyPlaying() const;
  float nextPlayTime_ = 0;
  bool isWaitingForAnimationFinish_ = false;
  // -1 is no valid index and stands for nothing played yet.
  int lastPlayedIndex_ = -1;
};

// Kept as a named part of the module's surface; nothing in the app uses it yet.
class AnimationRotation : public AnimationBase {
 public:
  Engine::Vector3 rotateFrom, rotateTo;

 protected:
  void UpdateAnimation(float value) override;
};

class AnimationScale : public AnimationBase {
 public:
  Engine::Vector3 scaleFrom, scaleTo;

 protected:
  void UpdateAnimation(float value) override;
};

class AnimationSequence : public AnimationBase {
 public:
  // The list may be empty: such a sequence is no longer playing after its first step, even with
  // the Loop style.
  std::vector<Engine::Ref<AnimationBase>> animations;
  bool CanSetLength() const override { return false; }
  // Derived from the animations, so there is no value of its own to set and SetLength throws:
  // three of 0.5 seconds give 1.5.
  float Length() const override;
  void SetLength(float) override;

 protected:
  void OnStart() override;
  void OnStop() override;
  void UpdateAnimation(float) override;

 private:
  int currentIndex_ = 0;
};

// A page sound: loaded and unloaded with its page, played on a free book channel.
class AnimationSound : public AnimationBase, public Pages::IPageObject {
 public:
  std::string channel = "Master";
  // The link has no default constructor and throws for a null path, so it has to be given a string
  // here.
  Assets::AudioAssetLink audioClip{""};
  bool CanSetLength() const override { return false; }
  int SoundId() const { return soundId_; }
  const std::shared_ptr<Engine::AudioClip>& LoadedAudioClip() const { return loadedAudioClip_; }

  void Load() override;
  Engine::Routine LoadAsync(bool loadConcurrently) override;
  void Unload() override;

 protected:
  void OnStart() override;
  void OnStop() override;
  // A Loop style does not replay the sound: the first repeat stops the animation.
  void OnAnimationRepeat() override { Stop(); }
  void UpdateAnimation(float) override {}

 private:
  // -1 means that no sound was started. Playing before a clip is loaded leaves it at -1 and is
  // silent.
  int soundId_ = -1;
  std::shared_ptr<Engine::AudioClip> loadedAudioClip_;
};

class AnimationTimer : public AnimationBase {
 protected:
  // Reports the end of each cycle, not just of the whole run: a looping timer of length 2 calls
  // onFinished at 2, 4 and 6 seconds and keeps playing.
  void OnAnimationRepeat() override { RunOnFinished(); }
  void UpdateAnimation(float) override {}
};

// Spins its object when tapped; the spin falls off and then turns the object home.
class AnimationRotateOnClick : public Engine::MonoBehaviour, public Engine::IPointerClickHandler {
 public:
  // With these defaults three taps bring the rotation to 270, and one second of Advance takes off
  // falloffSpeed, which leaves 180.
  float rotationPerClick = 90, maxRotationPerSecond = 360, falloffSpeed = 90, returnThreshold = 45,
        returnTargetRotation = 0;
  RotationAxis axis = RotationAxis::X;
  float CurrentRotation() const { return currentRotation_; }
  bool IsPlaying() const { return isPlaying_; }

  void OnPointerClick(Engine::PointerEventData&) override { Click(); }
  void Click();
  // Takes the time step as an argument, so the spin can be driven without frames. Repeated calls
  // end with the object home and IsPlaying false.
  void Advance(float deltaTime);

 protected:
  void Update() override;

 private:
  float currentRotation_ = 0;
  bool isPlaying_ = false;
};

}  // namespace VeskBook2::Animation

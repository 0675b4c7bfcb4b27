#pragma once
// A clock with a progress slider and a count of achievements raised one by one up to a limit;
// reaching the end time or the limit ends it.
#include <functional>
#include <memory>
#include <vector>

#include "engine/widgets/CountingUI.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/assets/AudioClip.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

class TimerCountCountingUI : public CountingUI {
 public:
  std::vector<Engine::Ref<Engine::Animator>> animators_Counting;
  Engine::Ref<Engine::ParticleSystem> particleSystem;
  std::shared_ptr<Engine::AudioClip> audioClip;
  Engine::Ref<Engine::Transform> SecondHands;
  Engine::Ref<Engine::Slider> TimerSlider;
  float Speed = 0.1f;
  Engine::Ref<Engine::Text> CountText;
  int Count = 0;
  int CountLimit = 99;

  void PlayTimer() { PlayCountingUI(); }
  void PauseTimer() { StopCountingUI(); }
  // Stops, clears the time, then Initialize.
  void StopTimer();
  // Count 0, slider 0 (no change event), "00", hand reset.
  void Initialize();
  // Only while running: one more, shown "{0:00}", "Decrease" on the animators, the particles
  // restarted with `withEffect`, the clip played once; `onComplete` after the particles' duration.
  void Counting(bool withEffect, std::function<void()> onComplete);
  // As Counting, with the count set to `count`.
  void SetCount(int count, bool withEffect, std::function<void()> onComplete);
  int GetCurrCount() const { return Count; }
  void SetCountLimit(int limit) { CountLimit = limit; }
  int GetCountLimit() const { return CountLimit; }
  bool isEnd() override { return CountingUI::isEnd() || Count >= CountLimit; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void ShowCount(bool withEffect, std::function<void()> onComplete);
};

#pragma once
// The gauge counter of the activities: a two-digit count and a gauge that fills in animated
// 0.5 s steps towards count / countLimit. Counting starts with PlayGuageCount and ends when the
// count reaches its limit; queued gauge steps still play to the end.
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/widgets/CountingUI.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/assets/AudioClip.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Lessons {

class LessonGaugeCountCountingUI : public GaugeCountCountingUI {
 public:
  std::vector<Engine::Ref<Engine::Animator>> animators_Counting;
  Engine::Ref<Engine::ParticleSystem> particleSystem;
  std::shared_ptr<Engine::AudioClip> audioClip;
  Engine::Ref<Engine::Slider> gaugeSlider;
  Engine::Ref<Engine::GameObject> highlight;
  Engine::Ref<Engine::Text> countText;
  int count = 0;
  std::deque<float> resultValue;
  float gaugeSpeed = 0.5f;
  float gaugeAnimTime = 0;
  float startPos = 0;
  float highlightShowValue = 1;

  // Count 0, gauge 0 (without its change event), text "00", highlight hidden.
  void Initialize();
  void StopGuageCount() override;
  int GetCurrCount() const { return count; }
  bool isEnd() override { return count >= countLimit; }
  // One step up while counting (nothing, and no callback, otherwise); onComplete after the
  // step effect's duration.
  void Counting(bool withEffect, std::function<void()> onComplete) override;
  void SetCount(int value, bool withEffect, std::function<void()> onComplete);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Step(int value, bool withEffect, std::function<void()> onComplete);
  void SetGauge(float value);
};

}  // namespace Lessons

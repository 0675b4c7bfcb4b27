/*
 * Shows a count as text at once and lets the slider catch up through a queue of fractions. Step
 * changes the count; Update turns it into a target in resultValue and moves the slider from
 * startPos to the front target, taking gaugeSpeed seconds for each. The movement goes on after
 * counting has ended, so the last target is still reached.
 */
#include "lessons/widgets/LessonGaugeCountCountingUI.h"

#include <algorithm>
#include <cmath>

#include "engine/extensions/EngineExtension.h"
#include "engine/extensions/UIEventSyncExtension.h"
#include "engine/sound/SoundManager.h"
#include "platform/runtime/Format.h"
#include "platform/scene/Runtime.h"

namespace Lessons {

namespace {
// Cuts instead of rounding: 1 of 3 gives 0.33, and a full count gives exactly 1.
float TruncateTwoDecimals(float value) { return std::trunc(value * 100.0f) / 100.0f; }
}  // namespace

void LessonGaugeCountCountingUI::Awake() {
  CountingUI::Awake();
  Initialize();
}

void LessonGaugeCountCountingUI::Initialize() {
  count = 0;
  startPos = 0;
  SetGauge(0);
  if (countText) countText->SetText(Engine::Format("{0:00}", 0));
  if (highlight) highlight->SetActive(false);
}

void LessonGaugeCountCountingUI::StopGuageCount() {
  StopCountingUI();
  count = 0;
  Initialize();
  // Targets left in the queue would move the emptied gauge again, because Update animates even
  // when not counting.
  resultValue.clear();
}

void LessonGaugeCountCountingUI::Counting(bool withEffect, std::function<void()> onComplete) {
  Step(count + 1, withEffect, std::move(onComplete));
}

void LessonGaugeCountCountingUI::SetCount(int value, bool withEffect, std::function<void()> onComplete) {
  Step(value, withEffect, std::move(onComplete));
}

void LessonGaugeCountCountingUI::Step(int value, bool withEffect, std::function<void()> onComplete) {
  // Outside counting the whole step is dropped, and its callback never runs.
  if (!isPlaying) return;
  count = value;
  if (countText) countText->SetText(Engine::Format("{0:00}", count));
  for (auto& animator : animators_Counting)
    if (animator) animator->SetTrigger("Decrease");
  if (withEffect && particleSystem) {
    particleSystem->Stop(true);
    particleSystem->Play(true);
  }
  if (audioClip) SoundManager::PlayOneShot(audioClip, 1.0f, 0);
  // The callback waits the particle effect's duration even when the effect isn't played.
  float wait = particleSystem ? particleSystem->main.duration : 0;
  EngineExtension::WaitForSeconds(this, wait, [onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
  });
}

void LessonGaugeCountCountingUI::SetGauge(float value) {
  if (gaugeSlider) UIEventSyncExtension::SetValue(gaugeSlider.Get(), value);
}

void LessonGaugeCountCountingUI::Update() {
  if (isPlaying) {
    // A limit of 0 or less is full at once: no fraction to show.
    float x =
        countLimit > 0 ? TruncateTwoDecimals(static_cast<float>(count) / static_cast<float>(countLimit)) : 0;
    if (x >= highlightShowValue && highlight) highlight->SetActive(true);
    float current = gaugeSlider ? gaugeSlider->value() : 0;
    // Update sees the same fraction on many frames, so it is queued only if ahead of the slider
    // and not waiting already. With 2 of 4, 0.5 enters once; a lower count never moves the gauge
    // back.
    if (x > 0 && x > current && std::find(resultValue.begin(), resultValue.end(), x) == resultValue.end())
      resultValue.push_back(x);
    // Comes after the queueing, so the final fraction is in the queue before counting stops.
    if (isEnd()) StopCountingUI();
  }
  if (!gaugeSlider || gaugeSlider->value() == 1.0f || resultValue.empty()) return;
  gaugeAnimTime += Engine::Time::deltaTime();
  float target = resultValue.front();
  // Held at the target on the step's last frame: past it the gauge would overshoot, then jump back.
  float t = std::min(gaugeAnimTime / gaugeSpeed, 1.0f);
  // Halfway from 0.25 to 0.5 the value 0.375 is cut to 0.37.
  SetGauge(TruncateTwoDecimals(startPos + (target - startPos) * t));
  if (gaugeAnimTime >= gaugeSpeed) {
    gaugeAnimTime = 0;
    // The next move starts from the target just reached, with its time counted from 0.
    startPos = target;
    resultValue.pop_front();
  }
}

}  // namespace Lessons

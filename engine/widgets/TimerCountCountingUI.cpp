#include "engine/widgets/TimerCountCountingUI.h"

#include "engine/extensions/EngineExtension.h"
#include "engine/sound/SoundManager.h"
#include "engine/widgets/TimerCountingUI.h"
#include "platform/runtime/Format.h"
#include "platform/scene/Transform.h"

void TimerCountCountingUI::Awake() {
  CountingUI::Awake();
  Initialize();
}

void TimerCountCountingUI::Initialize() {
  Count = 0;
  if (TimerSlider) TimerSlider->SetValueWithoutNotify(0);
  if (CountText) CountText->SetText("00");
  if (SecondHands) SecondHands->SetLocalRotation(Engine::Quaternion::identity());
}

void TimerCountCountingUI::StopTimer() {
  StopCountingUI();
  time = 0;
  Initialize();
}

void TimerCountCountingUI::Update() {
  TimeUpdate();
  if (!isPlaying) return;
  if (TimerSlider) TimerSlider->SetValueWithoutNotify(GetCurrTime() / GetEndTime());
  TimerCountingUI::TurnHand(SecondHands.Get(), Speed);
  if (isEnd()) StopCountingUI();
}

void TimerCountCountingUI::Counting(bool withEffect, std::function<void()> onComplete) {
  if (!isPlaying) return;
  Count += 1;
  ShowCount(withEffect, std::move(onComplete));
}

void TimerCountCountingUI::SetCount(int count, bool withEffect, std::function<void()> onComplete) {
  if (!isPlaying) return;
  Count = count;
  ShowCount(withEffect, std::move(onComplete));
}

void TimerCountCountingUI::ShowCount(bool withEffect, std::function<void()> onComplete) {
  if (CountText) CountText->SetText(Engine::Format("{0:00}", Count));
  for (auto& animator : animators_Counting)
    if (animator) animator->SetTrigger("Decrease");
  if (withEffect && particleSystem) {
    particleSystem->Stop(true);
    particleSystem->Play(true);
  }
  if (audioClip) SoundManager::PlayOneShot(audioClip, 1.0f, 0);
  float duration = particleSystem ? particleSystem->main.duration : 0.0f;
  EngineExtension::WaitForSeconds(this, duration, [onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
  });
}

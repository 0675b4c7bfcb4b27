/*
 * Turns a tap on one cupcake into one step of the count. The click trigger that Awake finds or
 * adds on the cup leads to OnPointerDownDelegate, which checks the step and the touch flags and
 * then asks the host to count. The cream and the closing effect wait for the host's callback, so a
 * tap the host refuses leaves the cupcake tappable. Until a host is set, taps and the idle bounce
 * do nothing.
 */
#include "activities/stem/cake_addition/AdditionActivityCake.h"

#include "activities/stem/cake_addition/AdditionActivitySamples.h"
#include "engine/debug/Debug.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/RectTransform.h"

namespace Addition {

void AdditionActivityCake::Awake() {
  anim = GetComponent<Engine::Animator>();
  if (auto* child = transform()->Find("cream")) {
    cream = child->GetComponent<Engine::Image>();
    if (cream) cream->SetEnabled(false);
  }
  if (auto* cup = transform()->Find("cup")) {
    auto* trigger = cup->GetComponent<Engine::EventTrigger>();
    if (!trigger) trigger = cup->gameObject()->AddComponent<Engine::EventTrigger>();
    Engine::Ref<AdditionActivityCake> self = this;
    trigger->Add(Engine::EventTriggerType::PointerClick, [self](Engine::BaseEventData& data) {
      if (self) self->OnPointerDownDelegate(data);
    });
  }
}

void AdditionActivityCake::SizeAniamtion(bool big, bool withTouchState) {
  if (!anim) {
    Debug::LogWarning("AdditionActivityCake : no animator");
    return;
  }
  anim->SetBool("big", big);
  if (withTouchState) canTouch = big;
}

// Both size changes pass false for the touch state, so the bounce leaves canTouch as it was and
// the cupcake can still be counted while it is small.
Engine::Routine AdditionActivityCake::Affordance() {
  auto* m = host.Get();
  if (!m || CalcIndex != m->CurrentCalcIndex() || m->InReview || !m->IsPassedTuto) co_return;
  SizeAniamtion(false, false);
  co_await Engine::WaitForSeconds(0.6f);
  SizeAniamtion(true, false);
}

void AdditionActivityCake::OnPointerDownDelegate(Engine::BaseEventData&) {
  auto* m = host.Get();
  if (!m || !canTouch) return;
  if (CalcIndex != m->CurrentCalcIndex() || m->IsTouched) return;
  if (auto* tray = m->Samples()) tray->ResetTimer();
  Engine::Ref<AdditionActivityCake> self = this;
  m->CountingCake([self](bool last) {
    if (self) self->OnCounted(last);
  });
}

void AdditionActivityCake::OnCounted(bool last) {
  if (cream) cream->SetEnabled(true);
  // A cupcake counts once.
  canTouch = false;
  // With a group of 3, the first two taps end here and the third goes on to the effect. Without a
  // pickFx the Correct sound is skipped as well.
  if (!last) return;
  auto* m = host.Get();
  auto* tray = m ? m->Samples() : nullptr;
  if (!tray || !tray->pickFx) {
    Debug::Log("No effect on cake");
    return;
  }
  auto* fx = tray->pickFx->Instantiate(transform());
  if (auto* rect = fx->GetComponent<Engine::RectTransform>())
    rect->SetAnchoredPosition({0, 0});
  else
    fx->transform()->SetLocalPosition({0, 0, 0});
  m->PlayEffectSound(ActivityEffectSound::Correct, true);
  if (auto* particles = fx->GetComponent<Engine::ParticleSystem>()) particles->Play();
}

}  // namespace Addition

/*
 * Drives one number box by moving two alphas, the text's and the outline's. Awake turns both
 * effects on but transparent; SetQuestionState then moves the number through FadeNumber, while
 * ShowOutline is called on its own to light the ring. Number fades are tweens targeted at the text
 * and outline fades at this component, so restarting one leaves the other running, and OnDestroy
 * has to stop both.
 */
#include "activities/stem/cake_addition/AdditionActivityQuestion.h"

#include <string>

#include "activities/common/ActivityBase.h"
#include "platform/anim/Tween.h"
#include "platform/anim/TweenShortcuts.h"

namespace Addition {

void AdditionActivityQuestion::Awake() {
  if (auto* child = transform()->Find("number")) {
    number = child->GetComponent<Engine::Text>();
    outline = child->GetComponent<VeskUI::UITextOutline>();
  }
  fx = GetComponentInChildren<Engine::ParticleSystem>(true);
  if (number) {
    number->SetEnabled(true);
    auto c = number->color();
    c.a = 0;
    number->SetColor(c);
  }
  if (outline) {
    outline->SetEnabled(true);
    outline->effectColor.a = 0;
  }
}

void AdditionActivityQuestion::OnDestroy() {
  Engine::Tweens::Kill(this);
  if (number) Engine::Tweens::Kill(number.Get());
}

void AdditionActivityQuestion::SetAnswer(int value) {
  answer_ = value;
  if (number) number->SetText(std::to_string(value));
}

void AdditionActivityQuestion::FadeNumber(float alpha, float duration) {
  if (!number) return;
  // A fade still running would go on writing the alpha, so it is stopped before a new fade or a
  // direct value takes over.
  Engine::Tweens::Kill(number.Get());
  if (duration > 0) {
    Engine::TweenFade(number.Get(), alpha, duration);
    return;
  }
  auto c = number->color();
  c.a = alpha;
  number->SetColor(c);
}

void AdditionActivityQuestion::ShowOutline(bool show, bool direct) {
  if (!outline) return;
  Engine::Tweens::Kill(this);
  float alpha = show ? 1.0f : 0.0f;
  if (direct) {
    outline->effectColor.a = alpha;
    return;
  }
  Engine::Ref<VeskUI::UITextOutline> ring = outline;
  // Both callbacks test the captured reference because the tween calls them on later frames.
  Engine::Tweens::To([ring] { return ring ? ring->effectColor.a : 0.0f; },
                     [ring](float a) {
                       if (ring) ring->effectColor.a = a;
                     },
                     alpha, 0.5f)
      .SetTarget(this);
}

void AdditionActivityQuestion::SetQuestionState(QuestionState state) {
  Active = false;
  switch (state) {
    case QuestionState::None:
      return;
    case QuestionState::Inactive:
      break;
    case QuestionState::Inactive_direct:
      FadeNumber(0, 0);
      ShowOutline(false, true);
      break;
    case QuestionState::Active:
      // Only the alpha goes to 0 here: the text keeps its digits, and ShowNumber brings them back
      // in 0.1 s.
      FadeNumber(0, 0.6f);
      Active = true;
      break;
    case QuestionState::ShowNumber:
      if (number) number->SetEnabled(true);
      FadeNumber(1, 0.1f);
      SetAnswer(answer_);
      Activities::ActivityBase::ShowText(std::to_string(answer_));
      if (fx) fx->Play();
      break;
  }
  currentState = state;
}

}  // namespace Addition

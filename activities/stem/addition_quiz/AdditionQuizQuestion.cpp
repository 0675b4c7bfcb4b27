/*
 * Runs one box of the sum, switching its child graphics between a hidden number, an open question
 * and the revealed answer. Initialize finds the children, SetAnswer stores the value, and
 * SetQuestionState does the switching, so the answer has to be set before ShowNumber. Active marks
 * the box as open for a drop, which the numbers and the quiz's judging both test.
 */
#include "activities/stem/addition_quiz/AdditionQuizQuestion.h"

#include "activities/stem/addition_quiz/AdditionQuizRenewalManager.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "records/collection/CommonDataCollectionManager.h"

namespace Addition {

namespace {

void SetAlpha(Engine::Graphic* g, float a) {
  if (!g) return;
  auto c = g->color();
  c.a = a;
  g->SetColor(c);
}

void Fade(Engine::Graphic* g, float alpha, float seconds) {
  if (!g) return;
  // Without this a long fade still running, such as the 1.5 seconds of Inactive, would work
  // against a shorter one started later.
  Engine::Tweens::Kill(g);
  Engine::TweenFade(g, alpha, seconds);
}

}  // namespace


void AdditionQuizQuestion::Initialize() {
  auto child = [this](const char* name) -> Engine::Transform* { return transform()->Find(name); };
  if (auto* t = child("mark")) mark = t->GetComponent<Engine::Text>();
  if (auto* t = child("number")) number = t->GetComponent<Engine::Text>();
  if (auto* t = child("light")) light = t->GetComponent<Engine::Image>();
  fx = GetComponentInChildren<Engine::ParticleSystem>(true);
  if (!mark) Debug::LogError("Not Found mark in AdditionQuizQuestion.");
  if (!number) Debug::LogError("Not Found number in AdditionQuizQuestion.");
  if (!light) Debug::LogError("Not Found light in AdditionQuizQuestion.");
  const auto& name = gameObject()->name();
  // The step comes from the digits after the last underscore: "back_2" gives 2. A name without an
  // underscore leaves index unchanged.
  auto underscore = name.rfind('_');
  if (underscore != std::string::npos) index = std::atoi(name.c_str() + underscore + 1);
  if (number) number->SetEnabled(true);
}

// Writing the text doesn't reveal it: SetQuestionState shows and hides the number through its
// alpha.
void AdditionQuizQuestion::SetAnswer(int value) {
  answer_ = value;
  if (number) number->SetText(std::to_string(value));
}

void AdditionQuizQuestion::ShowMark(bool show) {
  if (mark) mark->gameObject()->SetActive(show);
}

void AdditionQuizQuestion::ShowOutline(bool show, bool direct) {
  if (!light) return;
  if (direct) {
    // A fade in progress would overwrite the alpha set on the next line.
    Engine::Tweens::Kill(light.Get());
    SetAlpha(light.Get(), show ? 1.0f : 0.0f);
  } else {
    Fade(light.Get(), show ? 1.0f : 0.0f, 0.5f);
  }
}

void AdditionQuizQuestion::SetQuestionState(QuestionState state) {
  // Cleared for every state, so a box stops taking drops as soon as its answer is shown; the
  // Active case alone sets it again. None returns early and leaves currentState as it was.
  Active = false;
  switch (state) {
    case QuestionState::None:
      return;
    case QuestionState::Inactive:
      Fade(number.Get(), 0, 1.5f);
      ShowOutline(false, true);
      break;
    case QuestionState::Active:
      gameObject()->SetActive(true);
      ShowMark(true);
      Fade(number.Get(), 0, 0.5f);
      Active = true;
      break;
    case QuestionState::ShowNumber:
      ShowMark(false);
      if (number) {
        number->SetEnabled(true);
        number->SetText(std::to_string(answer_));
        Fade(number.Get(), 1, 0.1f);
      }
      CommonDataCollectionManager::TextDisplayed(std::to_string(answer_));
      if (fx) fx->Play();
      break;
    default:
      break;
  }
  currentState = state;
}

void AdditionQuizQuestion::OnDestroy() {
  // The fades write to these graphics, so they have to end before the box is gone.
  if (number) Engine::Tweens::Kill(number.Get());
  if (light) Engine::Tweens::Kill(light.Get());
}

}  // namespace Addition

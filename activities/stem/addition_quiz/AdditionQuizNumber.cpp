/*
 * Turns one numeral among the choices into a draggable piece and settles what a press, a drag, a
 * tap and a release mean for the quiz. Initialize has to run first: it records the home position
 * and hangs the callbacks on the DragPiece, which lead to the On... methods and from there to the
 * host. After a release the host judges the drop, while isReturn tells Update whether a glide home
 * is under way: false means gliding.
 */
#include "activities/stem/addition_quiz/AdditionQuizNumber.h"

#include <algorithm>

#include "activities/stem/addition_quiz/AdditionQuizParts.h"
#include "activities/stem/addition_quiz/AdditionQuizQuestionPanel.h"
#include "engine/extensions/EngineExtension.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/ScreenPoint.h"
#include "records/detail/LineDataCollection.h"

using Lessons::ExerciseTutorial;

namespace Addition {

void AdditionQuizNumber::Initialize() {
  if (!numText) numText = GetComponentInChildren<Engine::Text>(true);
  if (!animator) animator = GetComponent<Engine::Animator>();
  rt = dynamic_cast<Engine::RectTransform*>(transform());
  originPos = transform()->localPosition();
  piece = GetComponent<Activities::DragPiece>();
  if (!piece) piece = gameObject()->AddComponent<Activities::DragPiece>();
  // A tap is settled in OnTap, which first has to see whether the number was caught in the middle
  // of a glide.
  piece->settings.returnHomeOnTap = false;
  piece->SetHome();
  // The first box that is asked now.
  piece->dropTest = [](Engine::GameObject* hit) {
    auto* slot = hit ? hit->GetComponent<AdditionQuizQuestion>() : nullptr;
    return slot && slot->Active;
  };
  // The callbacks hold a Ref and test it before use, so a callback that finds it empty does
  // nothing.
  Engine::Ref<AdditionQuizNumber> self = this;
  // A number without a host refuses the press, just as a locked one does.
  piece->mayPress = [self](const Activities::DragPiece&) {
    auto* m = self ? self->host.Get() : nullptr;
    return m && !m->NumbersLocked();
  };
  piece->onPress = [self](Activities::DragPiece&) {
    if (self) self->OnPress();
  };
  piece->onBeginDrag = [self](Activities::DragPiece&) {
    if (self) self->OnBeginDrag();
  };
  piece->onFollow = [self](Activities::DragPiece&) {
    if (self) self->OnFollow();
  };
  piece->onTap = [self](Activities::DragPiece&) {
    if (self) self->OnTap();
  };
  piece->onDrop = [self](Activities::DragPiece&, Engine::GameObject*,
                         const std::vector<Engine::RaycastResult>& hits) {
    if (self) self->OnDrop(hits);
  };
}

// The text is switched on again because a right drop, or a surplus choice in the panel, has
// switched it off. Setting isReturn ends a glide left from the step before, so the new value
// starts at home.
void AdditionQuizNumber::SetExpampleData(int value, bool isRight) {
  answer = value;
  isAnswer = isRight;
  if (numText) {
    numText->SetText(std::to_string(value));
    numText->SetEnabled(true);
  }
  if (piece) piece->ReturnHome();
  transform()->SetLocalPosition(originPos);
  isReturn = true;
}

void AdditionQuizNumber::PlayAffordance() { Trigger(animator.Get(), "affordance"); }

void AdditionQuizNumber::OnPress() {
  // A glide back halts where the number is.
  isReturn = true;
}

void AdditionQuizNumber::OnBeginDrag() {
  auto* m = host.Get();
  if (!m) return;
  ExerciseTutorial::OnTouch();
  m->PlayEffectSound(QuizEffectSound::Pick_Number, true);
  if (auto* line = m->LineData()) line->StartDataCollection();
}

// The ray starts at the number's own place on the screen. Over an asked box the question mark is
// hidden so that the two don't overlap; anywhere else it comes back.
void AdditionQuizNumber::OnFollow() {
  auto* m = host.Get();
  if (!m) return;
  bool onSlot = false;
  if (auto at = Engine::ScreenPointOf(gameObject()))
    for (const auto& hit : m->RaycastUI(*at)) {
      auto* slot = hit.gameObject ? hit.gameObject->GetComponent<AdditionQuizQuestion>() : nullptr;
      if (slot && slot->Active) {
        onSlot = true;
        break;
      }
    }
  if (auto* panel = m->Question()) panel->ShowCurrentMark(!onSlot);
  ExerciseTutorial::OnTouch();
}

void AdditionQuizNumber::OnTap() {
  // OnPress has already halted the glide by setting isReturn, so a number more than half a unit
  // from home needs it set to false to move again.
  if ((transform()->localPosition() - originPos).magnitude() > 0.5f) {
    isReturn = false;  // a tap on a gliding number lets it glide on
    return;
  }
  auto* m = host.Get();
  if (!m) return;
  ExerciseTutorial::OnTouch();
  m->PlayNumberSound(answer, false);
}

void AdditionQuizNumber::OnDrop(const std::vector<Engine::RaycastResult>& hits) {
  auto* m = host.Get();
  if (!m) return;
  // This has to precede JudgeDrop, which sets isReturn back to true for a right answer; afterwards
  // it would undo that.
  isReturn = false;
  ExerciseTutorial::OnTouch();
  m->JudgeDrop(*this, hits);
}

void AdditionQuizNumber::Update() {
  if (isReturn) return;
  auto at = transform()->localPosition();
  // Each frame closes a share of the gap that is left: at 60 frames a second k is about 0.083, so
  // the glide slows as it nears home. From 0.2 seconds a frame k is 1 and the number lands at
  // once, without overshooting.
  float k = std::clamp(5.0f * Engine::Time::deltaTime(), 0.0f, 1.0f);
  if (at != originPos) transform()->SetLocalPosition(at + (originPos - at) * k);
  if (transform()->localPosition() == originPos) {
    isReturn = true;
    // Back in its place among the choices.
    if (piece) piece->ReturnHome();
  }
}

}  // namespace Addition

/*
 * Turns touches on one character into answers and moves its figure accordingly. The drag piece
 * reports press, drag, tap and drop through callbacks set in Awake; a press records where it
 * began, and a drop is judged against the quiz's blank. Both outcomes pass through IsCorrect,
 * which reports the result, starts the movement and, for a right answer, hands the round to the
 * manager. isTouch and touchObj carry the press through to the drop.
 */
#include "activities/phonics/rhyme_detection/DetectionFennix.h"

#include <algorithm>

#include "activities/common/Feedback.h"
#include "activities/phonics/rhyme_detection/DetectionBottomTrain.h"
#include "activities/phonics/rhyme_detection/DetectionLook.h"
#include "activities/phonics/rhyme_detection/DetectionQuiz.h"
#include "activities/phonics/rhyme_detection/DetectionTopTrain.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "platform/scene/Runtime.h"

using Lessons::ExerciseTutorial;

namespace RhymeDetection {

namespace {
// Distances are measured in x and y only, since a dragged figure and the blank may lie at
// different depths.
Engine::Vector3 Flat(Engine::Vector3 v) { return {v.x, v.y, 0}; }
}  // namespace

void DetectionFennix::Awake() {
  // Found anew on every copy: the copied fields would still name the first character's parts.
  Fennix = transform()->childCount() > 0 ? transform()->GetChild(0)->gameObject() : nullptr;
  Tire = transform()->childCount() > 1 ? transform()->GetChild(1)->gameObject() : nullptr;
  Collider = Fennix ? Fennix->GetComponent<Engine::Collider>() : nullptr;
  Animator = Fennix ? Fennix->GetComponent<Engine::Animator>() : nullptr;
  TireAnimator = Tire ? Tire->GetComponent<Engine::Animator>() : nullptr;
  if (Fennix) {
    drag_ = Fennix->GetComponent<Activities::DragPiece>();
    // A figure that already has a drag piece keeps it; a second one would answer the same touches
    // twice.
    if (!drag_) drag_ = Fennix->AddComponent<Activities::DragPiece>();
    drag_->settings.dragThreshold = DragDistance;
    drag_->settings.followZ = kFollowZ;
    drag_->settings.returnHomeOnTap = true;
    // The callbacks hold a Ref instead of a bare pointer, so a touch that arrives after the
    // character is destroyed does nothing.
    Engine::Ref<DetectionFennix> self = this;
    drag_->onPress = [self](Activities::DragPiece&) {
      if (self) self->OnPress();
    };
    drag_->onBeginDrag = [self](Activities::DragPiece&) {
      if (self) self->isDrag = true;
    };
    drag_->onTap = [self](Activities::DragPiece&) {
      if (self) self->OnTap();
    };
    drag_->onDrop = [self](Activities::DragPiece&, Engine::GameObject*, const auto&) {
      if (self) self->OnRelease();
    };
  }
  // Not touchable until someone calls SetCollider(true).
  SetCollider(false);
}

// Read in Start rather than Awake, because the train is given its manager only as it wakes.
// Without a manager, presses are ignored.
void DetectionFennix::Start() {
  if (auto* train = Train()) manager_ = train->manager;
}

DetectionBottomTrain* DetectionFennix::Train() const {
  return GetComponentInParent<DetectionBottomTrain>(true);
}

Engine::Routine DetectionFennix::CreateQuiz(KeywordData data) {
  Data = std::move(data);
  // The figure holds its word on a sign, when it has one.
  if (auto* sign = Fennix ? Fennix->transform()->Find("Sign") : nullptr)
    if (auto* words = sign->GetComponent<DetectionWordSign>()) words->Show(Data.keyword);
  co_await Engine::NextFrame();
}

// Hit area and drag piece are switched together, so that neither goes on taking touches alone.
void DetectionFennix::SetCollider(bool enabled) {
  if (Collider) Collider->SetEnabled(enabled);
  if (drag_) drag_->ableTouch = enabled;
}

bool DetectionFennix::colliderEnabled() const { return Collider && Collider->enabled(); }

void DetectionFennix::SetAnimationTrigger(const char* trigger) { Activities::Trigger(Animator, trigger); }

void DetectionFennix::SetAnimatorBool(bool value) {
  if (Animator) Animator->SetBool("Wait", value);
}

void DetectionFennix::SetTireAnimationTrigger(const char* trigger) {
  Activities::Trigger(TireAnimator, trigger);
}

void DetectionFennix::OnPress() {
  if (!manager_ || !Fennix) return;
  // Set only for an accepted press. OnRelease asks for both this and touchObj, so a drop without
  // one just sends the figure home.
  isTouch = true;
  manager_->SetFennixCollider(true, this);
  originPos = Fennix->transform()->position();
  touchPos = drag_->pressWorldPoint();
  touchObj = Fennix;
  ExerciseTutorial::OnTouch();
  if (auto* train = Train()) StartRoutine(train->PlaySound(this, 0.5f));
}

void DetectionFennix::OnTap() {
  // The drag piece has put the figure back at its origin.
  isTouch = false;
  isDrag = false;
  touchObj = nullptr;
  if (manager_) manager_->SetFennixCollider(true, nullptr);
}

// The blank is tested before the tap, so a drop there answers even close to the press point. Let
// go 0.4 from the blank, the word is judged; 1.0 from the blank and 0.5 from the press point is a
// tap; 1.0 and 0.7 is a wrong answer.
void DetectionFennix::OnRelease() {
  if (!isTouch || !touchObj || !manager_) {
    // Nothing to judge: the figure is not left where it was let go.
    drag_->ReturnHome();
    return;
  }
  Engine::Vector3 at = Fennix->transform()->position();
  auto* quiz = manager_->CurrentQuiz();
  if (quiz && quiz->blank && (Flat(at) - Flat(quiz->blank->position())).magnitude() < kBlankDistance)
    return IsCorrect(Data.isAnswer);
  // Let go near where it was pressed: a tap after all.
  if ((Flat(at) - Flat(touchPos)).magnitude() < DragDistance) {
    drag_->ReturnHome();
    return OnTap();
  }
  IsCorrect(false);
}

// A wrong answer makes the row touchable again at once, so the child can retry while the figure
// glides back. A right one leaves touch to the round flow, where Correct switches it off.
void DetectionFennix::IsCorrect(bool isCorrect) {
  if (!manager_) return;
  manager_->DetectionDataCollection(Data.keyword, isCorrect);
  touchObj = nullptr;
  isDrag = false;
  StartRoutine(Move(isCorrect));
  manager_->PlaySFX(isCorrect);
  if (!isCorrect) {
    SetAnimationTrigger("Wrong");
    isTouch = false;
    manager_->SetFennixCollider(true, nullptr);
    StartRoutine(WrongFlow());
    return;
  }
  SetAnimationTrigger("Right");
  if (auto* train = Train()) train->SetFennixAnimationBool(false);
  manager_->OnRoundAnswered(this);
}

Engine::Routine DetectionFennix::WrongFlow() {
  co_await Engine::WaitForSeconds(1.5f);
  SetAnimationTrigger("Idle");
}

Engine::Routine DetectionFennix::Move(bool isCorrect) {
  if (!Fennix) co_return;
  Engine::Transform* figure = Fennix->transform();
  if (isCorrect) {
    Engine::Ref<DetectionQuiz> quiz = manager_ ? manager_->CurrentQuiz() : nullptr;
    if (!quiz || !quiz->blank) co_return;
    // It rides on in the car from now on.
    figure->SetParent(quiz->blank.Get(), true);
    for (;;) {
      if (!quiz) co_return;
      // The blank is read each frame because the car may be moving.
      Engine::Vector3 to = quiz->blank->position(), at = figure->position();
      if ((to - at).magnitude() < 0.1f) break;
      // At 60 frames a second each step covers 50/60 of the gap: 0.4 becomes about 0.07, under the
      // 0.1 limit, and the figure snaps into place. The cap stops a slow frame from overshooting.
      figure->SetPosition(at + (to - at) * std::min(1.0f, 50 * Engine::Time::deltaTime()));
      co_await Engine::NextFrame();
    }
    figure->SetPosition(quiz->blank->position());
    if (quiz->blankObj) quiz->blankObj->SetActive(false);
    co_return;
  }
  // The way back is in local space, so it ends at the character even if the train has moved. At 60
  // frames a second a sixth of the gap goes per frame: one unit takes 13 steps.
  Engine::Vector3 home;
  for (;;) {
    Engine::Vector3 at = figure->localPosition();
    if ((home - at).magnitude() < 0.1f) break;
    figure->SetLocalPosition(at + (home - at) * std::min(1.0f, 10 * Engine::Time::deltaTime()));
    co_await Engine::NextFrame();
  }
  figure->SetLocalPosition(home);
}

// Touch goes off first, so nothing can be pressed during the effect, the question and the repeated
// word. The manager is held in a local Ref and tested again after the wait, as the scene may close
// meanwhile.
Engine::Routine DetectionFennix::Correct() {
  ExerciseTutorial::StopTutorial();
  if (manager_) manager_->SetFennixCollider(false, nullptr);
  Engine::Ref<DetectionManager> manager = manager_;
  if (auto* quiz = manager ? manager->CurrentQuiz() : nullptr; quiz && quiz->correctFX)
    quiz->correctFX->Play();
  co_await Engine::WaitForSeconds(2.0f);
  if (!manager) co_return;
  co_await manager->PlayQuestion();
  co_await Engine::WaitForSeconds(0.5f);
  if (auto* train = Train()) co_await train->PlaySound(this, 0.5f);
}

}  // namespace RhymeDetection

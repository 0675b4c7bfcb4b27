/*
 * Turns pointer events on the touch area into progress along one stroke, and drives the arrow, the
 * drawn line and the idle pulse. A press or drag is mapped by ChangePos and handed to Touch, which
 * picks the guided or the free handler by mode_; TraceRules decides the outcome and the handler
 * applies it. Both handlers share loadPath_ and step_. Touches count only in state 0: finishing a
 * stroke sets -1, and the next one needs SetState(0) and SetGame0 before input works again. Input,
 * fade, glide and pulse all write timeAdd_, which gates the idle timer.
 */
#include <cmath>

#include "activities/reading_writing/prewriting_trace/TraceGame.h"
#include "platform/anim/Tween.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Transform.h"

namespace Zentri {

using Engine::Vector2;

void TraceArrow::Start() {
  source_ = GetComponent<Engine::AudioSource>();
  if (loadPointManager) loadPointManager->Initialize();
  timer_ = 0;
}

// Counts idle time only while timeAdd_ is set; a single frame with the flag off restarts the count
// from zero.
void TraceArrow::Update() {
  if (!timeAdd_) {
    timer_ = 0;
    return;
  }
  timer_ += Engine::Time::deltaTime();
  if (timer_ <= 5) return;
  timer_ = 0;
  // Cleared before the pulse starts so that a second one cannot overlap it; Pulse sets the flag
  // again at its end.
  timeAdd_ = false;
  if (baseEffect && baseEffect->gameObject()->activeInHierarchy()) StartRoutine(Pulse());
}

Engine::Routine TraceArrow::Pulse() {
  for (float t = 0; t < 2;) {
    co_await Engine::NextFrame();
    // Clamped so that the last frame reads the curve at exactly 1: 1.99 plus a frame of 0.02
    // becomes 2, not 2.01.
    t = std::min(2.0f, t + Engine::Time::deltaTime());
    if (baseEffect) baseEffect->SetColor({1, 1, 1, curve.Evaluate(t / 2)});
  }
  timeAdd_ = true;
}

void TraceArrow::SetBrushColor(Engine::Color color) {
  if (loadPointManager) loadPointManager->SetLoadColor(color);
}

void TraceArrow::SetBackImageColor(Engine::Color color) {
  if (loadPointManager) loadPointManager->BackImageColro(color);
}

void TraceArrow::DeleteEffect() {
  if (baseEffect) baseEffect->gameObject()->SetActive(false);
}

void TraceArrow::SetClip(std::shared_ptr<Engine::AudioClip> clip) {
  // The manager calls this from its Awake, before Start here has looked up the source.
  if (!source_) source_ = GetComponent<Engine::AudioSource>();
  if (source_) source_->clip = std::move(clip);
}

Vector2 TraceArrow::ChangePos(Vector2 screen) const {
  const float w = static_cast<float>(Engine::Screen::width()),
              h = static_cast<float>(Engine::Screen::height());
  // Without a touch rect the result is simply the pixel offset from the screen centre.
  const auto size = rect ? rect->rect().size() : Vector2{w, h};
  // Moves the origin to the screen centre, then scales to the rect. On a screen 1000 wide with a
  // rect 500 wide, x = 750 gives (750 - 500) / 1000 * 500 = 125.
  return {(screen.x - static_cast<float>(Engine::Screen::width() / 2)) / w * size.x,
          (screen.y - static_cast<float>(Engine::Screen::height() / 2)) / h * size.y};
}

void TraceArrow::SetPosition(Vector2 at) {
  if (arrowTr) arrowTr->SetLocalPosition({at.x, at.y, 0});
}

Vector2 TraceArrow::Position() const {
  if (!arrowTr) return {};
  auto p = arrowTr->localPosition();
  return {p.x, p.y};
}

void TraceArrow::SetGame0(std::vector<Vector2> points) {
  loadPath_ = std::move(points);
  step_ = 0;
  GetMaxDistance();
}

void TraceArrow::GetMaxDistance() {
  // Progress is measured per segment, so each change of step_ has to come through here, or the new
  // segment would start with the old one's advance.
  forwardDistance_ = 0;
  minDistance_ = step_ + 1 < static_cast<int>(loadPath_.size())
                     ? Vector2::Distance(loadPath_[static_cast<size_t>(step_)],
                                         loadPath_[static_cast<size_t>(step_ + 1)])
                     : 0;
}

void TraceArrow::SetNextStep() {
  if (loadPointManager) loadPointManager->SaveLastPoint();
  ++step_;
  GetMaxDistance();
}

void TraceArrow::ModeChange(int index) {
  mode_ = index;
  if (!loadPointManager) return;
  loadPointManager->ClearPoint();
  loadPointManager->TurnImage();
  loadPointManager->SetMode(index);
}

// Runs on every drag event, so each branch checks what already exists: the sound is not restarted
// while it plays, and one touch owns one effect.
void TraceArrow::SetClick(bool value) {
  isClick_ = value;
  if (source_) {
    if (value && !source_->isPlaying() && source_->clip) source_->Play();
    if (!value && source_->isPlaying()) source_->Stop();
  }
  if (value && !effectObj_ && effObject && arrowTr) {
    auto* effect = Engine::Instantiate(effObject.Get(), arrowTr->parent());
    effect->transform()->SetSiblingIndex(3);
    effect->transform()->SetPosition(arrowTr->position());
    effect->SetActive(true);
    effectObj_ = effect;
  } else if (!value && effectObj_) {
    // The old effect lingers for two seconds, but the reference is dropped at once so that a new
    // touch can create its own.
    Engine::Destroy(effectObj_.Get(), 2);
    effectObj_ = nullptr;
  }
}

void TraceArrow::OnPointerDown(Engine::PointerEventData& e) {
  if (state_ != 0 || loadPath_.empty()) return;
  auto t = ChangePos(e.position);
  // LoadPathLenght is the last index, not the count: with 4 points it is 3, so a step_ of 4 still
  // reads point 3. The empty path was turned away above.
  Vector2 anchor = loadPath_[static_cast<size_t>(std::min(step_, LoadPathLenght()))];
  // Once something is drawn, the touch must resume at the end of the line instead of at the path
  // point.
  if (loadPointManager && loadPointManager->PointLast()) {
    auto p = loadPointManager->PointLast()->transform()->localPosition();
    anchor = {p.x, p.y};
  }
  // A press too far away leaves isClick_ false, so the drags that follow it are ignored as well.
  if (Vector2::Distance(anchor, t) >= TraceRules::kTouchReach) return;
  SetClick(true);
  timeAdd_ = false;
  Touch(t);
}

void TraceArrow::OnDrag(Engine::PointerEventData& e) {
  if (!isClick_) return;
  // Placed before Touch moves the arrow, so the effect trails by one drag event.
  if (effectObj_ && arrowTr) effectObj_->transform()->SetPosition(arrowTr->position());
  SetClick(true);
  timeAdd_ = false;
  Touch(ChangePos(e.position));
}

void TraceArrow::OnPointerUp(Engine::PointerEventData&) {
  if (!isClick_) return;
  SetClick(false);
  timeAdd_ = true;
}

void TraceArrow::Touch(Vector2 at) {
  if (state_ != 0) return;
  if (mode_ == 0)
    Mode0TouchGame(at);
  else
    Mode1TouchGame(at);
}

void TraceArrow::FinishStroke() {
  // Closes input first; later touches are dropped until the manager opens the next stroke.
  state_ = -1;
  SetClick(false);
  SetArrow(2);
  if (loadPointManager) {
    loadPointManager->CleanList();
    loadPointManager->ChangeParent();
    loadPointManager->CleanPoint();
  }
}

namespace {
void HideDot(TracePointManager* dots, int stroke, int index) {
  if (!dots) return;
  const auto& list = dots->GetList(stroke);
  if (index < 0 || static_cast<size_t>(index) >= list.size() || !list[static_cast<size_t>(index)]) return;
  auto* dot = list[static_cast<size_t>(index)]->transform();
  // A dot passed while it still pops in would grow back.
  Engine::Tweens::Kill(dot);
  // Scaling to zero hides the dot but keeps its position, which StrokePoints reads again for the
  // free round.
  dot->SetLocalScale({0, 0, 0});
}
}  // namespace

void TraceArrow::Mode0TouchGame(Vector2 t) {
  auto* m = gameManager.Get();
  auto* dots = m ? m->pointManager.Get() : nullptr;
  int stroke = m ? m->Index() : 0;
  auto out = TraceRules::Guided({&loadPath_, step_, forwardDistance_, Position()}, t);
  switch (out.action) {
    case TraceRules::GuidedAction::None:
      return;
    case TraceRules::GuidedAction::LeaveArrow:
      SetClick(false);
      return;
    case TraceRules::GuidedAction::FinishStroke: {
      // step_ and loadPath_ still describe the finished stroke here. nextStep comes last because
      // it leads to SetGame0, which replaces both.
      SetPosition(out.to);
      FinishStroke();
      HideDot(dots, stroke, step_);
      // A stroke of one point has no segment that TakePoint could report, so its record is made
      // here.
      if (loadPath_.size() == 1 && m) m->TraceDataCollection(true, 0, loadPath_[0]);
      if (nextStep) {
        if (loadPointManager) loadPointManager->SetLastPoint();
        nextStep();
      }
      return;
    }
    case TraceRules::GuidedAction::Advance:
    case TraceRules::GuidedAction::TakePoint:
      break;
  }
  forwardDistance_ = out.advance;
  SetPosition(out.to);
  if (loadPointManager) loadPointManager->MovePoint({out.to.x, out.to.y, 0});
  // A plain advance ends here; reporting and stepping belong to a reached point.
  if (out.action != TraceRules::GuidedAction::TakePoint) return;
  HideDot(dots, stroke, step_);
  if (out.lastSegment && loadPointManager) loadPointManager->MovePoint({out.to.x, out.to.y, 0}, true);
  if (m) {
    // Recorded before TimeReset clears the segment's time and before SetNextStep moves step_ off
    // the segment's start.
    m->TraceDataCollection(true, step_, loadPath_[static_cast<size_t>(step_)]);
    m->TimeReset();
  }
  SetNextStep();
}

void TraceArrow::Mode1TouchGame(Vector2 t) {
  auto* m = gameManager.Get();
  auto* dots = m ? m->pointManager.Get() : nullptr;
  int stroke = m ? m->Index() : 0;
  const int s = step_;
  SetPosition(t);
  if (TraceRules::FreeDraws(loadPath_, s, t) && loadPointManager) loadPointManager->MovePoint({t.x, t.y, 0});
  // Counted after the piece above was drawn: 12 pieces with the last saved point at 9 give 3
  // beyond it.
  int beyond = loadPointManager ? loadPointManager->PointCount() - loadPointManager->GetLastPoint() : 0;
  auto out = TraceRules::Free(loadPath_, s, beyond, t);
  // In free mode step_ is the point to reach, so the segment began one earlier: step 3 reports
  // index 2. Step 0 has no predecessor and reports 0.
  const int recordIndex = s > 0 ? s - 1 : 0;
  switch (out.action) {
    case TraceRules::FreeAction::Draw:
      return;
    case TraceRules::FreeAction::Fail:
      // The failed line must be recorded before DeleteToLastPoint, because GetLine reads it from
      // the load points.
      if (m) m->TraceDataCollection(false, recordIndex, loadPath_[static_cast<size_t>(recordIndex)]);
      SetClick(false);
      if (loadPointManager) {
        loadPointManager->DeleteToLastPoint();
        if (auto* last = loadPointManager->PointLast()) {
          auto p = last->transform()->localPosition();
          SetPosition({p.x, p.y});
        }
      }
      return;
    case TraceRules::FreeAction::ReachPoint:
      // A point reached without success still moves the step on, but leaves no record.
      if (out.success && m) {
        m->TraceDataCollection(true, recordIndex, loadPath_[static_cast<size_t>(recordIndex)]);
        m->TimeReset();
        if (loadPointManager) loadPointManager->SaveLastPoint();
      }
      HideDot(dots, stroke, s);
      SetNextStep();
      return;
    case TraceRules::FreeAction::FinishStroke: {
      auto at = loadPath_[static_cast<size_t>(s)];
      if (loadPointManager) loadPointManager->MovePoint({at.x, at.y, 0});
      if (m) {
        m->TraceDataCollection(true, recordIndex, loadPath_[static_cast<size_t>(recordIndex)]);
        m->TimeReset();
      }
      if (loadPointManager) loadPointManager->SaveLastPoint();
      HideDot(dots, stroke, s);
      FinishStroke();
      // The next stroke starts from its first piece, as in the guided mode.
      if (loadPointManager) loadPointManager->SetLastPoint();
      if (nextStep) nextStep();
      return;
    }
  }
}

void TraceArrow::SetArrow(int index) {
  // Starts from the alphas on screen, so a fade that interrupts another continues without a jump.
  std::array<float, 2> from{arrow[0] ? arrow[0]->color().a : 0, arrow[1] ? arrow[1]->color().a : 0};
  if (index == 0) endAlpha_ = {1, 0};
  if (index == 1) endAlpha_ = {0, 1};
  if (index == 2) endAlpha_ = {0, 0};
  // Two fades at once would both write the arrow colours each frame.
  StopRoutine(fade_);
  fade_ = StartRoutine(Fade(from, endAlpha_));
}

Engine::Routine TraceArrow::Fade(std::array<float, 2> from, std::array<float, 2> to) {
  timeAdd_ = false;
  for (float t = 0; t < 0.5f;) {
    co_await Engine::NextFrame();
    t = std::min(0.5f, t + Engine::Time::deltaTime());
    // The factor 2 * t maps the half second to 0..1: at t = 0.25 an arrow going from 0 to 1 has
    // alpha 0.5.
    for (size_t i = 0; i < 2; ++i)
      if (arrow[i]) arrow[i]->SetColor({1, 1, 1, from[i] + (to[i] - from[i]) * std::min(1.0f, 2 * t)});
  }
  fade_ = {};
  timeAdd_ = true;
}

void TraceArrow::TutorialSet(std::vector<Vector2> points, std::function<void()> act) {
  StartRoutine(Glide(std::move(points), std::move(act)));
}

// Takes its arguments by value because the routine outlives the call in TutorialSet.
Engine::Routine TraceArrow::Glide(std::vector<Vector2> points, std::function<void()> act) {
  timeAdd_ = false;
  const size_t n = points.size();
  if (n > 0) {
    for (float t = 0; t < 0.3f * static_cast<float>(n);) {
      // Each point gets 0.3 s. At t = 0.75, k is 2 and the remainder 0.15 puts the arrow halfway
      // between points 2 and 3; during the last 0.3 s it rests on the final point.
      auto k = static_cast<size_t>(t / 0.3f);
      if (k + 1 < n)
        SetPosition(Vector2::Lerp(points[k], points[k + 1], std::fmod(t, 0.3f) / 0.3f));
      else
        SetPosition(points[n - 1]);
      co_await Engine::NextFrame();
      t += Engine::Time::deltaTime();
    }
  }
  SetArrow(2);
  // As long as the fade, so the arrow is gone before act starts the real stroke.
  co_await Engine::WaitForSeconds(0.5f);
  if (act) act();
  timer_ = 0;
  timeAdd_ = true;
}

}  // namespace Zentri

/*
 * Lets a learner trace letters by dragging a handle along stroke points, leaving ink behind it.
 * Loading walks the scene's letter objects and files their points, guides, masks and shadows by
 * letter and stroke index. Pointer events then reach the handle, which compares the touch with the
 * next point, lays or rolls back ink, and calls nextStep when a stroke is complete. The scrolling
 * view shares the pointer with the handle: taking the handle turns the view's return timer off,
 * letting go turns it on again. Geometry is compared in world units centred on the screen, while
 * scene positions stay in pixels.
 */
#include <algorithm>
#include <cmath>

#include "activities/reading_writing/tracing_words/TracingWords.h"
#include "engine/debug/Debug.h"
#include "engine/sound/SoundManager.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "platform/runtime/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Transform.h"

using Lessons::ExerciseTutorial;

namespace TracingWords {

using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;

namespace {
// Origin of the world coordinates used below, in pixels. It is computed on each call, so a changed
// screen size is picked up.
Vector3 Centre() {
  return {static_cast<float>(Engine::Screen::width()) / 2, static_cast<float>(Engine::Screen::height()) / 2, 0};
}
}  // namespace

// Drops z, so distances between two results are flat. An object kWorldUnit pixels right of the
// screen centre gives x = 1.
Vector3 WorldOf(const Transform* t) {
  auto p = t->position() - Centre();
  return {p.x / kWorldUnit, p.y / kWorldUnit, 0};
}
// Inverse of WorldOf for x and y. The z of the argument is ignored and the object's own z is kept,
// so moving it does not change its depth.
void SetWorld(Transform* t, Vector3 world) {
  t->SetPosition(Centre() + Vector3{world.x * kWorldUnit, world.y * kWorldUnit, t->position().z});
}
// Pointer events arrive in pixels; converting them here makes them comparable with WorldOf
// results.
Vector3 ScreenToWorld(Vector2 screen) {
  auto c = Centre();
  return {(screen.x - c.x) / kWorldUnit, (screen.y - c.y) / kWorldUnit, 0};
}
Vector2 WorldToScreen(Vector3 world) {
  auto c = Centre();
  return {world.x * kWorldUnit + c.x, world.y * kWorldUnit + c.y};
}

// Sorts the children by name in sibling order. That order is the only link between parts: the n-th
// stroke, guide and mask belong together. The name tests run top down and are case sensitive, so a
// name containing both "Stroke" and "line" counts as a stroke. With several shadows the last one
// wins.
LetterParts ReadLetter(Transform* letter) {
  LetterParts parts;
  for (int i = 0; i < letter->childCount(); ++i) {
    auto* child = letter->GetChild(i);
    const auto& name = child->gameObject()->name();
    if (name.find("Stroke") != std::string::npos) {
      parts.strokes.emplace_back(child);
    } else if (name.find("line") != std::string::npos) {
      // A guide before the first stroke marks the letter as broken and ends the reading, so the
      // returned parts are incomplete and the caller must check the flag.
      if (parts.strokes.empty()) {
        parts.broken = true;
        return parts;
      }
      parts.guides.emplace_back(child);
    } else if (name.find("Shadow") != std::string::npos) {
      parts.shadow = child;
    } else if (name == "Mask") {
      parts.masks.emplace_back(child);
    }
  }
  return parts;
}

// ---- strokes

void TracingWordsStrokeManager::Awake() {
  manager_ = TracingWordsManager::Instance();
  if (!manager_) Debug::LogError("Not Found TracingWordsManager in TracingWordsStrokeManager.");
}

// Child order in the container gives the letter index. Points are appended to whatever the maps
// hold, so ClearPoint has to run before a container is loaded again. A broken letter ends the
// whole load: earlier letters stay usable, later ones get no entry.
void TracingWordsStrokeManager::LoadPoint(Transform* container) {
  Debug::Log("LoadPoint");
  // Second attempt at the lookup, in case the manager was not available yet in Awake.
  if (!manager_) manager_ = TracingWordsManager::Instance();
  for (int k = 0; k < container->childCount(); ++k) {
    // The letter's maps exist before its children are read, also when the reading stops.
    auto& strokes = strokeDic_[k];
    strokeGuideDic_[k];
    drawParent_[k];
    auto parts = ReadLetter(container->GetChild(k));
    if (parts.broken) {
      Debug::LogError("Point Load Error.");
      return;
    }
    for (size_t s = 0; s < parts.strokes.size(); ++s) {
      auto* stroke = parts.strokes[s].Get();
      // The entry for a stroke is created by its first point, so a stroke object without children
      // is not counted by GetStrokeMax.
      for (int p = 0; p < stroke->childCount(); ++p) strokes[static_cast<int>(s)].emplace_back(stroke->GetChild(p));
    }
    for (size_t s = 0; s < parts.guides.size(); ++s) strokeGuideDic_[k][static_cast<int>(s)] = parts.guides[s];
    for (size_t s = 0; s < parts.masks.size(); ++s) drawParent_[k][static_cast<int>(s)] = parts.masks[s];
    if (parts.shadow) {
      shadowParent_[k] = parts.shadow;
      // Shadows are also handed to the manager, filed under its current clear count and then the
      // letter.
      if (manager_) manager_->ShadowSpaces()[manager_->ClearCount()][k] = parts.shadow;
    }
    // A mismatch is only logged and the letter stays loaded; lookups for a missing guide or mask
    // then return null or do nothing.
    if (!parts.Agrees()) Debug::LogError(Engine::Format("letter {0}: strokes, guides and masks differ", k));
  }
}

void TracingWordsStrokeManager::ClearPoint() {
  strokeDic_.clear();
  strokeGuideDic_.clear();
  drawParent_.clear();
  shadowParent_.clear();
}

int TracingWordsStrokeManager::GetStrokeMax(int letter) const {
  auto it = strokeDic_.find(letter);
  return it == strokeDic_.end() ? 0 : static_cast<int>(it->second.size());
}

// Gives an empty list for an unknown letter or stroke. Null references are skipped, so indexes
// close up: if point 1 of 0, 1, 2 is gone, index 1 yields the former point 2.
std::vector<Transform*> TracingWordsStrokeManager::GetPointList(int letter, int stroke) const {
  std::vector<Transform*> out;
  auto it = strokeDic_.find(letter);
  if (it == strokeDic_.end()) return out;
  auto s = it->second.find(stroke);
  if (s == it->second.end()) return out;
  for (auto& p : s->second)
    if (p) out.push_back(p.Get());
  return out;
}

Vector3 TracingWordsStrokeManager::GetStartPointPosition(int letter, int stroke) const {
  return GetPointPosition(letter, stroke, 0);
}

// An index out of range gives a default vector, which a caller cannot tell from a real position;
// check the point count first where that matters.
Vector3 TracingWordsStrokeManager::GetPointPosition(int letter, int stroke, int step) const {
  auto points = GetPointList(letter, stroke);
  if (step < 0 || step >= static_cast<int>(points.size())) return {};
  return WorldOf(points[static_cast<size_t>(step)]);
}

Vector3 TracingWordsStrokeManager::GetPointLocalPosition(int letter, int stroke, int step) const {
  auto points = GetPointList(letter, stroke);
  if (step < 0 || step >= static_cast<int>(points.size())) return {};
  return points[static_cast<size_t>(step)]->localPosition();
}

Transform* TracingWordsStrokeManager::GetCurrentDrawParent(int letter, int stroke) const {
  auto it = drawParent_.find(letter);
  if (it == drawParent_.end()) return nullptr;
  auto s = it->second.find(stroke);
  return s == it->second.end() ? nullptr : s->second.Get();
}

Transform* TracingWordsStrokeManager::GetCurrentShadowParent(int letter) const {
  auto it = shadowParent_.find(letter);
  return it == shadowParent_.end() ? nullptr : it->second.Get();
}

// Joins the points of all strokes into one path, in stroke order. No value means the letter was
// never loaded; a loaded letter without points gives an empty path instead.
std::optional<std::vector<Vector3>> TracingWordsStrokeManager::GetTutorialStartPosition(int letter) const {
  if (!strokeDic_.count(letter)) return std::nullopt;
  std::vector<Vector3> path;
  for (int s = 0; s < GetStrokeMax(letter); ++s)
    for (auto* p : GetPointList(letter, s)) path.push_back(WorldOf(p));
  return path;
}

void TracingWordsStrokeManager::ShowGuideLine(int letter, int stroke) {
  auto it = strokeGuideDic_.find(letter);
  if (it == strokeGuideDic_.end() || !it->second.count(stroke)) return;
  auto* guide = it->second[stroke].Get();
  auto* mask = GetCurrentDrawParent(letter, stroke);
  if (!guide) return;
  // Places the guide directly before its mask among the siblings. Taking out a guide that sits
  // earlier shifts the mask down by one, hence the correction: guide 1 and mask 4 give target 3,
  // leaving the mask at 4. Guide 6 and mask 4 give target 4, pushing the mask to 5.
  if (mask) guide->SetSiblingIndex(mask->GetSiblingIndex() - (guide->GetSiblingIndex() < mask->GetSiblingIndex() ? 1 : 0));
  for (auto* image : guide->gameObject()->GetComponentsInChildren<Engine::Image>(true)) image->SetEnabled(true);
}

// Only switches the images off; the sibling order set by ShowGuideLine stays.
void TracingWordsStrokeManager::HideGuideLine(int letter, int stroke) {
  auto it = strokeGuideDic_.find(letter);
  if (it == strokeGuideDic_.end() || !it->second.count(stroke)) return;
  if (auto* guide = it->second[stroke].Get())
    for (auto* image : guide->gameObject()->GetComponentsInChildren<Engine::Image>(true)) image->SetEnabled(false);
}

// ---- ink

Engine::Image* TracingWordsWritingManager::PointLast() const {
  // Null when there is no ink yet, and also when the last image no longer exists.
  return points_.empty() ? nullptr : points_.back().Get();
}

// Ink is a chain of images, each stretched towards the next. The last one is stretched to the
// touch first, and only then may a new one be added, because CreatePoint changes which image is
// last.
void TracingWordsWritingManager::SetPoint(Vector3 at, bool force) {
  auto* last = PointLast();
  if (!last) {
    CreatePoint(at);
    return;
  }
  DrawPoint(at);
  if (AddsInkPoint(Vector3::Distance(WorldOf(last->transform()), at), force)) CreatePoint(at);
}

void TracingWordsWritingManager::DrawPoint(Vector3 at) {
  auto* last = PointLast();
  if (!last) return;
  const auto from = WorldOf(last->transform());
  // Suppose PointWidth is 20 and the touch is 80 pixels away: the width becomes 0.5 * 80 + 20 =
  // 60. At distance zero it is just PointWidth, so the division for the pivot stays valid.
  const float w = 0.5f * Vector2::Distance(WorldToScreen(at), WorldToScreen(from)) + PointWidth;
  const float angle = std::atan2(at.y - from.y, at.x - from.x) * 57.29578f;
  auto shape = [&](Engine::Image* image) {
    if (!image) return;
    image->rectTransform()->SetSizeDelta({w, PointWidth});
    // Puts the pivot half a PointWidth from the left end, so the image turns around its own ink
    // point instead of its middle. In the example above that is 10 / 60, about 0.17.
    image->rectTransform()->SetPivot({PointWidth / 2 / w, 0.5f});
    image->transform()->SetLocalEulerAngles({0, 0, angle});
  };
  shape(last);
  // The shadow gets the same shape as the ink; its entry may be null, which the lambda skips.
  if (!shadowPoints_.empty()) shape(shadowPoints_.back().Get());
}

// Both parents are looked up at the first point and then kept. Without a prefab or a draw parent
// nothing is added, so PointLast stays null and the next SetPoint tries again.
void TracingWordsWritingManager::CreatePoint(Vector3 at) {
  if (!drawParent_ && currentDrawParent) {
    auto* mask = currentDrawParent();
    if (mask && mask->childCount() > 0) drawParent_ = mask->GetChild(0);
  }
  if (!shadowParent_ && currentShadowParent) {
    auto* shadow = currentShadowParent();
    if (shadow && shadow->childCount() > 0) shadowParent_ = shadow->GetChild(0);
  }
  if (!loadPoint || !drawParent_) return;
  auto* object = Engine::Instantiate(loadPoint.Get(), drawParent_.Get());
  object->SetActive(true);
  auto* image = object->GetComponent<Engine::Image>();
  image->rectTransform()->SetSizeDelta({PointWidth, PointWidth});
  SetWorld(object->transform(), at);
  points_.emplace_back(image);
  if (shadowParent_) {
    // Copying the finished ink object carries over its size, so only position and colour need
    // setting.
    auto* copy = Engine::Instantiate(object, shadowParent_.Get());
    // The shadow sits where the point does, in its own parent's frame.
    copy->transform()->SetLocalPosition(object->transform()->localPosition());
    auto* shadowImage = copy->GetComponent<Engine::Image>();
    shadowImage->SetColor(shadowColor);
    shadowPoints_.emplace_back(shadowImage);
  } else {
    // The empty entry keeps both lists the same length, since DeleteToLastPoint uses one index for
    // the two.
    shadowPoints_.emplace_back(nullptr);
  }
}

// Copies the current ink to the finished lists without emptying the current ones. It must run
// before CleanPoint, or there is nothing left to copy.
void TracingWordsWritingManager::SavePoint() {
  donePoints_.insert(donePoints_.end(), points_.begin(), points_.end());
  doneShadowPoints_.insert(doneShadowPoints_.end(), shadowPoints_.begin(), shadowPoints_.end());
}

// Removes the ink laid after the last saved point. With lastPoint_ at 4 and 8 points, indexes 7, 6
// and 5 go and 0 to 4 remain. Going backwards keeps the indexes still to be visited valid while
// erasing.
void TracingWordsWritingManager::DeleteToLastPoint() {
  for (int i = PointCount() - 1; i > lastPoint_ && i >= 0; --i) {
    if (auto* p = points_[static_cast<size_t>(i)].Get()) Engine::Destroy(p->gameObject());
    if (static_cast<size_t>(i) < shadowPoints_.size())
      if (auto* s = shadowPoints_[static_cast<size_t>(i)].Get()) Engine::Destroy(s->gameObject());
    points_.erase(points_.begin() + i);
    if (static_cast<size_t>(i) < shadowPoints_.size()) shadowPoints_.erase(shadowPoints_.begin() + i);
  }
}

// Forgets the references only. The ink objects stay in the scene, unlike in DeleteToLastPoint.
void TracingWordsWritingManager::CleanPoint() {
  points_.clear();
  shadowPoints_.clear();
}

void TracingWordsWritingManager::CleanDonePoint() {
  donePoints_.clear();
  doneShadowPoints_.clear();
}

// Affects finished strokes only, so SavePoint must have run; shadows keep their material.
void TracingWordsWritingManager::BakingCookie() {
  for (auto& p : donePoints_)
    if (p) p->material = cookieTexture;
}

Vector2 TracingWordsWritingManager::GetPointLocalPos(int index) const {
  if (index < 0 || index >= PointCount() || !points_[static_cast<size_t>(index)]) return {};
  auto p = points_[static_cast<size_t>(index)]->transform()->localPosition();
  return {p.x, p.y};
}

// ---- handle

void TracingWordsArrow::Start() {
  if (!manager) manager = TracingWordsManager::Instance();
  if (!manager) Debug::LogError("Not Found TracingWordsManager in TracingWordsArrow.");
  if (!writingManager) Debug::LogError("Not Found TracingWordsWritingManager in TracingWordsArrow.");
  if (!scrollManager) Debug::LogError("Not Found TracingWordsScroll in TracingWordsArrow.");
  if (!arrowCollider) Debug::LogError("Not Found arrowCollider in TracingWordsArrow.");
  if (!bag) Debug::LogError("Not Found bag in TracingWordsArrow.");
  writingAudio_ = GetComponent<Engine::AudioSource>();
  if (!writingAudio_) Debug::LogError("Not Found writingAudio in TracingWordsArrow.");
  if (manager && writingAudio_ && manager->EffectSounds().size() > TracingWordsManager::Draw)
    writingAudio_->clip = manager->EffectSounds()[TracingWordsManager::Draw];
}

void TracingWordsArrow::SetStrokeManager(TracingWordsStrokeManager* strokes) {
  strokeManager_ = strokes;
  if (!strokes) Debug::LogError("Not Found TracingWordsStrokeManager in TracingWordsArrow.");
}

// Starts a new stroke at its first point. strokeLength_ is the index of the last point, not the
// count: 5 points give 4, and an empty list gives -1.
void TracingWordsArrow::SetStroke(std::vector<Transform*> points) {
  strokePoints_.clear();
  for (auto* p : points) strokePoints_.emplace_back(p);
  step_ = 0;
  strokeLength_ = static_cast<int>(strokePoints_.size()) - 1;
}

Vector3 TracingWordsArrow::PointWorld(int index) const {
  if (index < 0 || index >= static_cast<int>(strokePoints_.size()) || !strokePoints_[static_cast<size_t>(index)])
    return {};
  return WorldOf(strokePoints_[static_cast<size_t>(index)].Get());
}

void TracingWordsArrow::ActiveBagImage(bool on) {
  if (bag) bag->SetEnabled(on);
}

// Decides whether the handle can be hit by the pointer; RunAlong turns it off while the handle
// moves by itself.
void TracingWordsArrow::SetArrowCollider(bool on) {
  if (arrowCollider) arrowCollider->raycastTarget = on;
}

void TracingWordsArrow::MoveTo(Vector3 world) { SetWorld(transform(), world); }

void TracingWordsArrow::ToStrokeStart() {
  if (!strokePoints_.empty()) MoveTo(PointWorld(0));
}

// Puts the handle back at the end of the ink, or at the stroke's start if there is none. The view
// calls this after moving so the handle follows the letters.
void TracingWordsArrow::UpdateArrowPosition() {
  if (writingManager && writingManager->PointLast())
    MoveTo(WorldOf(writingManager->PointLast()->transform()));
  else
    ToStrokeStart();
}

void TracingWordsArrow::SetClick(bool on) {
  isClick_ = on;
  if (!writingAudio_) return;
  // OnDrag calls this for each move, so a playing clip is left alone and one that has run out is
  // started again.
  if (on && !writingAudio_->isPlaying() && writingAudio_->clip) writingAudio_->Play();
  if (!on && writingAudio_->isPlaying()) writingAudio_->Stop();
}

void TracingWordsArrow::OnPointerDown(Engine::PointerEventData& e) {
  if (!isReady_ || strokePoints_.empty()) return;
  ExerciseTutorial::OnTouch();
  const auto p = ScreenToWorld(e.position);
  auto* last = writingManager ? writingManager->PointLast() : nullptr;
  const float toLast = last ? Vector3::Distance(p, WorldOf(last->transform())) : 0;
  // Without ink toLast is 0, which would look like a perfect hit, so Press is also told whether
  // ink exists.
  switch (Press(last != nullptr, step_, toLast, Vector3::Distance(p, PointWorld(step_)))) {
    case PressAct::Ignore:
      return;
    case PressAct::Reset:
      Debug::Log("mouse pointer not close to bag.");
      SetClick(false);
      ToStrokeStart();
      if (scrollManager) scrollManager->SetIsScroll(true);
      return;
    case PressAct::Take:
      break;
  }
  Debug::Log("OnPointerDown");
  // Has to come before Touch, which does nothing unless the handle is held.
  SetClick(true);
  Touch(p);
  if (scrollManager) scrollManager->SetIsScroll(false);
}

void TracingWordsArrow::OnDrag(Engine::PointerEventData& e) {
  // Touch lets go of the handle after a miss or a finished stroke, so the rest of that drag is
  // ignored until a new press.
  if (!isClick_) return;
  ExerciseTutorial::OnTouch();
  SetClick(true);
  Touch(ScreenToWorld(e.position));
}

// Letting go keeps the ink and the current step, so a later press can carry on from there.
void TracingWordsArrow::OnPointerUp(Engine::PointerEventData&) {
  if (!isClick_) return;
  ExerciseTutorial::OnTouch();
  SetClick(false);
  if (scrollManager) scrollManager->SetIsScroll(true);
}

void TracingWordsArrow::Touch(Vector3 at) {
  if (!isClick_ || strokePoints_.empty()) return;
  MoveTo(at);
  const float d = Vector3::Distance(at, PointWorld(step_));
  const auto answer = Handle(step_, strokeLength_, d);
  // Ink is laid before the outcome is handled, so a miss can also roll back the point just added.
  if (answer.ink && writingManager) {
    if (step_ == 0) Debug::Log("First Draw");
    writingManager->SetPoint(at);
  }
  auto local = [&](int i) { return strokePoints_[static_cast<size_t>(i)]->localPosition(); };
  switch (answer.act) {
    case HandleAct::Missed:
      Debug::Log(Engine::Format("# Toooo far current : {0}, distance : {1}", step_, d));
      // The first argument reports the outcome: 0 here for a miss, 1 below for a point that was
      // reached.
      if (manager) manager->TracingWordsDataCollection(0, local(step_));
      SetClick(false);
      if (scrollManager) scrollManager->SetIsScroll(true);
      // The rollback must come before UpdateArrowPosition, which reads the last remaining ink.
      // step_ is unchanged, so the learner aims at the same point again.
      if (writingManager) writingManager->DeleteToLastPoint();
      UpdateArrowPosition();
      break;
    case HandleAct::Finished:
      Debug::Log("Stroke drawing Done.");
      // Ends the ink exactly on the stroke's last point instead of at the touch, and does so
      // before the ink is saved.
      if (writingManager) writingManager->SetPoint(PointWorld(step_));
      if (manager) {
        manager->TracingWordsDataCollection(1, local(step_));
        manager->TimeReset();
      }
      if (writingManager) {
        writingManager->SavePoint();
        writingManager->SetLastPoint();
        writingManager->CleanPoint();
      }
      isReady_ = false;
      SetClick(false);
      // Runs last so that a new stroke set up by the callback is not undone by the resets above.
      if (nextStep) nextStep();
      break;
    case HandleAct::Reached:
      // Touching the start point only begins the stroke and is not reported as a result.
      if (step_ > 0) {
        if (manager) {
          manager->TracingWordsDataCollection(1, local(step_));
          manager->TimeReset();
        }
        if (writingManager) writingManager->SaveLastPoint();
      }
      ++step_;
      Debug::Log(Engine::Format("Step : {0}", step_));
      // Moves the rollback mark to the ink laid so far, so a later miss costs only the part after
      // this point.
      if (writingManager) writingManager->SaveLastPoint();
      break;
    case HandleAct::None:
      break;
  }
}

// Demonstrates letter 0 with all its strokes. The sound and its report go out before the path is
// checked, so they happen even if no path is found.
void TracingWordsArrow::StartTutorial() {
  if (!strokeManager_) return;
  if (manager && !manager->InstSounds().empty() && manager->InstSounds()[0])
    SoundManager::PlayOneShot(manager->InstSounds()[0], 1, 0);
  if (manager && !manager->InstDC().empty()) Activities::ActivityBase::ReportAudio(manager->InstDC()[0]);
  auto path = strokeManager_->GetTutorialStartPosition(0);
  if (!path) {
    Debug::LogError("Fail to GetTutorialStartPosition.");
    return;
  }
  StartRoutine(RunAlong(*path, true));
}

void TracingWordsArrow::StartAffordance() {
  if (strokePoints_.empty()) return;
  // Next is evaluated first, so the counter advances even when there is no manager to take the
  // report.
  if (affordanceCount_.Next() && manager && manager->InstDC().size() > 1)
    Activities::ActivityBase::ReportAudio(manager->InstDC()[1]);
  std::vector<Vector3> path;
  // Caps the hint at 15 segments. A stroke of 21 points shows points 0 to 15; one of 5 points
  // shows 0 to 4.
  const int segments = std::min(strokeLength_, 15);
  for (int i = 0; i <= segments; ++i) path.push_back(PointWorld(i));
  StartRoutine(RunAlong(std::move(path), false));
}

// Moves the handle along a path while dragging, touch on the handle and the exercise timer are
// held off. Each segment takes about 0.1 seconds whatever its length, and in a tutorial the handle
// also slides across the gaps between strokes.
Engine::Routine TracingWordsArrow::RunAlong(std::vector<Vector3> path, bool tutorial) {
  running_ = true;
  ExerciseTutorial::Pause();
  if (scrollManager) scrollManager->SetAbleDrag(false);
  SetArrowCollider(false);
  if (!path.empty()) MoveTo(path.front());
  for (size_t k = 0; k + 1 < path.size(); ++k) {
    float t = 0;
    while (true) {
      co_await Engine::NextFrame();
      t += Engine::Time::deltaTime();
      // The cap at 1 makes the handle land on the target even after a long frame, so the distance
      // test below ends the loop. At t = 0.05 it is halfway.
      MoveTo(path[k] + (path[k + 1] - path[k]) * std::min(1.0f, t / 0.1f));
      if (Vector3::Distance(WorldOf(transform()), path[k + 1]) < 0.01f) break;
    }
  }
  if (tutorial) {
    Debug::Log("Tutorial End.");
    // The tutorial gives control back before the pause, whereas the hint below keeps it until the
    // handle has returned to the ink.
    ExerciseTutorial::Resume();
    ExerciseTutorial::ResetTimer();
    SetArrowCollider(true);
    if (scrollManager) scrollManager->SetAbleDrag(true);
    co_await Engine::WaitForSeconds(0.5f);
    if (strokeManager_ && strokeManager_->GetStrokeMax(0) > 0) MoveTo(strokeManager_->GetStartPointPosition(0, 0));
  } else {
    co_await Engine::WaitForSeconds(0.5f);
    UpdateArrowPosition();
    ExerciseTutorial::Resume();
    ExerciseTutorial::ResetTimer();
    SetArrowCollider(true);
    if (scrollManager) scrollManager->SetAbleDrag(true);
  }
  running_ = false;
}

// ---- view

void TracingWordsScroll::Initialize(TracingWordsStrokeManager* strokes, Transform* container) {
  if (!manager) manager = TracingWordsManager::Instance();
  // The callback is added only once, however often Initialize runs; otherwise AfterReturn would
  // run several times per return.
  if (!returnAdded_) {
    Engine::Ref<TracingWordsScroll> self = this;
    ActionAfterScroll.push_back([self] {
      if (self) self->AfterReturn();
    });
    returnAdded_ = true;
  }
  currentCount_ = 0;
  movePositionList_.clear();
  (void)strokes;
  if (!container) return;
  for (int letter : ViewLetters(container->childCount())) {
    auto w = WorldOf(container->GetChild(letter));
    // The sign flips because the view must move left to show a letter on the right: a letter at x
    // = 2 gives -5. Positions are read once here, so they depend on where the container stands at
    // this call.
    movePositionList_.push_back({-2.5f * w.x, w.y, w.z});
  }
}

void TracingWordsScroll::OnPointerDown(Engine::PointerEventData& e) {
  // Before the first advance there is nothing to scroll back to, and a running return must not be
  // disturbed.
  if (!ableDrag_ || currentCount_ < 1 || isAutoScrolling_) return;
  SetIsScroll(false);
  hitPosition_ = ScreenToWorld(e.position);
}

void TracingWordsScroll::OnDrag(Engine::PointerEventData& e) {
  if (!ableDrag_ || currentCount_ < 1 || isAutoScrolling_) return;
  auto p = ScreenToWorld(e.position);
  auto q = hitPosition_;
  const auto here = WorldOf(transform());
  const float candidate = p.x - q.x + here.x;
  // Each event measures from the previous one, so the start is updated even when the move is
  // refused.
  hitPosition_ = p;
  // Only x is limited, between the first position and the current one. With positions 0 and -5 and
  // the view at -4, dragging by 1 gives -3 and is accepted; dragging by -2 gives -6 and is
  // refused.
  if (candidate > movePositionList_[0].x) {
    Debug::Log(Engine::Format("Left NOooooooo {0}, {1}", candidate, movePositionList_[0].x));
  } else if (candidate < movePositionList_[static_cast<size_t>(currentCount_)].x) {
    Debug::Log(Engine::Format("Right NOooooooo {0}, {1}", candidate,
                              movePositionList_[static_cast<size_t>(currentCount_)].x));
  } else {
    SetWorld(transform(), here + Vector3{p.x - q.x, p.y - q.y, 0});
  }
  if (arrow) arrow->UpdateArrowPosition();
}

void TracingWordsScroll::OnPointerUp(Engine::PointerEventData&) {
  if (!ableDrag_ || currentCount_ < 1 || isAutoScrolling_) return;
  SetIsScroll(true);
}

void TracingWordsScroll::StartAutoScroll(std::function<void()> callback, bool next) {
  StartRoutine(AutoScroll(std::move(callback), next));
}

Engine::Routine TracingWordsScroll::AutoScroll(std::function<void()> callback, bool next) {
  Debug::Log("# StartAutoScroll #");
  const int index = next ? currentCount_ + 1 : currentCount_;
  // With nowhere to go the callback still runs at once, so the caller's flow continues. For
  // example, 3 positions and a count of 2 ask for index 3.
  if (index < 0 || index >= static_cast<int>(movePositionList_.size())) {
    if (callback) callback();
    co_return;
  }
  const auto target = movePositionList_[static_cast<size_t>(index)];
  co_await Engine::WaitForSeconds(0.5f);
  float elapsed = 0;
  while (Vector3::Distance(WorldOf(transform()), target) > 0.01f) {
    co_await Engine::NextFrame();
    elapsed += Engine::Time::deltaTime();
    const float t = std::clamp(elapsed / 10, 0.0f, 1.0f);
    // Starts from the current position with a growing share, so the movement speeds up and then
    // settles well before 10 seconds. At 60 frames per second, 5 units shrink to 0.01 in about 1.4
    // seconds.
    SetWorld(transform(), Vector3::Lerp(WorldOf(transform()), target, t));
    if (arrow) arrow->UpdateArrowPosition();
  }
  SetWorld(transform(), target);
  if (arrow) arrow->UpdateArrowPosition();
  // Raised only on arrival but before the callback, so the callback sees the new count and the
  // drag limit does not widen early.
  if (next) ++currentCount_;
  if (callback) callback();
}

// Once scrolling is armed and ScrollTime has passed, brings a dragged view back to the current
// position.
void TracingWordsScroll::Update() {
  if (!isScroll_ || isAutoScrolling_ || currentCount_ < 1) return;
  scrollTimer_ += Engine::Time::deltaTime();
  if (scrollTimer_ <= ScrollTime) return;
  // Set before the routine starts, so the next frame does not start a second return and drags are
  // refused. AfterReturn, registered by Initialize, clears it.
  isAutoScrolling_ = true;
  ExerciseTutorial::Pause();
  Engine::Ref<TracingWordsScroll> self = this;
  StartAutoScroll(
      [self] {
        if (!self) return;
        for (auto& act : self->ActionAfterScroll)
          if (act) act();
      },
      false);
}

void TracingWordsScroll::AfterReturn() {
  // Disarms the timer, or Update would keep starting new returns; the next release arms it again.
  SetIsScroll(false);
  isAutoScrolling_ = false;
  if (arrow) arrow->UpdateArrowPosition();
  if (ExerciseTutorial::Tutorial()) {
    ExerciseTutorial::ResetTimer();
    ExerciseTutorial::Resume();
  }
}

}  // namespace TracingWords

/*
 * Runs a friend's turn as a chain of legs and callbacks. CreateNewCharacter puts a friend on stage
 * and starts leg 0, a release over the drop place starts leg 1, and the friend's "Sliding"
 * animation event starts legs 2 and 3, after which EndTurn begins the next turn or the ending.
 * WalkLeg stores the points and the follow-up step; StepLeg, called from Update, moves the object
 * and runs that step on arrival. The flags walking_, returning_, isClicked and onSlide_ decide
 * what may act in a frame. Four legs need five path points, filled in by Start.
 */
#include "activities/counting/ten_friends/NumbersFriendCharacterController.h"

#include <algorithm>

#include "activities/counting/counting_frame/Path.h"
#include "activities/counting/ten_friends/NumbersFriendTutorial.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/runtime/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::ExerciseTutorial;

namespace ZentriExerciseNumbersFriend {

namespace {
constexpr const char* kFolder = "Sounds_zentri_counting";
// A negative or too large index gives an empty string, which the callers treat as no sound. The
// static string keeps the returned reference valid after the call.
const std::string& At(const std::vector<std::string>& list, int i) {
  static const std::string none;
  return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)] : none;
}
bool Contains(const std::string& name, const char* part) { return name.find(part) != std::string::npos; }
}  // namespace

void NumbersFriendCharacterController::Start() {
  movingPoint.clear();
  if (pointParent)
    for (int i = 0; i < pointParent->childCount(); ++i) movingPoint.emplace_back(pointParent->GetChild(i));
  if (auto* found = transform()->Find("ShadowPlane")) shadow = found->gameObject();
  if (shadow) shadow->SetActive(false);
  // Without a host the order still holds ten friends, the same fallback CreateAllEndingCharacter
  // uses.
  int gameCount = host ? host.Get()->GameCount() : 10;
  ranChracterNumbers.clear();
  for (int i = 0; i < gameCount; ++i) ranChracterNumbers.push_back(i);
  // Each position swaps with any position: every friend comes once, not every order as often.
  for (int i = 0; i < gameCount; ++i)
    std::swap(ranChracterNumbers[static_cast<size_t>(i)],
              ranChracterNumbers[static_cast<size_t>(Engine::Random::Range(0, gameCount))]);
}

// Looked up on each call, so no animator pointer is kept after its friend has been destroyed.
Engine::Animator* NumbersFriendCharacterController::FriendAnimator() const {
  return currentCharacter ? currentCharacter->GetComponentInChildren<Engine::Animator>(true) : nullptr;
}

// Ties the clip events of the model to the turn: after the leg to the top of the slide, "Sliding"
// is what carries the turn on. Other event names are ignored, and the held reference is checked
// because the event may arrive after the controller is gone.
void NumbersFriendCharacterController::ListenToFriend(Engine::Animator* animator) {
  if (!animator) return;
  Engine::Ref<NumbersFriendCharacterController> self = this;
  animator->eventReceiver = [self](const Engine::AnimationEvent& e) {
    if (!self) return;
    if (e.functionName == "StartSlide") self->StartSlide();
    if (e.functionName == "Sliding") self->Sliding();
  };
}

// Starts a turn. State left by the previous friend is cleared first, then the friend is picked,
// dressed and sent along leg 0. The tutorial part of the arrival step runs until the first correct
// drop.
void NumbersFriendCharacterController::CreateNewCharacter() {
  auto* m = host.Get();
  if (!m) return;
  if (currentCharacter) Engine::Destroy(currentCharacter.Get());
  currentCharacter = nullptr;
  dragedItem = nullptr;
  pointsToGo.clear();
  currentPointIndex = 0;
  // Legs are counted from 0 within a turn, so the next WalkLeg must start from the first path
  // point again.
  currentPositionIndex = 0;
  moveSpeed = 7;
  elapsedTime = 0;
  // Clearing onSlide_ lets Update accept presses again after the last friend's slide.
  walking_ = returning_ = onSlide_ = false;

  // The count is read before AddCurrentCount below, so it serves as a zero-based place in the
  // shuffled order. With count 2 and an order starting 4, 0, 7, friend 7 comes on. A count outside
  // the order starts no turn.
  int count = m->CurrentCount();
  if (count < 0 || static_cast<size_t>(count) >= ranChracterNumbers.size()) return;
  ranChracterIndex = ranChracterNumbers[static_cast<size_t>(count)];
  auto i = static_cast<size_t>(ranChracterIndex);
  if (i >= characters.size() || !characters[i]) return;
  currentCharacter = Engine::Instantiate(characters[i].Get(), transform());
  currentCharacter->SetActive(true);
  // The remainder keeps the index inside the ten paths even if more friends are set up: friend 12
  // would log path 2.
  Debug::Log(characterPaths[i % characterPaths.size()]);
  if (auto* animator = FriendAnimator()) {
    // Controllers match characters by index, so the two lists must keep the same order.
    if (i < aniControllers.size()) animator->set_runtimeAnimatorController(aniControllers[i]);
    ListenToFriend(animator);
  }
  SetAniamtion(AniState::Idle);
  m->AddCurrentCount();
  AdjustLook(currentCharacter.Get(), shadow.Get());

  Engine::Ref<NumbersFriendCharacterController> self = this;
  WalkLeg(false, SoundType::GoStart, 0.5f, [self] {
    if (!self) return;
    // This is the waiting place that a missed drop returns to, so it is taken once the leg has
    // ended and before ClickTutorial opens touch.
    self->beforeDragPosition = self->transform()->position();
    if (self->shadow) self->shadow->SetActive(true);
    self->Bounce(0);
    // isAnswered is not cleared between turns: after the first correct drop, later friends arrive
    // without the guidance.
    if (self->isAnswered) return;
    self->ClickTutorial();
    auto* m = self->host.Get();
    if (!m || !m->GameInfo()) return;
    ExerciseTutorial::CreateExerciseTutorial(
        m->GameRoot(),
        [self] {
          if (self) self->ClickTutorial();
        },
        [self] {
          if (self) self->OnAffordance();
        },
        kFolder, At(m->GameInfo()->GuidanceAudio, 0), 0);
  });
}

// Uses bounce_1, while an arrival uses bounce_0, and takes the tutorial out of its Click state
// first.
void NumbersFriendCharacterController::OnAffordance() {
  if (auto* m = host.Get(); m && m->Tutorial())
    m->Tutorial()->SetTutoState(NumbersFriendTutorial::TutorialState::None);
  Bounce(1);
}

// Gives the guidance and opens touch. Touch opens even when there is no tutorial object, so the
// game can be played without one; a missing host or row leaves it as it was.
void NumbersFriendCharacterController::ClickTutorial() {
  auto* m = host.Get();
  if (!m || !m->GameInfo()) return;
  auto* tutorial = m->Tutorial();
  if (tutorial) tutorial->SetTutoState(NumbersFriendTutorial::TutorialState::Click);
  const std::string& guidance = At(m->GameInfo()->GuidanceAudio, 0);
  if (!guidance.empty()) EngineExtension::PlayOneShotSound(guidance, kFolder, 0);
  CommonDataCollectionManager::AudioPlayed(At(m->GameInfo()->GuidanceSentence, 0));
  m->SetCanTouch(true);
  // After TutorialOff the object is inactive and the click hint is not started again.
  if (tutorial && tutorial->gameObject()->activeInHierarchy()) StartRoutine(tutorial->ShowClickTutorial());
}

// Drives the animator on the controller's own object, not the friend's, so the bounce is
// independent of the friend's own animation.
void NumbersFriendCharacterController::Bounce(int which) {
  auto* animator = GetComponent<Engine::Animator>();
  if (!animator) return;
  animator->SetEnabled(true);
  animator->SetTrigger("bounce_" + std::to_string(which));
}

void NumbersFriendCharacterController::AdjustLook(Engine::GameObject* model,
                                                  Engine::GameObject* shadowPlane) const {
  if (!model) return;
  const std::string& name = model->name();
  Engine::Transform* plane = shadowPlane ? shadowPlane->transform() : nullptr;
  // The stage shadow is reused from friend to friend, so its offset is cleared first. Otherwise
  // the 0.275 set for "kesh" would stay under the next friend. Model scales need no reset, as each
  // model is a new copy.
  if (plane) plane->SetLocalPosition({});
  if (Contains(name, "fennix")) {
    model->transform()->SetLocalScale(Engine::Vector3::one() * 2);
    if (plane) plane->SetLocalScale({0.05f, 0, 0.05f});
  } else if (plane) {
    plane->SetLocalScale({0.1f, 0, 0.1f});
  }
  if (Contains(name, "kesh")) {
    model->transform()->SetLocalScale(Engine::Vector3::one() * 1.3f);
    if (plane) plane->SetLocalPosition({0.006f, 0, 0.275f});
  } else if (Contains(name, "orbel")) {
    if (plane) plane->SetLocalPosition({0.042f, 0, 0.182f});
  } else if (Contains(name, "pennow")) {
    if (plane) plane->SetLocalPosition({-0.039f, 0, 0.177f});
  } else if (Contains(name, "tamsin")) {
    if (auto* hair = EngineExtension::FindTrasnform(model->transform(), "ponytail_hair"))
      hair->gameObject()->SetActive(false);
  }
}

// The slide is told by the integer "slide": 1 on the way in, together with a trigger, then 2 alone
// for the end. Without a friend or an animator the call does nothing.
void NumbersFriendCharacterController::SetAniamtion(AniState state) {
  auto* animator = FriendAnimator();
  if (!animator) return;
  switch (state) {
    case AniState::Idle:
      animator->SetTrigger("idle");
      break;
    case AniState::Joyful:
      animator->SetTrigger("success");
      break;
    case AniState::Slide_start:
      animator->SetTrigger("slidestart");
      animator->SetInteger("slide", 1);
      break;
    case AniState::Slide_end:
      animator->SetInteger("slide", 2);
      break;
    case AniState::Ending:
      animator->SetTrigger("ending");
      break;
  }
}

// Waits, then looks up the sound, so the count and friend index are those at the moment of
// playing. The host is fetched after the wait because it may have gone in the meantime. None ends
// at once, without waiting.
Engine::Routine NumbersFriendCharacterController::PlaySoundAtThisTime(SoundType type, float waitTime) {
  if (type == SoundType::None) co_return;
  co_await Engine::WaitForSeconds(waitTime);
  auto* m = host.Get();
  if (!m || !m->GameInfo()) co_return;
  const auto& row = *m->GameInfo();
  std::string sound, report;
  switch (type) {
    case SoundType::FirstTouch:
      sound = row.ObjectAudio.value_or("");
      report = sound;
      break;
    case SoundType::GoStart:
      sound = row.StartsoundAudio.value_or("");
      break;
    case SoundType::OnSlide:
      // Effects follow the friend, while CompleteAudio below follows the count. With friend 7 on
      // stage and a count of 3, OnSlide takes effect entry 7 and GoEnd takes entry 2 and reports
      // "3".
      sound = At(row.EffectsAudio, ranChracterIndex);
      break;
    case SoundType::Sliding:
      sound = At(row.CorrectAnswerAudio, 0);
      break;
    case SoundType::GoEnd:
      sound = At(row.CompleteAudio, m->CurrentCount() - 1);
      report = std::to_string(m->CurrentCount());
      break;
    case SoundType::None:
      break;
  }
  // With no sound nothing is reported either, even for GoEnd, whose report is already filled in.
  if (sound.empty()) co_return;
  EngineExtension::PlayOneShotSound(sound, kFolder, 0);
  if (!report.empty()) CommonDataCollectionManager::AudioPlayed(report);
}

// Prepares the leg from path point k to k + 1 and returns at once; Update does the walking. If a
// point is missing the list stays empty, and StepLeg then ends the leg on its next call, so onEnd
// still runs and the turn goes on.
void NumbersFriendCharacterController::WalkLeg(bool turning, SoundType sound, float wait, Step onEnd) {
  auto k = static_cast<size_t>(currentPositionIndex);
  onLegEnd_ = std::move(onEnd);
  pointsToGo.clear();
  if (k + 1 < movingPoint.size() && movingPoint[k] && movingPoint[k + 1]) {
    Engine::Vector3 to = movingPoint[k + 1]->position();
    auto* placer = movingPoint[k]->GetComponent<VeskCurveEditor::Example::PathPlacer>();
    if (placer && !placer->Points().empty()) {
      pointsToGo = placer->Points();
      pointsToGo.push_back(to);
      // A curved leg begins on the path's first point, wherever the object stood before, for
      // example where the child let it go.
      transform()->SetPosition(pointsToGo.front());
    } else {
      // A straight leg starts from the current position and at speed 3; StepLeg puts the speed
      // back to 7 when the leg ends.
      pointsToGo = {transform()->position(), to};
      moveSpeed = 3;
    }
    legRotation_ = movingPoint[k + 1]->rotation();
  }
  // Moves on even when no points were found, so the following leg still uses its own pair of
  // points.
  currentPositionIndex = static_cast<int>(k) + 1;
  turning_ = turning;
  walking_ = true;
  // The sound runs in its own routine, so its wait does not hold up the walk.
  StartRoutine(PlaySoundAtThisTime(sound, wait));
}

// elapsedTime is the share of the current segment already covered, not seconds. At speed 7 a
// segment takes about 1/7 second whatever its length, and the next runs at 8.2, so closely spaced
// points make the friend move slower.
void NumbersFriendCharacterController::StepLeg() {
  if (elapsedTime >= 1) {
    ++currentPointIndex;
    elapsedTime = 0;
    moveSpeed += 1.2f;
  }
  // Two points make one segment: once the index reaches 1, 1 + 1 >= 2 ends the leg. An empty list
  // ends here too.
  if (currentPointIndex + 1 >= static_cast<int>(pointsToGo.size())) {
    currentPointIndex = 0;
    moveSpeed = 7;
    elapsedTime = 0;
    pointsToGo.clear();
    walking_ = false;
    // The step may call WalkLeg, which refills the points, walking_ and onLegEnd_. So the old leg
    // is cleared and its step moved out before the call; clearing afterwards would wipe out the
    // new leg.
    if (auto end = std::move(onLegEnd_)) end();
    return;
  }
  elapsedTime += Engine::Time::deltaTime() * moveSpeed;
  auto i = static_cast<size_t>(currentPointIndex);
  float t = std::clamp(elapsedTime, 0.0f, 1.0f);
  transform()->SetPosition(Engine::Vector3::Lerp(pointsToGo[i], pointsToGo[i + 1], t));
  // The blend starts from the present rotation in each frame and reaches the target when t gets to
  // 1, which is at the end of the first segment.
  if (turning_) transform()->SetRotation(Engine::Quaternion::Lerp(transform()->rotation(), legRotation_, t));
}

void NumbersFriendCharacterController::StartSlide() { SetAniamtion(AniState::Slide_start); }

// Walks leg 2 down the slide and then leg 3, chained through the end step. A count already past
// the game's length skips both and goes to EndTurn.
void NumbersFriendCharacterController::Sliding() {
  auto* m = host.Get();
  if (!m) return;
  if (m->CurrentCount() > m->GameCount()) return EndTurn();
  Engine::Ref<NumbersFriendCharacterController> self = this;
  WalkLeg(true, SoundType::Sliding, 0, [self] {
    if (!self) return;
    self->SetAniamtion(AniState::Slide_end);
    auto* m = self->host.Get();
    // The tenth friend walks leg 3 in silence, because the manager's Ending plays the GoEnd sound
    // after the cover has faded.
    bool tenth = m && m->CurrentCount() == 10;
    self->WalkLeg(true, tenth ? SoundType::None : SoundType::GoEnd, 0, [self] {
      if (self) self->EndTurn();
    });
  });
}

// The count went up when the friend came on stage, so a count equal to GameCount() means the last
// friend has finished.
void NumbersFriendCharacterController::EndTurn() {
  auto* m = host.Get();
  if (!m) return;
  if (m->CurrentCount() < m->GameCount())
    CreateNewCharacter();
  else
    m->StartEnding();
}

// Builds the line-up in list order, not in the shuffled order: friend i stands on the child
// "point_i" of EndingPoint. A missing point or model leaves a gap and the others still appear.
void NumbersFriendCharacterController::CreateAllEndingCharacter() {
  auto* m = host.Get();
  int gameCount = m ? m->GameCount() : 10;
  if (auto* slide = Engine::GameObject::Find("Slide")) slide->SetActive(false);
  auto* ending = Engine::GameObject::Find("EndingPoint");
  for (int i = 0; i < gameCount; ++i) {
    auto at = static_cast<size_t>(i);
    Engine::Transform* point = ending ? ending->transform()->Find("point_" + std::to_string(i)) : nullptr;
    if (!point || at >= characters.size() || !characters[at]) continue;
    auto* friendCopy = Engine::Instantiate(characters[at].Get(), point);
    friendCopy->SetActive(true);
    Engine::GameObject* shadowCopy = nullptr;
    if (shadow) {
      // Each friend gets its own copy of the shadow, so AdjustLook can place and size it without
      // touching the others. For "vessa" the copy is hidden.
      shadowCopy = Engine::Instantiate(shadow.Get(), point);
      shadowCopy->SetActive(!Contains(friendCopy->name(), "vessa"));
    }
    if (auto* animator = friendCopy->GetComponentInChildren<Engine::Animator>(true)) {
      if (at < aniControllers.size()) animator->set_runtimeAnimatorController(aniControllers[at]);
      animator->SetTrigger("ending");
    }
    AdjustLook(friendCopy, shadowCopy);
  }
}

// Checks all hits along the ray, so a collider in front of the friend does not block the press. A
// hit counts on the controller's object or on anything below it, such as the model.
bool NumbersFriendCharacterController::PressedOnFriend() const {
  auto* camera = chracterCamera ? chracterCamera.Get() : Engine::Camera::main();
  if (!camera) return false;
  for (const auto& hit :
       Engine::Physics::RaycastAll(camera->ScreenPointToRay(Engine::Input::mousePosition())))
    if (hit.collider &&
        (hit.collider->transform() == transform() || hit.collider->transform()->IsChildOf(transform())))
      return true;
  return false;
}

void NumbersFriendCharacterController::Update() {
  // A press must begin on the friend, but after that the drag is followed even if the pointer
  // leaves it.
  if (Engine::Input::GetMouseButtonDown(0) && !onSlide_ && currentCharacter && PressedOnFriend()) {
    pointerDown_ = true;
    OnPointerDown();
  }
  if (pointerDown_ && Engine::Input::GetMouseButton(0)) OnDrag();
  if (pointerDown_ && Engine::Input::GetMouseButtonUp(0)) {
    pointerDown_ = false;
    OnPointerUp();
  }
  // Comes after the pointer handling, so while a leg is running its position replaces one set by a
  // drag in the same frame.
  if (walking_) StepLeg();
  if (returning_) {
    // Grabbing the friend again cancels the return, which would otherwise pull against the drag.
    if (isClicked) {
      returning_ = false;
    } else if (Engine::Vector3::Distance(transform()->position(), beforeDragPosition) > 0.1f) {
      // Covers a share of the remaining way: at 0.02 seconds a frame that is 6 percent, so the
      // friend slows down as it nears its place. The limit of 1 stops a long frame from
      // overshooting.
      float t = std::min(1.0f, Engine::Time::deltaTime() * 3);
      transform()->SetPosition(Engine::Vector3::Lerp(transform()->position(), beforeDragPosition, t));
    } else {
      returning_ = false;
      if (shadow) shadow->SetActive(true);
    }
  }
}

void NumbersFriendCharacterController::OnPointerDown() {
  auto* m = host.Get();
  if (!m || !m->CanTouch()) return;
  ExerciseTutorial::ResetTimer();
  auto* tutorial = m->Tutorial();
  // While the click hint is showing, the press answers the hint and does not grab the friend:
  // touch is closed and the drag hint follows.
  if (m->UseTuto() && tutorial && tutorial->TutoState() == NumbersFriendTutorial::TutorialState::Click) {
    ExerciseTutorial::OnTouch();
    m->SetCanTouch(false);
    StartRoutine(tutorial->ShowDragTutorial());
    return;
  }
  // Not reset between turns, so this sound belongs to the first grab of the game.
  if (!isFirstTouched) {
    isFirstTouched = true;
    StartRoutine(PlaySoundAtThisTime(SoundType::FirstTouch, 0));
  }
  auto* camera = chracterCamera ? chracterCamera.Get() : Engine::Camera::main();
  if (!camera) return;
  Engine::Vector3 pointer = Engine::Input::mousePosition();
  Engine::RaycastHit hit;
  // Serves as a sign that something was grabbed; the drag moves the controller's object, not this
  // one. When it is null, neither OnDrag nor a drop takes effect.
  dragedItem = Engine::Physics::Raycast(camera->ScreenPointToRay(pointer), hit) && hit.collider
                   ? hit.collider->transform()
                   : nullptr;
  // The camera depth is kept for the whole drag, and the offset stops the friend from jumping to
  // the pointer. With the friend at x 2 and the pointer at 1.5 the offset is 0.5, so a pointer at
  // 3 puts the friend at 3.5.
  zCoord = camera->WorldToScreenPoint(transform()->position()).z;
  offset = transform()->position() - camera->ScreenToWorldPoint({pointer.x, pointer.y, zCoord});
  if (shadow) shadow->SetActive(false);
  m->CountDataCollection(true, false);
  isClicked = true;
}

void NumbersFriendCharacterController::OnDrag() {
  auto* m = host.Get();
  if (!m || !m->CanTouch() || m->UseTuto() || !dragedItem) return;
  auto* camera = chracterCamera ? chracterCamera.Get() : Engine::Camera::main();
  if (!camera) return;
  Engine::Vector3 pointer = Engine::Input::mousePosition();
  transform()->SetPosition(camera->ScreenToWorldPoint({pointer.x, pointer.y, zCoord}) + offset);
}

void NumbersFriendCharacterController::OnPointerUp() {
  auto* m = host.Get();
  if (!m || !m->CanTouch() || m->UseTuto()) return;
  // Must be cleared before the return starts, since Update drops a return while isClicked is set.
  isClicked = false;
  bool onDropPlace = false;
  if (auto* camera = Engine::Camera::main())
    for (const auto& hit :
         Engine::Physics::RaycastAll(camera->ScreenPointToRay(Engine::Input::mousePosition())))
      if (hit.collider && hit.collider->gameObject()->name() == "DropPlace") onDropPlace = true;
  if (onDropPlace && dragedItem) {
    isAnswered = true;
    // Keeps Update from accepting a new press until CreateNewCharacter brings the next friend.
    onSlide_ = true;
    returning_ = false;
    ExerciseTutorial::StopTutorial();
    m->SetUseTuto(false);
    m->CountDataCollection(false, true);
    m->TutorialOff();
    Engine::Ref<NumbersFriendCharacterController> self = this;
    // Leg 1 leads to the top of the slide. Its end step starts the joyful animation, and the turn
    // then waits for the friend's animation events.
    WalkLeg(true, SoundType::None, 0, [self] {
      if (!self) return;
      self->StartRoutine(self->PlaySoundAtThisTime(SoundType::OnSlide, 0.3f));
      self->SetAniamtion(AniState::Joyful);
    });
    return;
  }
  returning_ = true;
  m->CountDataCollection(false, false);
}

}  // namespace ZentriExerciseNumbersFriend

/*
 * Moves the bus along a list of route points and turns its wheels by the distance covered. The
 * points are taken from the scene's PathPlacer in Awake, while the wheels and the inside marker
 * are looked up once the character is initialised. ComeIntoTheScene tweens to the first point, and
 * StartDrive then walks the segments from there. Both call RotateWheels each frame, which measures
 * from prevPos.
 */
#include "activities/counting/dino_bus/Bus.h"

#include <algorithm>

#include "activities/common/drag3d/CharacterTouchable.h"
#include "activities/counting/counting_frame/Path.h"
#include "engine/extensions/EngineExtension.h"
#include "platform/anim/Tween.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

namespace ZentriExerciseNumbersDino {

void Bus::Awake() {
  characterTouchable = GetComponent<ZentriExerciseNumbers::CharacterTouchable>();
  if (characterTouchable) {
    Engine::Ref<Bus> self = this;
    initializeToken_ = characterTouchable->OnInitialize.size();
    characterTouchable->OnInitialize.push_back([self] {
      if (self) self->OnInitliaze();
    });
  }
  if (auto* placer = Engine::FindObjectOfType<VeskCurveEditor::Example::PathPlacer>())
    pointsToGo = placer->Points();
}

void Bus::OnDestroy() {
  // The slot is emptied, not erased, so the indexes held by other listeners stay right.
  if (characterTouchable && initializeToken_ < characterTouchable->OnInitialize.size())
    characterTouchable->OnInitialize[initializeToken_] = nullptr;
}

void Bus::OnInitliaze() {
  wheels.clear();
  for (auto* t : EngineExtension::FindContainsAll(transform(), "wheel")) wheels.emplace_back(t);
  prevPos = transform()->position();
  inside_ = transform()->Find("InsidePos");
  initialized_ = true;
}

Engine::Transform* Bus::Inside() {
  // Lets a caller ask before the character has been initialised; the result is still null if there
  // is no "InsidePos" child.
  if (!inside_) OnInitliaze();
  return inside_.Get();
}

Engine::Routine Bus::ComeIntoTheScene(float time) {
  if (!pointsToGo.empty())
    Engine::TweenMove(transform(), pointsToGo.front(), time).SetEase(Engine::Ease::OutExpo);
  co_await TurnWheelsFor(time);
}

Engine::Routine Bus::TurnWheelsFor(float time) {
  for (float elapsed = 0; elapsed < time; elapsed += Engine::Time::deltaTime()) {
    RotateWheels();
    co_await Engine::NextFrame();
  }
}

void Bus::StartDrive(std::function<void()> onComplete) { StartRoutine(Drive(std::move(onComplete))); }

// elapsedTime is the share of the current segment, not seconds: at driveSpeed 4 a segment takes
// 0.25 seconds. With three points, segments 0 and 1 are driven and index 2 ends the loop; with
// fewer than two points onComplete is called at once.
Engine::Routine Bus::Drive(std::function<void()> onComplete) {
  driving_ = true;
  for (;;) {
    if (elapsedTime >= 1) {
      ++currentPointIndex;
      elapsedTime = 0;
    }
    if (currentPointIndex + 1 >= static_cast<int>(pointsToGo.size())) break;
    Engine::Vector3 a = pointsToGo[static_cast<size_t>(currentPointIndex)];
    Engine::Vector3 b = pointsToGo[static_cast<size_t>(currentPointIndex) + 1];
    elapsedTime += Engine::Time::deltaTime() * driveSpeed;
    transform()->SetPosition(a + (b - a) * std::clamp(elapsedTime, 0.0f, 1.0f));
    // Two equal points give no direction to look along, so the old rotation is kept.
    if ((b - a).sqrMagnitude() > 0) transform()->SetRotation(Engine::Quaternion::LookRotation(b - a));
    RotateWheels();
    co_await Engine::NextFrame();
  }
  driving_ = false;
  if (onComplete) onComplete();
}

void Bus::RotateWheels() {
  if (wheels.empty()) return;
  Engine::Vector3 d = transform()->position() - prevPos;
  for (auto& wheel : wheels)
    if (wheel) wheel->Rotate(Engine::Vector3::right() * (d.sqrMagnitude() * wheelSpeed));
  prevPos = transform()->position();
}

}  // namespace ZentriExerciseNumbersDino

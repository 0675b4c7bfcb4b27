/*
 * Moves the catcher and turns collisions of the falling objects into game states. A falling object
 * reports its contacts through the callback set in SetLetter, and only while isTrigger is on;
 * ShowLetter arms it and Hide disarms it. The catcher follows a drag or the device's tilt while
 * isPlaying is set, and both ways keep it between the two side points. A catch comes back through
 * its ShowParticle, which freezes it, plays the effect, logs the catch and later calls the
 * manager's completion.
 */
#include "activities/talk_keyword/letter_catch/LetterCatchObjects.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "activities/talk_keyword/letter_catch/LetterCatchManager.h"
#include "engine/debug/Debug.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "platform/anim/SkinnedMeshRenderer.h"
#include "platform/anim/Tween.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Format.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Runtime.h"

using Lessons::ExerciseTutorial;

namespace LetterCatch {

namespace {
constexpr const char* kMainColor = "_MainColor";

// Velocity is cleared in both directions, so speed from an earlier fall is not carried into the
// next one. An object without a body is left alone.
void SetGravity(Engine::GameObject* object, bool on) {
  if (auto* body = object->GetComponent<Engine::Rigidbody>()) {
    body->useGravity = on;
    body->velocity = Engine::Vector3();
  }
}
}  // namespace

void Letter_Controller::SetLetter(Callback callback, std::string letter) {
  OnTrigger = std::move(callback);
  isLetter = std::move(letter);
}

// The colour is taken from the first material alone, and SetColor later paints it on all of them.
// With no materials, defaultColor keeps its previous value.
void Letter_Controller::TakeMaterials(const std::vector<Engine::Renderer*>& renderers) {
  met.clear();
  for (auto* renderer : renderers)
    for (auto& material : renderer->materials())
      if (material) met.push_back(material);
  if (!met.empty()) defaultColor = met.front()->GetColor(kMainColor);
}

void Letter_Controller::SetUp() {
  std::vector<Engine::Renderer*> plain;
  for (auto* renderer : gameObject()->GetComponentsInChildren<Engine::MeshRenderer>(true))
    plain.push_back(renderer);
  TakeMaterials(plain);
  SetGravity(gameObject(), false);
}

// Differs from the letters' version only in taking its materials from skinned meshes.
void Grumble_Controller::SetUp() {
  std::vector<Engine::Renderer*> skinned;
  for (auto* renderer : gameObject()->GetComponentsInChildren<Engine::SkinnedMeshRenderer>(true))
    skinned.push_back(renderer);
  TakeMaterials(skinned);
  SetGravity(gameObject(), false);
}

void Letter_Controller::SetColor(Engine::Color color) {
  for (auto& material : met) material->SetColor(kMainColor, color);
}

// Restores colour, motion and contact reports, so a faded or landed object can be dropped again.
void Letter_Controller::ShowLetter() {
  // A fade left running would go on lowering the alpha and in the end switch off the object just
  // shown.
  if (fade_) StopRoutine(fade_);
  SetColor(defaultColor);
  gameObject()->SetActive(true);
  if (auto* body = gameObject()->GetComponent<Engine::Rigidbody>()) {
    body->velocity = Engine::Vector3();
    body->useGravity = true;
  }
  isTrigger = true;
}

// Stops the fall and the reports at once, so an object that is still fading cannot be caught. An
// inactive object is left as it is.
void Letter_Controller::Hide() {
  if (!gameObject()->activeSelf()) return;
  SetGravity(gameObject(), false);
  isTrigger = false;
  if (fade_) StopRoutine(fade_);
  fade_ = StartRoutine(MaterialFade());
}

// The step grows by 0.2 each time, so the alpha goes 1, 0.8, 0.4, 0: three waits of 0.1 seconds.
// The object is then switched off.
Engine::Routine Letter_Controller::MaterialFade() {
  Engine::Color color = defaultColor;
  color.a = 1;
  float step = 0;
  while (color.a > 0) {
    co_await Engine::WaitForSeconds(0.1f);
    step += 0.2f;
    color.a = std::max(0.0f, color.a - step);
    SetColor(color);
  }
  gameObject()->SetActive(false);
}

// Contacts are told apart by the other object's name. Each landing zone reacts to one kind only:
// an answer passes "Dead_Wrong" without a report, and a wrong letter passes "Dead_Answer".
void Letter_Controller::OnTriggerEnter(Engine::Collider* other) {
  if (!OnTrigger || !isTrigger || !other) return;
  const std::string& name = other->gameObject()->name();
  // Calls a copy, so the function stays alive even if the handler leads to OnDestroy, which clears
  // OnTrigger.
  auto report = OnTrigger;
  if (name == "Dead_Answer" && isAnswer) {
    report(this, LETTER_STATE::Dead_Answer);
  } else if (name == "Dead_Wrong" && !isAnswer) {
    report(this, LETTER_STATE::Dead_Wrong);
  } else if (name == "Rusk") {
    if (isLetter == GrumbleName)
      report(this, LETTER_STATE::Grumble);
    else
      report(this, isAnswer ? LETTER_STATE::Answer : LETTER_STATE::Wrong);
  }
}

void Letter_Controller::OnDestroy() {
  // Every running tween, as a falling object goes.
  Engine::Tweens::KillAll();
  OnTrigger = nullptr;
}

// The catcher.

void Rusk_Controller::Awake() {
  // As a trigger the collider reports overlaps without pushing the letters away.
  if (auto* collider = gameObject()->GetComponent<Engine::Collider>()) collider->isTrigger = true;
  OriginPosition = transform()->position();
  // If the child is not found, the animator and shadow stay unset; SetBool, GetBool and
  // SetShadowSize all allow for that.
  if (auto* model = transform()->Find("rusk_LetterCatch")) {
    rusk_animator = model->gameObject()->GetComponent<Engine::Animator>();
    shadow = model->gameObject()->GetComponent<ShadowCreator>();
  }
  // The model's animation events call the catcher's handlers.
  if (rusk_animator) {
    Engine::Ref<Rusk_Controller> self = this;
    rusk_animator->eventReceiver = [self](const Engine::AnimationEvent& e) {
      if (!self) return;
      if (e.functionName == "Animation_Success")
        self->Animation_Success();
      else if (e.functionName == "Animation_Wrong")
        self->Animation_Wrong();
      else if (e.functionName == "Animation_Stun")
        self->Animation_Stun();
    };
  }
}

// The first point must be the left one, because std::clamp in OnDrag needs its lower bound first.
// The object then hides until GameReady switches it on.
void Rusk_Controller::Start() {
  if (point.size() >= 2 && point[0] && point[1]) {
    leftPosX = point[0]->position().x;
    rightPosX = point[1]->position().x;
  }
  gameObject()->SetActive(false);
  isPlaying = false;
}

void Rusk_Controller::GameStart() {
  isDragging = false;
  RuskRunStop();
}

void Rusk_Controller::SetLetterAudio(std::string path, std::string letter) {
  letterSoundPath = std::move(path);
  letterQuiz = std::move(letter);
}

void Rusk_Controller::SetBool(const char* name, bool value) {
  if (rusk_animator) rusk_animator->SetBool(name, value);
}

// Without an animator each flag reads as false.
bool Rusk_Controller::GetBool(const char* name) const {
  return rusk_animator && rusk_animator->GetBool(name);
}

void Rusk_Controller::SetShadowSize(float x) {
  if (shadow) shadow->SetShadowSize({x, 1, 1});
}

// The shadow is resized only when the run begins, not on each frame that calls this.
void Rusk_Controller::RunRight() {
  if (GetBool("left")) SetBool("left", false);
  if (!GetBool("right")) {
    SetBool("right", true);
    SetShadowSize(0.6f);
  }
}

void Rusk_Controller::RunLeft() {
  if (GetBool("right")) SetBool("right", false);
  if (!GetBool("left")) {
    SetBool("left", true);
    SetShadowSize(0.7f);
  }
}

void Rusk_Controller::RuskRunStop() {
  SetShadowSize(0.88f);
  OriginPosition = transform()->position();
  SetBool("left", false);
  SetBool("right", false);
}

void Rusk_Controller::Animation_Success() { SetBool("success", false); }
void Rusk_Controller::Animation_Wrong() { SetBool("wrong", false); }
void Rusk_Controller::Animation_Stun() { SetBool("stun", false); }

// Stops the earlier pulse routine before starting another, so two never run side by side.
void Rusk_Controller::AffordanceStart(bool start) {
  if (affordance_) StopRoutine(affordance_);
  affordance_ = {};
  if (start) affordance_ = StartRoutine(AffordanceAnimation());
}

// Each pulse grows for 0.22 seconds and shrinks for 0.22, which is the 0.44 awaited; two pulses
// take 0.88 seconds.
Engine::Routine Rusk_Controller::AffordanceAnimation() {
  for (int pulse = 0; pulse < 2; ++pulse) {
    Engine::TweenScale(transform(), 3.2f, 0.22f)
        .OnComplete([t = Engine::Ref<Engine::Transform>(transform())] {
          if (t) Engine::TweenScale(t.Get(), 3.0f, 0.22f);
        });
    co_await Engine::WaitForSeconds(0.44f);
  }
}

// The wait and the completion happen even without an effect, so a missing one cannot stall the
// round.
Engine::Routine Rusk_Controller::PlayParticle(Engine::Ref<Engine::ParticleSystem> effect, float seconds,
                                              Completion onComplete, Engine::Ref<Letter_Controller> letter) {
  if (effect) {
    if (!effect->gameObject()->activeSelf()) effect->gameObject()->SetActive(true);
    effect->Play();
  }
  co_await Engine::WaitForSeconds(seconds);
  if (onComplete) onComplete(letter.Get());
  if (effect) effect->gameObject()->SetActive(false);
}

void Rusk_Controller::ShowParticle(LETTER_STATE state, float seconds, Completion onComplete,
                                   Letter_Controller* letter) {
  // Read before OnEndDrag clears it, since the log needs to know whether the catch was made by
  // dragging.
  bool dragged = isDragging;
  // Has to come before isPlaying is cleared: OnEndDrag returns early when not playing, and the run
  // animation would go on.
  OnEndDrag();
  isDragging = false;
  isPlaying = false;
  Engine::Ref<Engine::ParticleSystem> effect;
  if (state == LETTER_STATE::Grumble) {
    SetBool("stun", true);
    effect = grumble_eff;
  } else if (state == LETTER_STATE::Wrong) {
    SetBool("wrong", true);
    effect = fail_eff;
  } else {
    SetBool("success", true);
    effect = success_eff;
  }
  // The flag's animation clears it with its event.
  Engine::MonoBehaviour* host = runner ? runner.Get() : this;
  // The effect is timed on runner when one is set, otherwise on the catcher itself.
  host->StartRoutine(PlayParticle(effect, seconds, std::move(onComplete), letter));

  auto* camera = Engine::Camera::main();
  // Without a main camera the logged position is 0, 0.
  Engine::Vector3 screen = camera ? camera->WorldToScreenPoint(transform()->position()) : Engine::Vector3();
  bool obstacle = state == LETTER_STATE::Grumble;
  bool correct = state == LETTER_STATE::Answer;
  // Logged at the moment of the catch, not after the effect.
  LetterCatchManager::LetterCatchDataCollection(static_cast<int>(screen.x), static_cast<int>(screen.y),
                                                obstacle || !letter ? "" : letter->IsLetter(), correct,
                                                dragged, obstacle, letterQuiz);
}

// True only if the first thing hit under the pointer is the catcher itself; an object in front of
// it blocks the grab.
bool Rusk_Controller::RayCast() const {
  auto* camera = Engine::Camera::main();
  if (!camera) return false;
  Engine::RaycastHit hit;
  if (!Engine::Physics::Raycast(camera->ScreenPointToRay(Engine::Input::mousePosition()), hit)) return false;
  return hit.collider && hit.collider->gameObject() == gameObject();
}

Engine::Vector3 Rusk_Controller::GetMouseAsWorldPoint() const {
  auto* camera = Engine::Camera::main();
  Engine::Vector3 pointer = Engine::Input::mousePosition();
  // ScreenToWorldPoint takes z as the distance from the camera, so zCoord keeps the result at the
  // catcher's depth.
  pointer.z = zCoord;
  return camera ? camera->ScreenToWorldPoint(pointer) : Engine::Vector3();
}

void Rusk_Controller::OnBeginDrag() {
  if (!isPlaying || !RayCast()) return;
  ExerciseTutorial::OnTouch();
  isDragging = true;
  auto* camera = Engine::Camera::main();
  // Set before offset, because GetMouseAsWorldPoint reads it.
  zCoord = camera ? camera->WorldToScreenPoint(transform()->position()).z : 0;
  OriginPosition = transform()->position();
  // Keeps the grabbed spot under the pointer. With the catcher at x 2.0 and the pointer at 1.6 the
  // offset is 0.4, so moving the pointer to 2.1 puts the catcher at 2.5 instead of making it jump.
  offset = transform()->position() - GetMouseAsWorldPoint();
  Debug::Log(Engine::Format("Set isDragging to true : {0}", isDragging ? "True" : "False"));
}

void Rusk_Controller::OnDrag() {
  if (!isPlaying || !isDragging) return;
  Engine::Vector3 at = transform()->position();
  float x = std::clamp(GetMouseAsWorldPoint().x + offset.x, leftPosX, rightPosX);
  Engine::Vector3 next{x, at.y, at.z};
  transform()->SetPosition(next);
  // OriginPosition holds the last position here, which gives the direction. Falling x goes with
  // RunRight and rising x with RunLeft, the same pairing as for tilt in Update; an equal x changes
  // nothing.
  if (next.x < OriginPosition.x)
    RunRight();
  else if (next.x > OriginPosition.x)
    RunLeft();
  OriginPosition = next;
}

void Rusk_Controller::OnEndDrag() {
  if (!isPlaying) return;
  OriginPosition = transform()->position();
  isDragging = false;
  RuskRunStop();
}

// Handles the pointer first; tilt steers only when no drag is going on.
void Rusk_Controller::Update() {
  // The pointer's press, drag and release on Rusk.
  if (Engine::Input::GetMouseButtonDown(0)) {
    pressed_ = true;
    OnBeginDrag();
  } else if (pressed_ && Engine::Input::GetMouseButton(0)) {
    OnDrag();
  }
  if (pressed_ && Engine::Input::GetMouseButtonUp(0)) {
    pressed_ = false;
    OnEndDrag();
  }
  if (!isPlaying) return;
  // The ray only while not yet dragging.
  if (!isDragging && Engine::Input::GetMouseButton(0) && RayCast()) isDragging = true;
  if (isDragging) return;
  float a = Engine::Input::acceleration().x;
  // Tilt under 0.2 counts as holding the device level and stops the run.
  if (std::fabs(a) < 0.2f) {
    RuskRunStop();
    return;
  }
  ExerciseTutorial::OnTouch();
  // At either edge the tilt no longer moves the catcher. Tilting the other way clears the flag
  // further down, so movement starts on the next frame.
  if (!leftMaxBool && !rightMaxBool) {
    // Caps the tilt at 1 and keeps its sign: -1.5 becomes -1, while 0.5 stays and gives half
    // speed.
    float step = std::min(std::fabs(a), 1.0f) * (a < 0 ? -1.0f : 1.0f);
    transform()->SetPosition(transform()->position() +
                             Engine::Vector3{step * Engine::Time::deltaTime() * speed, 0, 0});
  }
  Engine::Vector3 at = transform()->position();
  if (a < 0) {
    // The step may overshoot the edge, so the position is set back exactly onto it.
    if (at.x <= leftPosX) {
      leftMaxBool = true;
      transform()->SetPosition({leftPosX, at.y, at.z});
    } else {
      rightMaxBool = false;
    }
    if (!leftMaxBool) RunRight();
  } else {
    if (at.x >= rightPosX) {
      rightMaxBool = true;
      transform()->SetPosition({rightPosX, at.y, at.z});
    } else {
      leftMaxBool = false;
    }
    if (!rightMaxBool) RunLeft();
  }
  OriginPosition = transform()->position();
}

}  // namespace LetterCatch

/*
 * Plays the character's animations and moves it along its jump curve. SetAnimation swaps between
 * the main and the happy figure and fires the trigger. The clips answer with messages, which
 * SoundWritingKivoEvents passes up to the character: one starts the movement of a jump, the others
 * end the greeting and the wondering. The path, duration, sound and callbacks of a jump are
 * members, so one jump has to end before the next is set up.
 */
#include "activities/reading_writing/sound_writing/SoundWritingKivo.h"

#include <algorithm>

#include "activities/reading_writing/sound_writing/SoundWritingPlayback.h"
#include "engine/debug/Debug.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

namespace SoundWriting {

using Engine::Vector3;

namespace {

using Action = std::function<void()>;

// The curve runs from p1 at t = 0 to p2 at t = 1; p0 and p3 only shape the bend.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
  const float t2 = t * t, t3 = t2 * t;
  return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
         0.5f;
}

}  // namespace

void SoundWritingKivo::Awake() {
  if (kivo_main) mainAnimator = kivo_main->GetComponent<Engine::Animator>();
  if (kivo_happy) happyAnimator = kivo_happy->GetComponent<Engine::Animator>();
}

void SoundWritingKivoEvents::Awake() {
  // The character is looked up at each message, so the order in which the two components wake does
  // not matter.
  auto kivo = [this] { return GetComponentInParent<SoundWritingKivo>(true); };
  OnMessage("Jumping", [kivo] {
    if (auto* k = kivo()) k->Jumping();
  });
  OnMessage("KivoHiFinish", [kivo] {
    if (auto* k = kivo()) k->KivoHiFinish();
  });
  OnMessage("KivoWonderFinish", [kivo] {
    if (auto* k = kivo()) k->KivoWonderFinish();
  });
}

void SoundWritingKivo::SetAnimation(CharacterAni state) {
  aniState = state;
  const bool happy = state == CharacterAni::HAPPY;
  if (kivo_main) kivo_main->SetActive(!happy);
  if (kivo_happy) kivo_happy->SetActive(happy);
  auto* animator = happy ? happyAnimator.Get() : mainAnimator.Get();
  // The enumerator's name is the trigger's name, so renaming one means renaming the animator's
  // trigger too.
  if (animator) animator->SetTrigger(std::string(Engine::EnumName(state)));
}

// Nothing moves yet: everything is stored before the trigger, because the start clip's "Jumping"
// message begins the movement.
void SoundWritingKivo::KivoJump(std::vector<Vector3> points, float duration, std::string sound,
                                Action onStart, Action onComplete) {
  currJumpPath_ = std::move(points);
  jumpDuration_ = duration;
  kivoJumpSound_ = std::move(sound);
  OnJumpStart = std::move(onStart);
  OnJumpComplete = std::move(onComplete);
  SetAnimation(CharacterAni::JUMP_START);
}

void SoundWritingKivo::Jumping() {
  // Flips at each jump: false after the first, true after the second. KivoTurn mirrors the
  // character when it is false.
  true_left_false_right = !true_left_false_right;
  StartRoutine(Jump());
}

// Catmull-Rom through the points, the ends doubled, ten steps a segment.
Engine::Routine SoundWritingKivo::Jump() {
  if (shadow) shadow->SetActive(false);
  PlayOnce(kivoJumpSound_);
  if (OnJumpStart) OnJumpStart();
  const auto& p = currJumpPath_;
  std::vector<Vector3> curve;
  if (!p.empty()) curve.push_back(p.front());
  // Three points give 1 + 2 * 10 = 21 curve points. An empty or single-point path skips the
  // movement but still ends the jump and calls back.
  for (size_t i = 0; i + 1 < p.size(); ++i) {
    Vector3 p0 = i == 0 ? p[i] : p[i - 1];
    Vector3 p3 = i + 2 < p.size() ? p[i + 2] : p[i + 1];
    for (int s = 1; s <= 10; ++s)
      curve.push_back(CatmullRom(p0, p[i], p[i + 1], p3, static_cast<float>(s) / 10));
  }
  float elapsed = 0;
  int waypoint = 0;
  while (curve.size() > 1 && elapsed < jumpDuration_) {
    elapsed += Engine::Time::deltaTime();
    float t = std::min(1.0f, elapsed / std::max(0.01f, jumpDuration_));
    float at = t * static_cast<float>(curve.size() - 1);
    // At t = 1 with 21 points `at` is 20; the index is held at 19, so that curve[i + 1] exists and
    // the remainder of 1 lands on the last point.
    auto i = std::min(static_cast<size_t>(at), curve.size() - 2);
    transform()->SetPosition(curve[i] + (curve[i + 1] - curve[i]) * (at - static_cast<float>(i)));
    int reached = static_cast<int>(at) / 10;
    if (reached != waypoint) {
      waypoint = reached;
      Debug::Log("JumpWaypointChange : " + std::to_string(waypoint));
    }
    co_await Engine::NextFrame();
  }
  if (!curve.empty()) transform()->SetPosition(curve.back());
  SetAnimation(CharacterAni::JUMP_END);
  if (shadow) shadow->SetActive(true);
  if (OnJumpComplete) OnJumpComplete();
}

void SoundWritingKivo::KivoHappy(Action onComplete) {
  SetAnimation(CharacterAni::HAPPY);
  StartRoutine(HappyThen(std::move(onComplete)));
}

Engine::Routine SoundWritingKivo::HappyThen(Action onComplete) {
  // The end comes from this fixed wait and not from a clip message. The callback is a by-value
  // parameter, so the routine keeps it alive meanwhile.
  co_await Engine::WaitForSeconds(2.5f);
  if (onComplete) onComplete();
}

void SoundWritingKivo::KivoTurn() {
  transform()->SetLocalScale(true_left_false_right ? Vector3{1, 1, 1} : Vector3{-1, 1, 1});
}

void SoundWritingKivo::HI(Action onComplete) {
  OnHiComplete = std::move(onComplete);
  SetAnimation(CharacterAni::HI);
}

void SoundWritingKivo::Wonder(Action onComplete) {
  OnWonderComplete = std::move(onComplete);
  SetAnimation(CharacterAni::WONDER);
}

void SoundWritingKivo::KivoHiFinish() {
  // Taken out of the member before it runs, so the callback can call HI again and store a new one.
  if (auto done = std::move(OnHiComplete)) done();
}

void SoundWritingKivo::KivoWonderFinish() {
  if (auto done = std::move(OnWonderComplete)) done();
}

}  // namespace SoundWriting

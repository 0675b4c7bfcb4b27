/*
 * Moves a character along the bridge's route points, one leg per GoNextPosition call, with
 * matching animation and looped step sounds. currentPositionIndex is the shared state: it names
 * the point the current leg starts from and moves on when the leg ends, so the sound choice and
 * the idle animation in Update both depend on it. InitPositions must fill the route before a walk.
 * In a round, the first leg leads to the bridge, and CorrectAnswer adds the crossing and the walk
 * off.
 */
#include "activities/stem/log_bridge/AdditionCharacter.h"

#include <cmath>

#include "activities/stem/log_bridge/AdditionBridge.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/sound/SoundManager.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Runtime.h"

namespace Addition {

void AdditionCharacter::Awake() {
  if (!anim) anim = GetComponent<Engine::Animator>();
}

void AdditionCharacter::InitPositions(bool goNextPos) {
  positions.clear();
  if (auto* m = host.Get(); m && m->Bridge())
    for (auto* pos : m->Bridge()->GetPostionObjects()) positions.emplace_back(pos);
  if (!goNextPos) return;
  // The walk finishes frames later, so the callback checks that the character and its game still
  // exist before it allows clicks.
  Engine::Ref<AdditionCharacter> self = this;
  StartRoutine(GoNextPosition([self] {
    if (auto* m = self ? self->host.Get() : nullptr) m->canClick = true;
  }));
}

Engine::Routine AdditionCharacter::GoNextPosition(std::function<void()> onFinish) {
  int count = static_cast<int>(positions.size());
  // At the last point the route starts over. With four points and index 3, the character jumps to
  // point 0 and then walks to point 1, which is how a new round begins.
  if (currentPositionIndex + 1 >= count) {
    if (count > 0 && positions[0]) transform()->SetPosition(positions[0]->position());
    currentPositionIndex = 0;
  }
  // With fewer than two usable points there is no leg to walk, yet onFinish still runs, so a
  // caller waiting on it isn't left hanging.
  if (currentPositionIndex + 1 >= count || !positions[currentPositionIndex] ||
      !positions[currentPositionIndex + 1]) {
    if (onFinish) onFinish();
    co_return;
  }
  SetAnimationState(AniState::Walk);
  PlayWalkSound();
  transform()->SetPosition(positions[currentPositionIndex]->position());
  for (;;) {
    // The target is read anew each frame. If its point has been destroyed, the character's own
    // position stands in, the distance becomes 0 and the loop ends.
    auto target = positions[currentPositionIndex + 1] ? positions[currentPositionIndex + 1]->position()
                                                      : transform()->position();
    auto at = transform()->position();
    Engine::Vector3 d{target.x - at.x, target.y - at.y, target.z - at.z};
    float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (length <= 0.1f) break;
    // The step is capped at the remaining distance, so a long frame can't carry the character past
    // the point.
    float step = std::min(length, 3 * Engine::Time::deltaTime());
    transform()->SetPosition(
        {at.x + d.x / length * step, at.y + d.y / length * step, at.z + d.z / length * step});
    co_await Engine::NextFrame();
  }
  ++currentPositionIndex;
  SetAnimationState(AniState::Idle);
  SoundManager::Stop(0);
  if (onFinish) onFinish();
}

Engine::Routine AdditionCharacter::CorrectAnswer(std::function<void()> onFinish) {
  // The index is expected to be at BeforeBridge here: this leg crosses to AfterBridge, and the one
  // after the cheer goes on to End.
  auto across = GoNextPosition({});
  co_await across;
  SetAnimationState(AniState::Good);
  if (auto* m = host.Get()) m->Sfx(m->gameInfo->KivoEndLaughter.value_or(""));
  co_await Engine::WaitForSeconds(3.8f);
  auto off = GoNextPosition({});
  co_await off;
  if (onFinish) onFinish();
}

void AdditionCharacter::SetAnimationState(AniState aniState) {
  if (!anim) return;
  auto* m = host.Get();
  switch (aniState) {
    case AniState::Idle:
      anim->SetTrigger("idle");
      break;
    case AniState::Walk:
      anim->SetTrigger("walk");
      break;
    case AniState::Wonder:
      anim->SetTrigger("wonder");
      break;
    case AniState::Good: {
      // The walk that just ended has set "idle", and Update may have set "wonder"; either one left
      // pending could cut the cheer short.
      anim->ResetTrigger("wonder");
      anim->ResetTrigger("idle");
      // The Bridge type cheers with "good" in the first game and "good2" in later ones. Other
      // cases pick one of the two at random, as the upper bound 2 is excluded.
      bool second = m && m->gameType == AdditionHost::GameType::Bridge ? m->currentGameCount != 0
                                                                       : Engine::Random::Range(0, 2) == 1;
      anim->SetTrigger(second ? "good2" : "good");
      break;
    }
  }
}

void AdditionCharacter::PlayWalkSound() {
  auto* m = host.Get();
  if (!m || currentPositionIndex == static_cast<int>(PositionName::End)) return;
  const auto& info = *m->gameInfo;
  // The index still names the leg's starting point, so the second sound belongs to the bridge
  // crossing. It loops on channel 0, which GoNextPosition stops on arrival.
  auto sound = currentPositionIndex == static_cast<int>(PositionName::BeforeBridge) ? info.KivoWalkAudio2
                                                                                    : info.KivoWalkAudio1;
  EngineExtension::PlaySound(sound.value_or(""), AdditionHost::additionSoundPath, true, 0);
}

void AdditionCharacter::Update() {
  auto* m = host.Get();
  if (!m || currentPositionIndex != static_cast<int>(PositionName::BeforeBridge) || m->correct) return;
  // Zero means that no waiting time has been drawn yet; it is set back to zero after each "wonder"
  // so that the next wait draws a new one.
  if (ranTime == 0) ranTime = Engine::Random::Range(7.0f, 7.1f);
  fTime += Engine::Time::deltaTime();
  if (fTime > ranTime) {
    if (anim) anim->SetTrigger("wonder");
    fTime = ranTime = 0;
  }
}

Engine::Routine AdditionCharacter::TurnCharacter(bool right) {
  // The direction of turning comes from `right` alone, not from the remaining angle, so the
  // starting yaw is expected to lie between 0 and 90.
  const float target = right ? 90.0f : 0.0f, speed = right ? 90.0f : -90.0f;
  SetAnimationState(AniState::Walk);
  for (;;) {
    auto angles = transform()->localEulerAngles();
    float left = target - angles.y;
    if (std::abs(left) < 1) break;
    float step = speed * Engine::Time::deltaTime();
    // The last step stops on the target instead of passing it.
    if (std::abs(step) > std::abs(left)) step = left;
    transform()->SetLocalEulerAngles({angles.x, angles.y + step, angles.z});
    co_await Engine::NextFrame();
  }
}

}  // namespace Addition

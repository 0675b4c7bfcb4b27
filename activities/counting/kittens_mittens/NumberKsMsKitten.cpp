/*
 * Runs one kitten: Update makes it meow or move at random intervals, and KittensTakeMittens plays
 * its reaction to a mitten. The meow sounds are loaded in Awake from the host's row, so the host
 * must be set first. The animator is fetched when GameStartOrEnd is raised; until then Update can
 * only meow.
 */
#include "activities/counting/kittens_mittens/NumberKsMsKitten.h"

#include "activities/counting/kittens_mittens/NumberKsMsGameManager.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/resources/Resources.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

namespace ZentriExerciseNumbersKittensMittens {

void NumberKsMsKitten::Awake() {
  randomAnimCount = Engine::Random::Range(5.0f, 15.0f);
  headCollider = GetComponent<Engine::BoxCollider>();
  kittenAudioSource = GetComponent<Engine::AudioSource>();
  auto* manager = host.Get();
  if (manager && manager->MasterInfo()) {
    for (const auto& sound : manager->MasterInfo()->EffectsAudio)
      meawSound.push_back(
          ::Resources::Load<Engine::AudioClip>(Engine::Format("Sounds_zentri_counting/{0}", sound)));
  } else {
    Debug::LogError("master info is null");
  }
  Engine::Ref<NumberKsMsKitten> self = this;
  // The event is static and outlives the kitten, so the token is kept for OnDestroy to
  // unsubscribe.
  stateToken_ = NumberKsMsGameManager::GameStartOrEnd.Add([self](GameState) {
    if (self) self->StartRoutine(self->TakeAnimator());
  });
}

void NumberKsMsKitten::OnDestroy() { NumberKsMsGameManager::GameStartOrEnd.Remove(stateToken_); }

void NumberKsMsKitten::Start() { StartRoutine(PlaceSkin()); }

Engine::Routine NumberKsMsKitten::PlaceSkin() {
  // The head bone comes with the model, which the loader builds when the scene starts.
  co_await Engine::WaitUntil(
      [this] { return EngineExtension::FindTrasnform(transform(), "Bip001 Head") != nullptr; });
  if (mittenDummySkin)
    mittenDummySkin->Instantiate(EngineExtension::FindTrasnform(transform(), "Bip001 Head"));
}

Engine::Routine NumberKsMsKitten::TakeAnimator() {
  // Child 0 is taken as the model, so at least one child must exist first.
  co_await Engine::WaitUntil([this] { return transform()->childCount() > 0; });
  kittenAnimator = transform()->GetChild(0)->GetComponentInChildren<Engine::Animator>(true);
  co_await Engine::WaitForSeconds(Engine::Random::Range(0.2f, 1.0f));
}

void NumberKsMsKitten::Meow() {
  if (!kittenAudioSource || meawSound.empty()) return;
  // The upper bound is excluded, which keeps the index within the non-empty list.
  auto& clip = meawSound[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(meawSound.size())))];
  if (clip) kittenAudioSource->PlayOneShot(clip);
}

Engine::Routine NumberKsMsKitten::KittensTakeMittens() {
  // Switched off before the wait, so no second mitten can land during that second.
  if (headCollider) headCollider->SetEnabled(false);
  co_await Engine::WaitForSeconds(1);
  // Range(1, 3) yields 1 or 2, so the trigger is "happy01" or "happy02".
  if (kittenAnimator) kittenAnimator->SetTrigger(Engine::Format("happy0{0}", Engine::Random::Range(1, 3)));
  Meow();
}

void NumberKsMsKitten::Update() {
  randomAnimCount -= Engine::Time::deltaTime();
  if (randomAnimCount > 0) return;
  // Yields 1 to 4; moves 3 and 4 are silent.
  int move = Engine::Random::Range(1, 5);
  if (move == 1 || move == 2) Meow();
  if (kittenAnimator) {
    auto* worn = EngineExtension::FindTrasnform(transform(), "mitten_dummy03");
    if (move == 1) kittenAnimator->SetTrigger("idle01");
    // A mitten worn on mitten_dummy03 rules out idle02; the kitten then only meows.
    if (move == 2 && !(worn && worn->childCount() > 0)) kittenAnimator->SetTrigger("idle02");
    if (move == 3) kittenAnimator->SetTrigger("sitDown");
    if (move == 4) kittenAnimator->SetTrigger("standUp");
  }
  randomAnimCount = Engine::Random::Range(5.0f, 15.0f);
}

}  // namespace ZentriExerciseNumbersKittensMittens

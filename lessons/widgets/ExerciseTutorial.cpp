/*
 * Measures idle time in per-world state and, each time the waiting time is up, runs the tutorial
 * or the hint callback. The static operations change that shared state, and the current
 * component's Update reads it on the next frame. A touch restarts the wait and marks the tutorial
 * cleared, which turns later turns into hints.
 */
#include "lessons/widgets/ExerciseTutorial.h"

#include "appbase/state/GlobalStateData.h"
#include "engine/extensions/EngineExtension.h"
#include "lessons/state/Exercises.h"
#include "lessons/state/LessonRoot.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/Runtime.h"

namespace Lessons {

namespace {
struct TutorialState {
  Engine::Ref<ExerciseTutorial> tutorial;
  float timer = 0;
  bool isPlaying = false;
  bool isCleared = false;
};
Engine::PerWorld<TutorialState> state;
}  // namespace

ExerciseTutorial* ExerciseTutorial::CreateExerciseTutorial(Engine::GameObject* parent, Action onTutorial,
                                                           Action onAffordance, std::string soundFolder,
                                                           std::string instructionSound,
                                                           float waitBeforeInstruction) {
  // The flag is reset before SetOnTutorial below reads it; one left over from an earlier activity
  // would drop the new callback.
  state->isCleared = false;
  state->timer = 0;
  state->isPlaying = true;
  auto* tutorial = parent->AddComponent<ExerciseTutorial>();
  tutorial->SetOnTutorial(std::move(onTutorial));
  tutorial->onAffordance_ = std::move(onAffordance);
  tutorial->soundBundlePath = std::move(soundFolder);
  tutorial->instructionSoundPath = std::move(instructionSound);
  tutorial->waitTimeForInstruction = waitBeforeInstruction;
  state->tutorial = tutorial;
  return tutorial;
}

ExerciseTutorial* ExerciseTutorial::Tutorial() { return state->tutorial.Get(); }
float ExerciseTutorial::Timer() { return state->timer; }
bool ExerciseTutorial::IsPlaying() { return state->isPlaying; }

void ExerciseTutorial::OnTouch() {
  state->timer = 0;
  state->isCleared = true;
  state->isPlaying = true;
}
void ExerciseTutorial::ResetTimer() { state->timer = 0; }
void ExerciseTutorial::Pause() { state->isPlaying = false; }
void ExerciseTutorial::Resume() { state->isPlaying = true; }
void ExerciseTutorial::SetClear(bool cleared) { state->isCleared = cleared; }

bool ExerciseTutorial::IsClear() {
  return LessonRoot::Present() && LessonRoot::IsClearedContentId(GlobalStateData::exerciseInfo->strContentID);
}

bool ExerciseTutorial::IsCleared() {
  // A true answer is kept, while a false one is asked again on the next call, so an exercise
  // cleared meanwhile is noticed.
  if (!state->isCleared) state->isCleared = IsClear();
  return state->isCleared;
}

void ExerciseTutorial::StopTutorial() {
  if (auto* tutorial = state->tutorial.Get()) {
    // Forgotten before the destruction, so Tutorial() returns null from this moment on.
    state->tutorial = nullptr;
    Engine::Destroy(tutorial);
  }
}

void ExerciseTutorial::SetOnTutorial(Action callback) {
  onTutorial_ = IsCleared() ? nullptr : std::move(callback);
}

void ExerciseTutorial::ShowTutorial() {
  if (onTutorial_) onTutorial_();
}

void ExerciseTutorial::ShowAffordance() {
  if (!onAffordance_) return;
  onAffordance_();
  if (instructionCounter <= 0 || instructionSoundPath.empty()) return;
  // Counted when the sound is scheduled, not when it plays: from 3, the first three hints speak
  // and later ones don't.
  --instructionCounter;
  // The component may be destroyed during the wait, so the callback holds a checked reference.
  Engine::Ref<ExerciseTutorial> self = this;
  EngineExtension::WaitForSeconds(this, waitTimeForInstruction, [self] {
    if (self)
      EngineExtension::PlayOneShotSound(self->instructionSoundPath, self->soundBundlePath,
                                        self->instructionSoundListenIndex);
  });
}

void ExerciseTutorial::Update() {
  // Only the current tutorial advances the shared timer; a second one adding its frames would
  // shorten the wait.
  if (state->tutorial.Get() != this || !state->isPlaying) return;
  state->timer += Engine::Time::deltaTime();
  if (state->timer < standardWaitTime) return;
  // Time beyond the limit is dropped: reaching 10.2 s restarts from 0, not from 0.2.
  state->timer = 0;
  if (IsCleared()) {
    // Once dropped, the tutorial stays away even if SetClear(false) is called later.
    onTutorial_ = nullptr;
    ShowAffordance();
  } else {
    ShowTutorial();
  }
}

void ExerciseTutorial::OnDestroy() {
  // A newer tutorial may already be current and must not be cleared by the old one's end.
  if (state->tutorial.Get() == this) state->tutorial = nullptr;
}

}  // namespace Lessons

#pragma once
// The idle watcher of an activity: every `standardWaitTime` seconds without a touch it runs the
// tutorial callback (until the first touch, and only on a first play) or else the hint callback,
// followed by the spoken instruction at most three times. One tutorial is current per world;
// any object of the activity reaches it through the static operations.
#include <functional>
#include <string>

#include "platform/scene/GameObject.h"

namespace Lessons {

class ExerciseTutorial : public Engine::MonoBehaviour {
 public:
  using Action = std::function<void()>;

  static ExerciseTutorial* CreateExerciseTutorial(Engine::GameObject* parent, Action onTutorial,
                                                  Action onAffordance, std::string soundFolder,
                                                  std::string instructionSound, float waitBeforeInstruction);
  static ExerciseTutorial* Tutorial();
  static void OnTouch();
  static void ResetTimer();
  static void Pause();
  static void Resume();
  static void SetClear(bool cleared);
  // The stored flag or, when false, whether the exercise counts as cleared (stored back).
  static bool IsCleared();
  // A root object exists and the exercise is not played for the first time.
  static bool IsClear();
  static void StopTutorial();
  static void SetInstructionSound(const std::string&) {}
  static float Timer();
  static bool IsPlaying();

  float standardWaitTime = 10;
  std::string soundBundlePath;
  std::string instructionSoundPath;
  float waitTimeForInstruction = 0;
  int instructionCounter = 3;
  int instructionSoundListenIndex = 10;

  // Stores the callback, or none once the exercise counts as cleared.
  void SetOnTutorial(Action callback);
  void SetOnAffordance(Action callback) { onAffordance_ = std::move(callback); }
  void ShowTutorial();
  void ShowAffordance();

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  Action onTutorial_;
  Action onAffordance_;
};

}  // namespace Lessons

#pragma once
// Ends the tweens of the active scene's objects (completed, or killed where they stand), leaving
// those of objects kept across scene loads (the sound service, the app's own) running.
namespace ZentriExerciseNumbers {

void EndSceneTweens(bool complete);

}  // namespace ZentriExerciseNumbers

#pragma once
// The balloon-pop scenes, built in code: the letters scene and the two numbers scenes, each with
// the sky camera, six lanes, the balloon and hint-hand templates, and on "Canvas" the countdown,
// the page counter, the timer and "BackButton". The manager ("BalloonPopManager") carries the
// countdown.
namespace ZentriExerciseBalloonPop {

inline constexpr const char* kLettersScene = "Zentri_Exercise_Phonics_BalloonPop";
inline constexpr const char* kNumbersScene = "Zentri_Exercise_Numbers_BalloonPop";
inline constexpr const char* kNumbersScene2 = "Exercise_BalloonPop";

// Registers the scenes (once) and the content table with the launcher, which opens the scene its
// row names.
void RegisterScene();

}  // namespace ZentriExerciseBalloonPop

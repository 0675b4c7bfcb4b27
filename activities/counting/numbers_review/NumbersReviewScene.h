#pragma once
// The numbers review scene, built in code: the sky camera, six lanes, the balloon template with
// the numbers 1 to 10 and the hint-hand template, and on "Canvas" the countdown and "BackButton".
// The manager ("NumbersReviewManager") carries the countdown.
namespace ZentriExerciseBalloonPop {

inline constexpr const char* kNumbersReviewScene = "Exercise_NumbersReview";

// Registers the scene (once) and the content table with the launcher.
void RegisterNumbersReviewScene();

}  // namespace ZentriExerciseBalloonPop

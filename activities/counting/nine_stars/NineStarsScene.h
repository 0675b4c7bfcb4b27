#pragma once
// The nine stars scene, built in code: on "Canvas" the night sky "bg" with its sky area
// "TouchPlace", the bar "UnderBar" of the stars "Star_0" to "Star_8" (each with its "Outline"),
// the "Tutorial" with the keyword star "Star", the tap hand "hand" and the drag hand "dragHand",
// and "BackButton"; the manager ("NumbersStarGameManager") with its line recorder.
namespace ZentriExerciseNumbersStar {

inline constexpr const char* kSceneName = "Zentri_Exercise_Numbers_NineStars";

// Registers the scene (once) and the content table with the launcher.
void RegisterScene();

}  // namespace ZentriExerciseNumbersStar

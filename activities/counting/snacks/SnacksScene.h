#pragma once
// The snacks scene, built in code: eight snacks ("Snack0".."Snack7") by the basket ("Basket"), the
// waiting spot ("StartPos"), the friend ("Fennix", tagged "Player": where snacks are dropped), the
// plate ("Plate", a collider that is no goal) with its places ("Plate0".."Plate7"), and on "Canvas" the hint
// hand and "BackButton".
namespace ZentriExerciseNumbersSnacks {

inline constexpr const char* kSceneName = "Zentri_Exercise_Numbers_Snacks";

// Registers the scene (once) and the content table with the launcher.
void RegisterScene();

}  // namespace ZentriExerciseNumbersSnacks

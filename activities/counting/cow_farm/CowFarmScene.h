#pragma once
// The cow farm scene, built in code: below "Steps" (the idle timer's and the trace recorder's
// object) the word step ("WordStudy", its cow "WordCow") and the play step ("PlayStep", the cows
// "Cow1".."Cow3" and their door and shed points), the cowshed ("Cowshed" with its
// "CowshedCollider"), the demonstration cow ("TutorialCow"), and on "Canvas" the tap hand
// ("HandClick"), the number ("CountPanel/CountText") and "BackButton".
namespace CowFarmCounting {

inline constexpr const char* kSceneName = "Zentri_Exercise_Numbers_CowFarm";

// Registers the scene (once) and the content table with the launcher.
void RegisterScene();

}  // namespace CowFarmCounting

#pragma once
// The kittens and mittens scene, built in code: the intro mitten ("IntroMitten"), five kittens
// ("KittenParty/Kitten0".."Kitten4", shown at the mitten set-up), five mitten slots
// ("MittensParty/Slot0".."Slot4", each with its "Shadow"), and on "Canvas" the tap hint
// ("ClickUI"), the count display ("CountPanel"), the hint hand and "BackButton".
namespace ZentriExerciseNumbersKittensMittens {

inline constexpr const char* kSceneName = "Zentri_Exercise_Numbers_KittensMittens";

// Registers the scene (once) and the content table with the launcher.
void RegisterScene();

}  // namespace ZentriExerciseNumbersKittensMittens

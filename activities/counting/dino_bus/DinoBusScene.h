#pragma once
// The dinosaur bus scene, built in code: the bus ("Bus", with "InsidePos" and its wheels) that
// drives in along the route ("Route"), six dinosaurs ("Dino0".."Dino5") on their fence places, the
// fence ("Fence", tagged "fence"), a tree ("Tree", a collider that is no goal), and on "Canvas" the
// hint hand and "BackButton".
namespace ZentriExerciseNumbersDino {

inline constexpr const char* kSceneName = "Zentri_Exercise_Numbers_Get_In_Dino_Bus";

// Registers the scene (once) and the content table with the launcher.
void RegisterScene();

}  // namespace ZentriExerciseNumbersDino

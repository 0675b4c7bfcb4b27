#pragma once
// The sheep scene, built in code: four sheep ("Sheep0".."Sheep3") in a queue along x, the start
// point ("StartPoint"), the queue places ("WaitPoint0".."2"), the fence ("Fence", tagged "fence")
// with a place and a shadow place per sheep, a tree ("Tree", a collider that is no goal), and on
// "Canvas" the tap hand ("TapHand"), the drag hand ("DragHand") and "BackButton".
namespace SheepCounting {

inline constexpr const char* kSceneName = "Zentri_Exercise_Numbers_CountingSheep";

// Registers the scene (once) and the content table with the launcher.
void RegisterScene();

}  // namespace SheepCounting

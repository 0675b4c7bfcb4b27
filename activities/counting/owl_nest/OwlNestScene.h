#pragma once
// The owl nest scene, built in code and seen by an orthographic camera: the sky, the ground and the
// tree with its two nests ("Nest0", "Nest1", trigger areas), the owls "Owl0" and "Owl1" (each with
// its character loader, collider and kinematic body), the touch hint "TouchHand" and the drag hint
// "DragHint", and on "Canvas" the play area "PlayArea", the number displays "Count1" and "Count2"
// and "BackButton".
namespace OwlNestCounting {

inline constexpr const char* kSceneName = "Zentri_Exercise_Numbers_OwlNest";

// Registers the scene (once) and the content table with the launcher.
void RegisterScene();

}  // namespace OwlNestCounting

#pragma once
// The dog house scene, built in code: the dog ("Dog", with its "ShadowPlane") on its place, the house
// ("DogHouse", tagged "Finish" on the "Touch" layer), the points "DogPlace", "HouseSpot" and
// "MiddlePoint", the drag hint's "TutorialDummy", and on "Canvas" the hands "ClickHand" and
// "DragHand", the number "CountUI" and "BackButton".
namespace DogHouseCounting {

inline constexpr const char* kSceneName = "Zentri_Exercise_Numbers_DogHouse";

// Registers the scene (once) and the content table with the launcher.
void RegisterScene();

}  // namespace DogHouseCounting

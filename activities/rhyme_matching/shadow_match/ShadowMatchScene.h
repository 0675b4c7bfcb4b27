#pragma once
// The shadow-matching scene, built in code: the manager on "GameManager", the gallery "Background"
// (its animator's "move" the camera place), the walls "Wall0" and "Wall1" of frames "Frame0".."Frame2"
// (each "frame" with "keyword", "keyword_shadow", "right_Text", "dim_Text"), the quest bar
// "QuestBar/Slot0".."Slot2" (each "Blank" and the dragged "Picture") with its hand, the round
// banners, the character, the review "Review/ReviewWall/ReviewFrame0".."5" with its dark overlay, and
// the back button. The first version instead: the manager on "GameManager", the sliding
// "Background" with the rows "LeftFrame"/"RightFrame" of frames "Frame0".."Frame2" (each its shadow
// with "Title" and "Sparkles") and the easels "LeftEasel"/"RightEasel" of slots "Slot0".."Slot2"
// (each "Blank" and the dragged "Picture"), the name tags, the chair, the tutorial hand, the finish
// button and the back button.
#include "platform/scene/Scene.h"

namespace ShadowMatchScene {

// The version of the game a scene holds.
enum class Variant { Renewed, First };

// The scene holding the renewed version.
void BuildScene(Engine::Scene scene);
// The scene holding the first version.
void BuildFirstScene(Engine::Scene scene);
// Registers, under the scene's name, the scene that holds `variant`, and the content table with the
// launcher.
void RegisterScene(Variant variant);
// The app's scene: the one holding the renewed version.
void RegisterScene();

}  // namespace ShadowMatchScene

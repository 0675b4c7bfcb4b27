#pragma once
// The word-tile rhyme play's scene, built in code: the manager on "GameManager", the background
// "Background" (and "Background2"), the picture objects under "ModelPanel" (each "Object{i}":
// picture "Picture", name tag "TextBg" with its text "Text", border, glow and burst), the strip
// "Strip/Content" of tiles ("Tile": word "Text", highlight "Highlight"), the check button
// "FinalCheckButton", the blocker, the tutorial hand and the back button.
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace ExerciseMatchSec {

// The picture object a template name stands for without a template of its own: its picture
// "match{loadID}/Images/{name}", its tag's word the name, its reaction picked by `index`.
Engine::GameObject* BuildPictureObject(Engine::Transform* parent, const std::string& loadID,
                                       const std::string& name, int index);
void BuildScene(Engine::Scene scene);
// Registers the scene under its name and its content table with the launcher.
void RegisterScene();

}  // namespace ExerciseMatchSec

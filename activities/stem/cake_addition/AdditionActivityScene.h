#pragma once
// The cake addition scene "Exercise_AdditionActivity", built in code. On "Canvas": "MainPanel"
// with the counter "Count" and the back button "Back"; the equation "Questions" with its boxes
// "back_0".."back_2" (each a text "number" and its "Outline") and the sign highlights
// "Plus/Outline" and "Equal/Outline"; the tray "Samples" that takes the cupcakes; "Tutorial".
// "GameManager" holds the manager.
#include "platform/scene/Scene.h"

namespace Addition {

void BuildActivityScene(Engine::Scene scene);
// Registers the scene under its name and the content table with the launcher.
void RegisterActivityScene();

}  // namespace Addition

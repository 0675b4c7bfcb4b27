#pragma once
// The picture-slot play's scene, built in code: the manager on "GameManager", the question
// "QuestionRoot/Question" with its six slots "Slot0".."Slot5" (each with "On", "Outline" and the
// word bubble "Bubble"), the pictures "Answer/Answer0".."Answer5" (each dragged by its "Item",
// hinted by its "Affordance"), the finger, the effect, the finish and back buttons.
#include "platform/scene/Scene.h"

namespace ImagePlay {

void BuildScene(Engine::Scene scene);
// Registers the scene under its name; the content table is the word-tile play's.
void RegisterScene();

}  // namespace ImagePlay

#pragma once
// The rhyme quiz time scene, built in code: the main camera looking into the 3D stage with the upper
// block "UpperBlock", the question mark "QuestionMark" (its release place "ReleasePoint" on it),
// three bottom blocks "Block0".."Block2" on the "Touch" layer and the keyword objects' place
// "ObjectParent"; on the canvas the dimming image "Dimmed", the two keyword buttons
// "KeywordButton0" and "KeywordButton1", the counter "RemainedCount", the hint hand and the back
// button; the manager on "QuizTimeRenewalManager".
#include "platform/scene/Scene.h"

namespace QuizTimeRenewal {

void BuildScene(Engine::Scene scene);
// Registers the scene under its name (once) and its content table with the launcher.
void RegisterScene();

}  // namespace QuizTimeRenewal

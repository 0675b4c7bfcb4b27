#pragma once
// The construction scene "Exercise_Construction", built in code. On "Canvas": the desks
// "CommonBg" and "CycleBg", the puzzle area "QuestArea" (the puzzle is made there per play), the
// burst "Boom", the buttons "KeywordButton" (with "Text"), "CompleteButton" and "BackButton", and
// the hint hand "HandParent". "GameManager" holds the manager and the drag trace.
#include "platform/scene/Scene.h"

namespace Construction {

void BuildScene(Engine::Scene scene);
// Registers the scene under its name and the content table with the launcher.
void RegisterScene();

}  // namespace Construction

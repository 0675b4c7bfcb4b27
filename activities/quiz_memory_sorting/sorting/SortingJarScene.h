#pragma once
// The jar sorting scene, built in code on the canvas "UI": the backgrounds "Background" and
// "BackgroundBottom"; per side one container of each kind ("Left_BOTTLE02", ... with ten slots
// "Slot0".."Slot9") and a front fence ("LeftFrontFence", "RightFrontFence"); the start slots
// "Start0".."Start10" under "StartSlots"; the sign panels "LeftSign" and "RightSign"; the hint
// hand "TutorialHand" with its targets "LeftTutDestination" and "RightTutDestination"; the touch
// blocker "BlockTouch"; the play timer "Timer"; the hidden object template; the back button; the
// manager on "GameManager".
#include "platform/scene/Scene.h"

namespace Exercise_SortingJar {

void BuildScene(Engine::Scene scene);
// Registers the scene under its name (once) and the row's sort type with the launcher.
void RegisterScene();

}  // namespace Exercise_SortingJar

#pragma once
// The maze-hunter scene, built in code: the board "Board" (scaled to the screen) holding the map
// panel "MapPanel" (the cells), "DecoParent" (decoration and keyword items) and the moving panel
// "MovingPanel" (character "Player" and foes "Enemy0".., taking the swipes), the icon panel's
// holder "IconParent", the keyword popup "KeywordPopup", the tutorial panel "TutorialPanel", the
// clock "Timer", the back button "BackButton" and the manager with the map on "GameManager".
#include "platform/scene/Scene.h"

namespace MazeHunter {

void BuildScene(Engine::Scene scene);
// Registers the scene under its name (once) and its content table with the launcher.
void RegisterScene();

}  // namespace MazeHunter

#pragma once
// The free sticker board's scene, built in code: the board "Board", the list "ItemScroll" with its
// content "Content" and arrows "ListLeft"/"ListRight", the drag layer "DragLayer", the trash
// "Trash", the finish buttons "FinishOff"/"FinishOn" under "Finish", the tutorial hand "Hand", the
// blocker "Block" (shown until play starts), the back button and the manager on "GameManager". The
// list button and sticker templates are made by code.
#include "platform/scene/Scene.h"

namespace Stickers {

void BuildScene(Engine::Scene scene);
void RegisterScene();

}  // namespace Stickers

#pragma once
// The colours sticker play's scene, built in code: the background picture "Board", the row of
// sticker buttons "ItemScroll" with its content "Content" (the coloured items), the drag layer
// "DragLayer", the trash can "Trash", the done buttons "FinishOff"/"FinishOn" under "Finish", the
// blocker "Block" (up until the intro ends), the back button, the snapshot's photo frame, backdrop
// and flash, and the manager on "GameManager" with the screenshot module beside it.
#include "platform/scene/Scene.h"

namespace Colouring {

void BuildColorsStickerPlayScene(Engine::Scene scene);
void RegisterColorsStickerPlayScene();

}  // namespace Colouring

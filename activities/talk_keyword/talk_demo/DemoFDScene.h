#pragma once
// The talk-demo scenes (talk 1 and talk 2), built in code: the camera, a world-space canvas with
// the sections "First" and "Second", each holding the layouts "Windows_1".."Windows_6" of that
// many windows (sprites "main_img", "dirty", "clean", "frame_in", "door", "aff_0", "aff_1", the
// word), Fennix with its animations, the effects, the tutorial hand, and the back button.
#include "platform/scene/Scene.h"

namespace TalkDemo {

void BuildScene(Engine::Scene scene);
// Registers both scenes and the content table with the launcher.
void RegisterScene();

}  // namespace TalkDemo

#pragma once
// The tap-the-character scene, built in code: the manager on "GameManager", four holes
// "Hole_0".."Hole_3" under "Holes", each with its character "Fennix" (a skeletal figure with hair
// skins), its word panel "word_panel/Panel" and their effects; the clock "TimerCount", the
// tutorial hand "TutorialHand" and "BackButton".
#include "platform/scene/Scene.h"

namespace TapanFennix {

void BuildSoundScene(Engine::Scene scene);
void BuildReadScene(Engine::Scene scene);
// Registers the sound and the read scenes and their content tables with the launcher.
void RegisterScene();

}  // namespace TapanFennix

#pragma once
// The tap-the-character scene, built in code: the manager on "GameManager", four holes
// "Hole_0".."Hole_3" under "Holes", each with its character "Fennix" (a skeletal figure with hair
// skins), its word panel "word_panel/Panel" and their effects; the clock "TimerCount", the
// tutorial hand "TutorialHand" and "BackButton". The earlier version instead: the camera, five
// hole anchors "Hole_0".."Hole_4" (0 in front, 1 and 2 in the middle, 3 and 4 at the back, 2 and
// 4 facing the other way) with their effects, a sign template of five hairs, the counter
// "ScoreCounter", the tutorial hand and the back button.
#include "platform/scene/Scene.h"

namespace TapanFennix {

// Which version of the game the two scenes hold.
enum class Variant { Renewed, Earlier };
// The renewed version unless set otherwise; read when a scene is built.
void SetVariant(Variant variant);
Variant variant();

void BuildSoundScene(Engine::Scene scene);
void BuildReadScene(Engine::Scene scene);
// Registers the sound and the read scenes and their content tables with the launcher.
void RegisterScene();

}  // namespace TapanFennix

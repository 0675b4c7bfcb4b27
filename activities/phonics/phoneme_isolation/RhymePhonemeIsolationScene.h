#pragma once
// The phoneme-isolation scenes, built in code: level one "Rhyme_PhonemeIsolation_scene" (a hat
// with a parrot) and level two "Rhyme2_PhonemeIsolation_scene" (a hat with a box). Both hold
// "GameManager" (the manager and the drag-path sampler) and, under "Canvas": the hat anchors
// "BackHatPos" and "FrontHatPos" with "Hat" (its landing point "HatPoint", landing animation
// "DropAnim", "Speaker", and "Parrot" or "Box"), the potion group "Potions" with the homes
// "Slot0".."Slot4" of "Potion0".."Potion4" (each with its test label "Label"), the drag layer
// "DragLayer", the tutorial hand "TutorialHand", the back button "BackButton" and the gauge "Gauge".
#include "platform/scene/Scene.h"

namespace RhymePhonemeIsolation {

// Where the sample keeps level one's parrot.
inline constexpr const char* kParrotPicture = "rh01_phoneme_isolation_common/parrot";

void BuildSceneLevelOne(Engine::Scene scene);
void BuildSceneLevelTwo(Engine::Scene scene);
// Registers both scenes under their names and the content table with the launcher.
void RegisterScene();

}  // namespace RhymePhonemeIsolation

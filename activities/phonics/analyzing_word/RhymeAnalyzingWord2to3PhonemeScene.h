#pragma once
// The word-analysis scenes, built in code: level one "Rhyme_AnalyzingWords_scene" and level two
// "Rhyme2_AnalyzingWords_scene", alike. Both hold "GameManager" (the manager and the drag-path
// sampler) and, under "Canvas": "Ship" with the layouts "Ship2" and "Ship3" (each with its horn
// "Horn" and the slots "Slot0".., a slot holding its buoy "Buoy", its label "Label" and its
// empty-slot mark "Empty", the only drop point of the slot), the loose-buoy row "Buoys" with the
// homes "Home0".."Home2" of "Buoy0".."Buoy2", the drag layer "DragLayer", the tutorial hand
// "TutorialHand", the back button "BackButton" and the gauge "Gauge".
#include "platform/scene/Scene.h"

namespace RhymeAnalzingWord2to3Phoneme {

inline constexpr int kLooseBuoyCount = 3;

void BuildSceneLevelOne(Engine::Scene scene);
void BuildSceneLevelTwo(Engine::Scene scene);
// Registers both scenes under their names and the content table with the launcher.
void RegisterScene();

}  // namespace RhymeAnalzingWord2to3Phoneme

#pragma once
// The memory window game scene, built in code: under "Windows" the 24 windows "Window0".."Window23"
// (0 to 11 the first stage in view, 12 to 23 the second below it), each a button with its picture
// "Picture", word plate "Plate", word "Word", highlight "Highlight", effect "Sparkle" and cover
// "Sill"; the two decorations "Flower10" and "Flower11" where hidden windows leave room; the
// counter "RemainedCount", the popup "Popup", the tutorial hand "Hand", the back button and the
// manager on "GameManager".
#include "platform/scene/Scene.h"

namespace Exercise_MemoryGame {

void BuildReadScene(Engine::Scene scene);
// The sound memory game scene: under "Windows" the windows "Window0".."Window11" (six pairs), each a
// button with its skeleton, faces "Pictures/PictureFull", "Framed/Picture", "Words/Word", highlight,
// shutter and effects "Sparkle" (pair found) and "Smoke" (wrong); the gauge, the popup, the record
// button with its recorder "RecordManager", the hand, the back button and "GameManager".
inline constexpr int kSoundWindows = 12;
void BuildSoundScene(Engine::Scene scene);
// Registers the scene under its name (once) and the row's scene column with the launcher.
void RegisterScenes();

}  // namespace Exercise_MemoryGame

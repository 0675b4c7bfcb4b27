#pragma once
// The syllable-segmenting scene, built in code: "GameManager" (the manager) and, on "Canvas", the
// building "Panel" with "FirstFloor" and the floors "MainFloor0".."MainFloor2" and "NextFloor0"..
// "NextFloor2" (each with "Character", "Sign" holding "audio", "full", "syllables_two",
// "syllables_three", "syllables_four" and "keyword_button", and the button rows "btn_3" and
// "btn_4"), the effects "CorrectFX" and "WrongFX", the tutorial hand "Hand", "BackButton" and "Gauge".
#include "platform/scene/Scene.h"

namespace SegmentSyllables {

inline constexpr const char* kSceneName = "Exercise_Segment_Syllables";

void BuildScene(Engine::Scene scene);
// Registers the scene under its name (once) and its content table with the launcher.
void RegisterScene();

}  // namespace SegmentSyllables

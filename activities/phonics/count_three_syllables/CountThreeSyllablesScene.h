#pragma once
// The syllable-counting scene, built in code: the manager on "GameManager", the question panel
// ("QuestionPanel" with "SoundBtn" and the slots "Syllable0".."Syllable2", each with its clap
// figure), the answer panel ("BottomPanel" with "QuestionText", "Choice0".."Choice2" and
// "CorrectFX0".."CorrectFX2"), the back button "BackButton" and the round gauge "Gauge".
#include "platform/scene/Scene.h"

namespace CountThreeSyllables {

inline constexpr const char* kSceneName = "rhyme2_countupthethreesyllables_scene";

void BuildScene(Engine::Scene scene);
// Registers the scene under its name (once) and its content table with the launcher.
void RegisterScene();

}  // namespace CountThreeSyllables

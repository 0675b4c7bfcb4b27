#pragma once
// The letter-catch scene, built in code: the camera, the sky, the four column anchors
// "LetterPointX_0".."_3" and the two height anchors, the ground zones "Dead_Answer" and
// "Dead_Wrong", Rusk ("Rusk" with its model "rusk_LetterCatch" and effects), the obstacle
// "Grumble", the clock "TimerCount", the help panel "HowToPlay" with "ResumeButton", the back
// button, and the letter templates a to z and A to Z of the launched exercise.
#include <string>

#include "platform/scene/Scene.h"

namespace LetterCatch {

// The templates "LetterCatch{id}/LetterPrefabs/{letter}" of the single letters a-z and A-Z.
void RegisterLetterTemplates(int exerciseId);
void BuildScene(Engine::Scene scene);
// Registers the scene and its content table with the launcher.
void RegisterScene();

}  // namespace LetterCatch

#pragma once
// The phonics-matching scene, built in code: the manager on "GameManager" (with its drag-line
// recorder), the ice creams "IceCreams/IceCream0".."IceCream2", the cone slots
// "Cones/Slot0".."Slot2" each with its cone "Cone" (letter picture and the two anchors "IceCreamAnchor"
// and "FlagAnchor"), the flags "Flags/Flag0".."Flag2", the demonstration hand "TutorialHands", the
// input blocker "BlockAllPanel", the finish button "FinishReviewButton" and the back button "BackButton".
#include "platform/scene/Scene.h"

namespace ZentriExerciseMatch_Phonics {

void BuildScene(Engine::Scene scene);
// Registers the scene under its name (once) and its content table with the launcher.
void RegisterScene();

}  // namespace ZentriExerciseMatch_Phonics

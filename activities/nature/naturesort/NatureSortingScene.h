#pragma once
// The nature-sorting scene, built in code: the islands "IslandLeft" and "IslandRight" (each with
// its picture, keyword label and places for three objects), the boat line "Boats" with the boats
// "Boat0".."Boat5" and their objects "Object", the count "Count", the tutorial hand "TutorialHand"
// with its end mark, the end effect "EndParticle", the input blocker "AllBlockPanel", the back
// button "BackButton" and the manager on "GameManager" with its drag-line recorder.
#include "platform/scene/Scene.h"

namespace NatureSorting {

void BuildScene(Engine::Scene scene);
void RegisterScene();

}  // namespace NatureSorting

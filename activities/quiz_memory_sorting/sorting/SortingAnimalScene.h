#pragma once
// The animal sorting scene, built in code: the main camera; the stage ("Stage") and the basket
// ("Basket") below it, each with its model as first child; five places per side ("LeftPlace0"..,
// "RightPlace0"..); the hidden animal template ("AnimalTarget", with its "Bubble"); on the canvas
// "UI" the two category panels ("LeftField", "RightField", each with "Title", "Button"), the hint
// hand ("TutorialHand") with its targets, the play timer ("Timer") and the back button; the manager
// on "GameManager". The animal models of the exercise's row are registered as resources
// "Exercise_SortingAnimal_mainCharacters/<name>_<category>" (a picture on a body with the shadow
// children and the "jump"/"Idle2" animator), and "catDummy".
#include <string>

#include "platform/scene/Scene.h"

namespace Exercise_SortingAnimal {

void BuildScene(Engine::Scene scene);
// Registers the scene under its name (once); the sort rows' lookup is the jar game's.
void RegisterScene();
// The model resource of an animal: its picture "sorting_<mid>/<name>" (none for an empty mid).
void RegisterModel(const std::string& name, const std::string& category, int mid);

}  // namespace Exercise_SortingAnimal

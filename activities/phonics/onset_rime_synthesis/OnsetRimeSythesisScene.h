#pragma once
// The onset-rime synthesis scene, built in code: "GameManager" (manager and drag-path sampler),
// "Canvas/Panel", the cup "Canvas/Cup" with its drop area "DropArea" (tag "touch"), the
// refrigerator, the ice creams "Canvas/Fridge/Icecream0".."Icecream3" (slot 0 carries the
// answer), Kesh "Canvas/Kesh", the hand, the back button "BackButton" and the gauge.
#include "platform/scene/Scene.h"

namespace OnsetRimeSythesis {

inline constexpr int kSlotCount = 4;

void BuildScene(Engine::Scene scene);
// Registers the scene (once) and its content table with the launcher.
void RegisterScene();

}  // namespace OnsetRimeSythesis

#pragma once
// The count-and-sort scene "Exercise_CountAndSort", built in code. On "Canvas": the market street
// "World" (panned by the view) with the stalls "Stall_0".."Stall_2" (drawers "Drawer_0" and
// "Drawer_1", each with three piles "Pile_<KIND>"), the carts "CartGroup/Cart_0".., the parking
// place, the idle marker "Affordance" and the checkout "PosMachine" (belt "Belt", scanner
// "Scanner", display "ScannerText", end "BeltEnd"); the count bubble "BubbleCounter", the page
// counter "CounterPanel", the hint hand "Cursor" and the back button. "GameManager" holds the
// manager.
#include "platform/scene/Scene.h"

namespace StemCountSort {

void BuildScene(Engine::Scene scene);
// Registers the scene under its name and the content table with the launcher.
void RegisterScene();

}  // namespace StemCountSort

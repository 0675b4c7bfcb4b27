#pragma once
// The colour-match road scene, built in code: the town map "Map" over the whole screen (the road
// picture, its graph and the holders "ParkingLots", "RoadSigns", "TrucksRoundOne", "TrucksRoundTwo"
// of the pieces, hidden until their round), the truck, parking-lot and road-sign templates, the
// round banner "RoundDisplayer", the hint hand "Cursor", the gauge, the back button and the manager
// on "GameManager".
#include "platform/scene/Scene.h"

namespace ColorMatch {

void BuildScene(Engine::Scene scene);
void RegisterScene();

}  // namespace ColorMatch

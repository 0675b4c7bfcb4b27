#pragma once
// The animal-scene explorer's scene, built in code: the main camera, seven stages ("Stage_0".."Stage_6",
// each with its "Background", the scenery "Ground" and "Sun" with their hidden labels, "Animals"
// and the cover "Cover") and seven 3D groups, the hint hand, the labels'
// parent and the back button on the canvas. The animals of the played stage are made from its row.
#include "platform/scene/Scene.h"

namespace StemSceneScene {

void BuildScene(Engine::Scene scene);
void RegisterScene();

}  // namespace StemSceneScene

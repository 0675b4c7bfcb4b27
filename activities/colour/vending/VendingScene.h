#pragma once
// The colour-vending scene, built in code: on the canvas the machine with its slot "Insert", the
// host character "Character", the burst effect "ResultEffect", the back button and the manager on
// "GameManager" with its drag sampler; under the manager the coin slots "Coins" ("Coin0".."Coin7",
// each with its picture "image"), the slot animation "InsertCoinAni" (its "coin_image"), the result
// "Result" (its "object") and the tutorial "Tutorial".
#include "platform/scene/Scene.h"

void BuildVendingScene(Engine::Scene scene);
// The scene with `coinSlots` coin slots (the scene's own has eight).
void BuildVendingScene(Engine::Scene scene, int coinSlots);
void RegisterVendingScene();

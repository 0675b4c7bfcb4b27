#pragma once
// The rhyme card memory scene, built in code: the card group "Cards", the hidden card template
// "Card" (back face "Back", front face "Front" with its background, picture, word and sparkle),
// the pairs counter "RemainedCount", the end effect "Finished", the hint hand "Hand", the back
// button and the manager on "GameManager".
#include "platform/scene/Scene.h"

namespace CardMemory {

void BuildScene(Engine::Scene scene);
// Registers the scene under its name (once) and the row table with the launcher.
void RegisterScene();

}  // namespace CardMemory

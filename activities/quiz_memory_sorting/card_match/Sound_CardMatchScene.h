#pragma once
// The sound card match scene, built in code: the deck "Deck", the eight slots "Slot_0".."Slot_7",
// the hidden card template (background "Face", framed picture "Picture", full-card picture
// "Full/Picture", word "Word", highlight "Select", effect "Sparkle"), the two round animations
// "Round1" and "Round2", the end effect, the gauge, the tutorial hand "Hand", the back button and
// the manager on "GameManager".
#include "platform/scene/Scene.h"

namespace Sound_CardMath {

void BuildScene(Engine::Scene scene);
// Registers the scene under its name (once) and its content table with the launcher.
void RegisterScene();

}  // namespace Sound_CardMath

#pragma once
// The consonant and short-vowel scene, built in code: the manager on "CNSVGameManager" (with its
// drag-line recorder), the wheel "FerrisWheel" with the seats "seat_0".."seat_3" (three looks, a
// text per letter, the passenger and its particle), the question "Question" with the characters
// "Fennix0".."Fennix3" (each a "Body" with its "Spine") and the hand "Hand", the confetti, the clock
// "Timer" and the back button "BackButton".
#include "platform/scene/Scene.h"

void BuildConsonantsAndShortVowelScene(Engine::Scene scene);
// Registers the scene under its name (once) and its content table with the launcher.
void RegisterConsonantsAndShortVowelScene();

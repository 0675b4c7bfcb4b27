#pragma once
// The rime-blending scene "Rhyme01_OnsetRimeBlending_scene", built in code. On "Canvas": the
// picture "KeywordImg" (with "Picture" and its overlay "Dimm"), the slots "menu_0_onset" and
// "menu_0_rime" (each with the faces "Blank", "Correct", "Wrong" and the effects "CorrectFX",
// "WrongFX"), the word "Keyword", the blocks "Examples/Example0".."Example3", the hand
// "TutorialHand", the back button "BackButton" and the gauge "Gauge". "GameManager" holds the
// manager and the drag-path sampler; its `exerciseID` (10001) is the row played without the root
// object.
#include "platform/scene/Scene.h"

inline constexpr int kRimeBlendingDefaultRow = 10001;

void BuildRimeBlendingScene(Engine::Scene scene);
// Registers the scene under its name (once) and the content table with the launcher.
void RegisterRimeBlendingScene();

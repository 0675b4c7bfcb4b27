#pragma once
// The spot-the-difference scenes ("Spot_Forest", "Spot_Season", "Spot_Desert"), built in code from
// one layout with a table of difference places per scene: the pictures "PictureLeft" and
// "PictureRight", per difference the buttons "Difference{n}" in both pictures with their marks, the
// score slots "Score{n}", the clock "Timer", the countdown "StartCount", the hand "TutorialHand",
// the hint button "HintButton", the back button "BackButton" and the manager on "GameManager".
#include "platform/scene/Scene.h"

namespace SpotTheDifference {

void RegisterScene();

}  // namespace SpotTheDifference

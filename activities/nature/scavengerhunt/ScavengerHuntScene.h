#pragma once
// The scavenger hunt's scene "Nature_ScavengerHuntRenewal", built in code: the clock "Timer", the
// touch blocker "BlockPanel", the tap effect "TouchFX", the hand "TutoHand", the back button and
// the manager on "GameManager". The manager builds the scene template ("HuntScene": the scroll
// view "ScrollView" with the stage "Stage", its keywords "hunt_img_keyword_{word}", the marks
// "StartPos" and "EndPos"; the sticker row "Stickers" and the popup "Popup") in one of two layouts.
#include <string>
#include <vector>

#include "platform/runtime/Math.h"

namespace ScavengerHunt {

void RegisterScene();
// Where the keyword places of a layout (1 or 2) sit, as shares of the stage's width and height
// from its centre; the first three lie in the stage's left half.
const std::vector<Engine::Vector2>& LayoutPlaces(int variant);

}  // namespace ScavengerHunt

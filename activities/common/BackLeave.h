#pragma once
// The leave of an activity's own back-button component: every sound stopped, the unit close reported
// as a back, the root object told to go back, then the button takes no more taps. Nothing happens
// while the button does not take taps, so a second tap during the leave is not a second leave.
#include "platform/ui/Button.h"

namespace Activities {

void LeaveByBackButton(Engine::Button* button);

}  // namespace Activities

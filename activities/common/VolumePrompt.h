#pragma once
// The prompt to turn the sound up before an activity's frame starts: a message box with one button.
#include <functional>

#include "platform/scene/GameObject.h"

namespace Activities {

// Shows the prompt; `onOk` runs when its button is pressed, while `owner` still lives.
void CheckDeviceVolume(Engine::MonoBehaviour* owner, std::function<void()> onOk);

}  // namespace Activities

#pragma once
// The host of the accounts' long flows.
#include "platform/scene/GameObject.h"

namespace AccountsRoutines {

// The root object (a restart ends the flows), else the accounts' own host object, kept across
// loads.
Engine::MonoBehaviour* Host();

}  // namespace AccountsRoutines

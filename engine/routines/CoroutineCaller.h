#pragma once
// An empty behaviour that only hosts routines (the waits of scene state machines run on one).
#include "platform/scene/GameObject.h"

class CoroutineCaller : public Engine::MonoBehaviour {};

#pragma once
// The scene's delay runner: an empty behaviour that hosts routines for code without a host.
#include "platform/scene/Component.h"

class CoroutineCaller : public Engine::MonoBehaviour {};

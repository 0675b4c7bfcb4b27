#pragma once
// Everything of the frame loop, objects, components, scenes and routines.
#include "platform/runtime/Math.h"
#include "platform/scene/AppLifecycle.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Signal.h"
#include "platform/scene/Transform.h"

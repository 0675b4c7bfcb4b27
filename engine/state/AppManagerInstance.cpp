/*
 * Defines the per-world slot only; no manager is created here.
 */
#include "engine/state/AppManagerInstance.h"

Engine::PerWorld<Engine::Ref<Engine::MonoBehaviour>> AppManagerInstance::_instance;

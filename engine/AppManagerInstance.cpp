#include "engine/AppManagerInstance.h"

Engine::PerWorld<Engine::Ref<Engine::MonoBehaviour>> AppManagerInstance::_instance;

#include "engine/state/AppManagerInstance.h"

Engine::Ref<Engine::MonoBehaviour> AppManagerInstance::_instance;

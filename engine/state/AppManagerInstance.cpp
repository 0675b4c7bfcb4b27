#include "engine/AppManagerInstance.h"

Engine::Ref<Engine::MonoBehaviour> AppManagerInstance::_instance;

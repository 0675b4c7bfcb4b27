#pragma once
// Loads a character model and places it under its own object, so that the model is the object's
// first child. The lesson layer provides the loading; components here only test for it.
#include "platform/scene/GameObject.h"

class CharacterLoader : public Engine::MonoBehaviour {};

#include "engine/MasterTableUICountrycode.h"

Engine::OrderedMap<int32_t, MasterInfoUICountrycode> MasterTableUICountrycode::mstTableUICountrycode;

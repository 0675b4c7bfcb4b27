#include "engine/localization/MasterTableUICountrycode.h"

Engine::PerWorld<Engine::OrderedMap<int32_t, MasterInfoUICountrycode>>
    MasterTableUICountrycode::mstTableUICountrycode;

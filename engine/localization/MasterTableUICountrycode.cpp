#include "engine/localization/MasterTableUICountrycode.h"

Engine::OrderedMap<int32_t, MasterInfoUICountrycode> MasterTableUICountrycode::mstTableUICountrycode;

#pragma once
// The master data's country-code table as the engine helpers read it. The master-data store
// fills it from the table "ui_countrycode" when the master data loads, one entry per row in the
// order the rows come back; it is empty until then.
#include <cstdint>
#include <string>

#include "platform/runtime/OrderedMap.h"
#include "platform/runtime/PerWorld.h"

// One country row.
struct MasterInfoUICountrycode {
  int32_t UICountrycodeMid = 0;
  int32_t Version = 0;
  std::string Countryname;  // the display name
  int32_t Countrycode = 0;  // dialling code without the plus sign
};

class MasterTableUICountrycode {
 public:
  static Engine::PerWorld<Engine::OrderedMap<int32_t, MasterInfoUICountrycode>> mstTableUICountrycode;
};

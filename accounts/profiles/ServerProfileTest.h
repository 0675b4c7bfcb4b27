#pragma once
// A child profile as the message server peer keeps it: avatar 4, girl, born 2018.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

#include "tests/peers/MessageServerPeer.h"

inline Peers::MessageServerPeer::Json ServerProfile(const std::string& id, const std::string& name,
                                                    int64_t created = 100, int64_t updated = 0) {
  return {{"profId", id}, {"profName", name},    {"birthYear", 2018}, {"gender", 1},
          {"avatar", 4},  {"createTm", created}, {"updateTm", updated}};
}

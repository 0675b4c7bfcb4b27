#pragma once
// The phonemes a parent put on one child's practice schedule, as the phoneme scheduler stores them.
#include <string>
#include <vector>

#include "platform/runtime/Reflection.h"

namespace VazDashboard::Services {

struct ScheduledPhonemesData {
  std::string profileID;
  std::vector<std::string> phonemes;
  VESK_RECORD(ScheduledPhonemesData, profileID, phonemes)
};

}  // namespace VazDashboard::Services

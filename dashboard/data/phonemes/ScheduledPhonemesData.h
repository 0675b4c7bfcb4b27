#pragma once
// The scheduled phonemes data.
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

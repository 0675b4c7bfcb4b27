#pragma once
// The time a child spent learning, in total and per day, as the progress service sends it.
#include <cstdint>
#include <vector>

#include "platform/runtime/Reflection.h"
#include "web/rest/api/BaseRestApi.h"

namespace VazDashboard::VeskData::Online::Models {

struct TimeSpentDto {
  int64_t Total = 0;
  std::vector<int64_t> Days;
  VESK_RECORD(TimeSpentDto, Total, Days)
};

}  // namespace VazDashboard::VeskData::Online::Models

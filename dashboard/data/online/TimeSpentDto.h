#pragma once
// The time spent as the progress service sends it.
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

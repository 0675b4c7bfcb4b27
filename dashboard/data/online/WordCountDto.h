#pragma once
// The keywords a child learned, in total and per day, as the progress service sends them.
#include <cstdint>
#include <vector>

#include "platform/runtime/Reflection.h"
#include "web/rest/api/BaseRestApi.h"

namespace VazDashboard::VeskData::Online::Models {

struct WordCountDto {
  int32_t Total = 0;
  std::vector<int32_t> Days;
  VESK_RECORD(WordCountDto, Total, Days)
};

}  // namespace VazDashboard::VeskData::Online::Models

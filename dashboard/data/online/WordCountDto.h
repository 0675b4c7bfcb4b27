#pragma once
// The word count as the progress service sends it.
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

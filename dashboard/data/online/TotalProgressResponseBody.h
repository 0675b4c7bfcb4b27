#pragma once
// The total progress response body as the progress service sends it.
#include <cstdint>
#include <vector>

#include "dashboard/data/online/ProgramCompletionDto.h"
#include "dashboard/data/online/WordStatisticsDto.h"
#include "platform/runtime/Reflection.h"
#include "web/rest/api/BaseRestApi.h"

namespace VazDashboard::VeskData::Online::Models {

struct TotalProgressResponseBody {
  int64_t TimestampTotal = 0;
  int32_t ExposedWordCount = 0, RecalledWordCount = 0;
  std::vector<ProgramCompletionDto> ProgramCompletionList;
  std::vector<WordStatisticsDto> WordStatisticsList;
  VESK_RECORD(TotalProgressResponseBody, TimestampTotal, ExposedWordCount, RecalledWordCount,
              ProgramCompletionList, WordStatisticsList)
};

}  // namespace VazDashboard::VeskData::Online::Models

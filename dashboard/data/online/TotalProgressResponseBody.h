#pragma once
// The progress service's answer on a child's total progress: time, exposed and recalled word
// counts, each program's completion and each word's statistics.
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

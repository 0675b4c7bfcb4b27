#pragma once
// The weekly progress response body as the progress service sends it.
#include "dashboard/data/online/TimeSpentDto.h"
#include "dashboard/data/online/WordCountDto.h"
#include "platform/runtime/Reflection.h"
#include "web/rest/api/BaseRestApi.h"

namespace VazDashboard::VeskData::Online::Models {

struct WeeklyProgressResponseBody {
  TimeSpentDto TimeSpent;
  WordCountDto WordCount;
  VESK_RECORD(WeeklyProgressResponseBody, TimeSpent, WordCount)
};

}  // namespace VazDashboard::VeskData::Online::Models

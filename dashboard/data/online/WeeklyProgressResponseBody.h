#pragma once
// The progress service's answer on one week of a child's progress: time spent and words learned.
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

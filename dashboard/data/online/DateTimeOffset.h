#pragma once
// A clock time with its offset from UTC.
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Reflection.h"
#include "web/rest/api/BaseRestApi.h"

namespace VazDashboard::VeskData::Online {

// A clock time with its offset from UTC.
struct DateTimeOffset {
  Engine::DateTime ClockTime;
  Engine::TimeSpan Offset;
};

}  // namespace VazDashboard::VeskData::Online

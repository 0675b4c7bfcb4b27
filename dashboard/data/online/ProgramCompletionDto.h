#pragma once
// How many of a program's activities a child completed, as the progress service sends it.
#include <cstdint>
#include <string>

#include "platform/runtime/Reflection.h"
#include "web/rest/api/BaseRestApi.h"

namespace VazDashboard::VeskData::Online::Models {

struct ProgramCompletionDto {
  std::string ProgramID;
  int32_t CompletedActivityCount = 0, TotalActivityCount = 0;
  VESK_RECORD(ProgramCompletionDto, ProgramID, CompletedActivityCount, TotalActivityCount)
};

}  // namespace VazDashboard::VeskData::Online::Models

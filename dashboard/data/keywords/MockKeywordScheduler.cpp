/*
 * Writes one debug log line for each keyword, in list order, ending in " scheduled." or "
 * unscheduled."; an empty list logs nothing, and no state is kept between calls.
 */
#include "dashboard/data/keywords/MockKeywordScheduler.h"

#include "dashboard/core/LiveData.h"
#include "dashboard/core/TaskExtensions.h"
#include "engine/debug/Debug.h"

namespace VazDashboard::Services {

void MockKeywordScheduler::AddToSchedule(const std::vector<std::string>& keywords) {
  for (const auto& keyword : keywords) Debug::Log(keyword + " scheduled.");
}

void MockKeywordScheduler::RemoveFromSchedule(const std::vector<std::string>& keywords) {
  for (const auto& keyword : keywords) Debug::Log(keyword + " unscheduled.");
}

}  // namespace VazDashboard::Services

#pragma once
// Turns a child's weekly report into the short messages the inbox and the weekly report popup show.
#include <string>
#include <vector>

#include "dashboard/data/weeklyreport/IWeeklyReportService.h"
#include "dashboard/data/weeklyreport/WeeklyReportModel.h"

namespace VazDashboard {

// The messages of a weekly report, shared by the inbox and the weekly report popup.
class WeeklyReportMessages {
 public:
  // The level message first, then the other non-blank texts in a freshly drawn order.
  static std::vector<std::string> Create(const Model::WeeklyReport::WeeklyReportModel& report,
                                         const std::string& profileName);
  // Fisher-Yates over the engine's shared random generator.
  static void Shuffle(std::vector<std::string>& list);
};

}  // namespace VazDashboard

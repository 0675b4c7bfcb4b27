/*
 * Fetches a profile's weekly report and passes it to the display action, either at once or only if
 * the notification service agrees.
 */
#include "dashboard/data/weeklyreport/DefaultWeeklyReportService.h"

#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/weeklyreport/WeeklyReportModel.h"

namespace VazDashboard::Services {

void DefaultWeeklyReportService::DisplayIfReady(const std::string& profileID) {
  if (notifications->ShouldDisplayWeeklyReport(profileID)) Display(profileID);
}

void DefaultWeeklyReportService::Display(const std::string& profileID) {
  // The callback captures a copy of the action instead of this, so it does not depend on the
  // service still existing when the report arrives.
  auto action = display;
  ExecuteAsync(repository->GetWeeklyReport(profileID),
               [action](const Repository::WeeklyReport::Report& report) {
                 if (action) action(report);
               });
}

}  // namespace VazDashboard::Services

#include "dashboard/data/weeklyreport/WeeklyReportNotificationService.h"

#include "core/storage/IStorage.h"
#include "dashboard/core/DateExtensions.h"
#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/weeklyreport/WeeklyReportNotificationModel.h"
#include "engine/debug/Debug.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Format.h"
#include "records/database/IVeskData.h"

namespace VazDashboard::Services {

using Model::WeeklyReport::WeeklyReportNotificationModel;

bool WeeklyReportNotificationService::TryRead(const std::string& profileID,
                                              WeeklyReportNotificationModel& entry) {
  return !profileID.empty() && storage->TryGetData(profileID, entry);
}

void WeeklyReportNotificationService::Store(const WeeklyReportNotificationModel& entry) {
  storage->SetData(entry.ID, false, entry);
  storage->Save();
}

bool WeeklyReportNotificationService::DisplayedWeeklyReportToday(const std::string& profileID) {
  WeeklyReportNotificationModel entry;
  return TryRead(profileID, entry) && entry.ReadDate >= Engine::DateTime::Now().Date();
}

// A report of no profile (shown before the host posts the id) is not remembered.
void WeeklyReportNotificationService::SetDisplayedWeeklyReport(const std::string& profileID) {
  if (profileID.empty()) return;
  WeeklyReportNotificationModel entry;
  if (!TryRead(profileID, entry)) entry = WeeklyReportNotificationModel(profileID);
  entry.ID = profileID;
  entry.ReadDate = Engine::DateTime::Now().Date();
  Store(entry);
}

void WeeklyReportNotificationService::HideUntilNextWeek(const std::string& profileID, bool hide) {
  if (profileID.empty()) return;
  WeeklyReportNotificationModel entry;
  if (!TryRead(profileID, entry)) entry = WeeklyReportNotificationModel(profileID);
  entry.ID = profileID;
  entry.HideUntilNextWeek = hide;
  Store(entry);
}

bool WeeklyReportNotificationService::ShouldDisplayWeeklyReport(const std::string& profileID) {
  WeeklyReportNotificationModel entry;
  if (!TryRead(profileID, entry)) return true;
  if (!entry.HideUntilNextWeek) return true;
  return entry.ReadDate < Model::WeeklyReport::ReportDayOfCurrentWeek(reportDay);
}

}  // namespace VazDashboard::Services

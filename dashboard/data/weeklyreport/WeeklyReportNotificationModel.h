#pragma once
// Whether a parent has read or hidden one child's weekly report, stored per profile, and the day
// of this week the report is due.
#include <string>

#include "dashboard/core/TaskExtensions.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Reflection.h"

namespace VazDashboard::Model::WeeklyReport {

// The stored state of one profile.
class WeeklyReportNotificationModel {
 public:
  WeeklyReportNotificationModel() = default;
  explicit WeeklyReportNotificationModel(std::string id) : ID(std::move(id)) {}
  std::string ID;
  Engine::DateTime ReadDate = Engine::DateTime::MinValue();
  bool HideUntilNextWeek = false;
  VESK_RECORD(WeeklyReportNotificationModel, ID, ReadDate, HideUntilNextWeek)
};

// The report day of the current week at midnight: the latest such day on or before today.
Engine::DateTime ReportDayOfCurrentWeek(Engine::DayOfWeek reportDay);

}  // namespace VazDashboard::Model::WeeklyReport

#pragma once
// What the dashboard asks of the weekly report: load it, show it, or show it only when it is due.
#include <string>

#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/weeklyreport/WeeklyReportModel.h"
#include "platform/runtime/Task.h"

namespace VazDashboard::Services {

class IWeeklyReportService {
 public:
  virtual ~IWeeklyReportService() = default;
  virtual void DisplayIfReady(const std::string& profileID) = 0;
  virtual void Display(const std::string& profileID) = 0;
  virtual Engine::Task<Repository::WeeklyReport::Report> GetWeeklyReportAsync(
      const std::string& profileID) = 0;
};

}  // namespace VazDashboard::Services

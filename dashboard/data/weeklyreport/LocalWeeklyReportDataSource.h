#pragma once
// Weekly report read from the learning records.
#include <functional>
#include <memory>
#include <string>

#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/weeklyreport/IWeeklyReportDataSource.h"
#include "dashboard/data/weeklyreport/WeeklyReportModel.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Reflection.h"
#include "platform/runtime/Task.h"

namespace VeskData {
class IVeskData;
}

namespace VazDashboard::Configuration {
class IProgramConfigRegistry;
}

namespace VazDashboard::Repository::WeeklyReport {

// Computed from the learning records on the calling thread.
class LocalWeeklyReportDataSource final : public IWeeklyReportDataSource {
 public:
  // `startLevel`: the level the child is at before it has done a program (the level the host
  // gave, 0 when it gave none; 1 without one), read on the calling thread.
  LocalWeeklyReportDataSource(std::shared_ptr<::VeskData::IVeskData> veskData, Engine::DayOfWeek reportDay,
                              float completedProgramShare,
                              std::shared_ptr<const Configuration::IProgramConfigRegistry> programs,
                              std::function<int()> startLevel = {})
      : veskData(std::move(veskData)),
        reportDay(reportDay),
        completedProgramShare(completedProgramShare),
        programs(std::move(programs)),
        startLevel(std::move(startLevel)) {}
  Engine::Task<Report> GetAsync(const std::string& profileID) override;
  // Not supported: a not-implemented error.
  Engine::Task<std::vector<Report>> GetAllAsync() override;
  // Not supported: a not-implemented error.
  Engine::Task<void> SaveWeeklyReport(Report report) override;

 private:
  std::shared_ptr<::VeskData::IVeskData> veskData;
  Engine::DayOfWeek reportDay;
  float completedProgramShare;
  std::shared_ptr<const Configuration::IProgramConfigRegistry> programs;
  std::function<int()> startLevel;
};

}  // namespace VazDashboard::Repository::WeeklyReport

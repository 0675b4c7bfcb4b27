#pragma once
// The repository of weekly report (with `IWeeklyReportRepository`).
#include <memory>
#include <string>

#include "dashboard/data/base/BaseRepository.h"
#include "dashboard/data/weeklyreport/IWeeklyReportDataSource.h"
#include "dashboard/data/weeklyreport/WeeklyReportModel.h"
#include "platform/runtime/Task.h"

namespace VazDashboard::Repository::WeeklyReport {

using Model::WeeklyReport::WeeklyReportModel;

class IWeeklyReportRepository {
 public:
  virtual ~IWeeklyReportRepository() = default;
  virtual Engine::Task<Report> GetWeeklyReport(const std::string& profileID) = 0;
  virtual Engine::Task<void> SaveWeeklyReport(Report report) = 0;
};

class WeeklyReportRepository final : public IWeeklyReportRepository,
                                     public BaseRepository<WeeklyReportModel, std::string> {
 public:
  explicit WeeklyReportRepository(std::shared_ptr<IWeeklyReportDataSource> source)
      : BaseRepository(source), source(std::move(source)) {}
  Engine::Task<Report> GetWeeklyReport(const std::string& profileID) override {
    return BaseRepository::GetAsync(profileID, false);
  }
  Engine::Task<void> SaveWeeklyReport(Report report) override {
    return source->SaveWeeklyReport(std::move(report));
  }

 private:
  std::shared_ptr<IWeeklyReportDataSource> source;
};

}  // namespace VazDashboard::Repository::WeeklyReport

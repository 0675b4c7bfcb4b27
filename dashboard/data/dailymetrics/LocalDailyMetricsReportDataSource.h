#pragma once
// Daily metrics report read from the learning records.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/base/ProfileProgramID.h"
#include "dashboard/data/dailymetrics/DailyMetricsDataModel.h"
#include "dashboard/data/dailymetrics/DailyMetricsReportModel.h"
#include "dashboard/data/dailymetrics/IDailyMetricsDataSource.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Task.h"

namespace VeskData {
class IVeskData;
}

namespace VazDashboard::Repository::DailyMetrics {

using Model::ProfileProgramID;
using Model::DailyMetrics::DailyMetricsDataModel;
using Model::DailyMetrics::DailyMetricsReportModel;

class LocalDailyMetricsReportDataSource : public IDailyMetricsDataSource {
 public:
  // The cap, in minutes, on what one study event adds.
  static constexpr int MaximumEventDuration = 30;

  // Programs are the configured program ids, in configuration order.
  LocalDailyMetricsReportDataSource(std::shared_ptr<::VeskData::IVeskData> data, Engine::DayOfWeek weekStart,
                                    std::vector<std::string> programs);

  // Reads the records in a later turn of the main thread.
  Engine::Task<std::shared_ptr<DailyMetricsReportModel>> GetAsync(const ProfileProgramID& id) override;
  Engine::Task<std::vector<std::shared_ptr<DailyMetricsReportModel>>> GetAllAsync() override;
  // At once on the calling thread; numbers younger than five minutes are reused.
  Engine::Task<std::shared_ptr<DailyMetricsDataModel>> GetWeeklyDataForReport(
      const std::shared_ptr<DailyMetricsReportModel>& report, int weekIndex) override;

 private:
  std::shared_ptr<DailyMetricsReportModel> Build(const ProfileProgramID& id);
  Engine::TimeSpan Time(const ProfileProgramID& id, std::optional<Engine::DateTime> from,
                        std::optional<Engine::DateTime> until, const std::optional<std::string>& program);
  int32_t Words(const ProfileProgramID& id, std::optional<Engine::DateTime> from,
                std::optional<Engine::DateTime> until, const std::optional<std::string>& program);

  std::shared_ptr<::VeskData::IVeskData> data;
  Engine::DayOfWeek weekStart;
  std::vector<std::string> programs;
};

}  // namespace VazDashboard::Repository::DailyMetrics

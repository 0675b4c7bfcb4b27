/*
 * Offers the weekly metrics through an interface and a repository that implements it over a data
 * source. Loads by id or of all reports go through the base repository, while the live values come
 * from one shared selection. Selecting an id replaces the report, setting an index changes the
 * week, and the derived totals follow. Until the first selection, the report is the empty one and
 * the index is -1.
 */
#pragma once
// The selected weekly study-metrics report of a profile and program, its selected week and the
// week before it, as live values for the weekly-metrics panel and its graphs.
#include <memory>
#include <vector>

#include "dashboard/core/LiveData.h"
#include "dashboard/data/base/BaseRepository.h"
#include "dashboard/data/base/WeekSelection.h"
#include "dashboard/data/dailymetrics/DailyMetricsReportModel.h"
#include "dashboard/data/dailymetrics/DailyMetricsWeeklyModel.h"
#include "dashboard/data/dailymetrics/IDailyMetricsDataSource.h"

namespace VazDashboard::Repository::DailyMetrics {

using Model::DailyMetrics::DailyMetricsWeeklyModel;

template <class T>
using Live = std::shared_ptr<Model::Data::LiveData<T>>;

using WeekPtr = std::shared_ptr<DailyMetricsWeeklyModel>;

class IDailyMetricsReportRepository {
 public:
  virtual ~IDailyMetricsReportRepository() = default;
  virtual Engine::Task<std::shared_ptr<DailyMetricsReportModel>> GetAsync(const ProfileProgramID& id,
                                                                          bool forceRefresh = false) = 0;
  virtual Engine::Task<std::vector<std::shared_ptr<DailyMetricsReportModel>>> GetAllAsync(
      bool forceRefresh = false) = 0;
  // Loads the id's report and selects its newest week.
  virtual Engine::Task<> SetSelectedProfileProgramID(const ProfileProgramID& id) = 0;
  // Index 0 is the newest week and higher ones are older; -1 selects nothing.
  virtual void SetWeekIndex(int weekIndex) = 0;
  virtual Live<int> SelectedWeekIndex() = 0;
  virtual Live<WeekPtr> WeeklyReport() = 0;
  // Holds null when the selected week is the oldest or when none is selected.
  virtual Live<WeekPtr> PreviousWeekReport() = 0;
  virtual Live<std::vector<WeekPtr>> WeeklyReports() = 0;
  // Zero while no week is selected, as is the weekly keyword count.
  virtual Live<Engine::TimeSpan> WeeklyTimeSpent() = 0;
  virtual Live<int> WeeklyKeywordCount() = 0;
  virtual Live<Engine::TimeSpan> TotalTimeSpent() = 0;
  virtual Live<int> TotalKeywordCount() = 0;
};

class DailyMetricsReportRepository : public BaseRepository<DailyMetricsReportModel, ProfileProgramID>,
                                     public IDailyMetricsReportRepository {
 public:
  explicit DailyMetricsReportRepository(std::shared_ptr<IDailyMetricsDataSource> source);

  Engine::Task<std::shared_ptr<DailyMetricsReportModel>> GetAsync(const ProfileProgramID& id,
                                                                  bool forceRefresh = false) override {
    // The qualified name is needed: a plain GetAsync would find this override and call itself
    // without end.
    return BaseRepository::GetAsync(id, forceRefresh);
  }
  Engine::Task<std::vector<std::shared_ptr<DailyMetricsReportModel>>> GetAllAsync(
      bool forceRefresh = false) override {
    return BaseRepository::GetAllAsync(forceRefresh);
  }
  Engine::Task<> SetSelectedProfileProgramID(const ProfileProgramID& id) override;
  // Writes only the index; the week and the week before it are worked out by the selection, so
  // read them after the loop has run.
  void SetWeekIndex(int weekIndex) override { selection->selectedWeekIndex->SetValue(weekIndex); }

  Live<std::shared_ptr<DailyMetricsReportModel>> Report() { return selection->report; }
  Live<int> SelectedWeekIndex() override { return selection->selectedWeekIndex; }
  Live<WeekPtr> WeeklyReport() override { return selection->weeklyReport; }
  Live<WeekPtr> PreviousWeekReport() override { return selection->previousWeekReport; }
  Live<std::vector<WeekPtr>> WeeklyReports() override;
  Live<Engine::TimeSpan> WeeklyTimeSpent() override;
  Live<int> WeeklyKeywordCount() override;
  Live<Engine::TimeSpan> TotalTimeSpent() override;
  Live<int> TotalKeywordCount() override;

 private:
  std::shared_ptr<IDailyMetricsDataSource> source;
  // Owns the report, index and week values that the getters hand out, and feeds the mapped values
  // below.
  std::shared_ptr<WeekSelection<DailyMetricsReportModel, DailyMetricsWeeklyModel>> selection;
  // These mapped values stay null until their getter is first called, so use the getters even
  // inside this class.
  Live<std::vector<WeekPtr>> weeklyReports;
  Live<Engine::TimeSpan> weeklyTimeSpent, totalTimeSpent;
  Live<int> weeklyKeywordCount, totalKeywordCount;
};

}  // namespace VazDashboard::Repository::DailyMetrics

/*
 * Offers speech reports in two ways: fetched by key through the base repository, or followed as
 * live values of one selected report and week. The fetching methods only forward to the base. The
 * live values come from the week selection, either handed out directly or mapped from it and kept
 * in members.
 */
#pragma once
// The repository of speech score daily metrics report (with `ISpeechScoreDailyMetricsReportRepository`).
#include <memory>
#include <vector>

#include "dashboard/core/LiveData.h"
#include "dashboard/data/base/BaseRepository.h"
#include "dashboard/data/base/ProfileProgramID.h"
#include "dashboard/data/base/WeekSelection.h"
#include "dashboard/data/speechdailymetrics/ISpeechScoreDailyMetricsDataSource.h"
#include "dashboard/data/speechdailymetrics/SpeechAnalysisDailyMetricsReportModel.h"
#include "dashboard/data/speechdailymetrics/SpeechAnalysisDailyMetricsWeeklyModel.h"
#include "platform/runtime/Task.h"

namespace VazDashboard::Repository::SpeechScoreDailyMetrics {

using Model::ProfileProgramID;
using Model::SpeechAnalysisDailyMetrics::SpeechAnalysisDailyMetricsReportModel;
using Model::SpeechAnalysisDailyMetrics::SpeechAnalysisDailyMetricsWeeklyModel;

// Shared ownership lets a caller keep observing the same object that the repository holds.
template <class T>
using Live = std::shared_ptr<Model::Data::LiveData<T>>;

// Lets users of the metrics depend on the operations alone, without the base repository or the
// week selection.
class ISpeechScoreDailyMetricsReportRepository {
 public:
  // Needed so that an implementation can be destroyed through a pointer to this interface.
  virtual ~ISpeechScoreDailyMetricsReportRepository() = default;
  virtual Engine::Task<ReportPtr> GetAsync(const ProfileProgramID& id, bool forceRefresh = false) = 0;
  virtual Engine::Task<std::vector<ReportPtr>> GetAllAsync(bool forceRefresh = false) = 0;
  // Loads the id's report and selects its newest week.
  virtual Engine::Task<> SetSelectedProfileProgramID(const ProfileProgramID& id) = 0;
  // Weeks count from the newest, so 0 is the latest week and larger numbers go back in time.
  virtual void SetWeekIndex(int weekIndex) = 0;
  virtual Live<int> SelectedWeekIndex() = 0;
  virtual Live<WeekPtr> WeeklyReport() = 0;
  // The week at the selected index + 1; it becomes null when the oldest week is selected.
  virtual Live<WeekPtr> PreviousWeekReport() = 0;
  virtual Live<std::vector<WeekPtr>> WeeklyReports() = 0;
  // This and the accuracy below belong to the selected week and are 0 while it has no numbers.
  virtual Live<int> WeeklySpeechCount() = 0;
  virtual Live<float> WeeklyAccuracy() = 0;
  // This and the accuracy below cover the whole report, whichever week is selected.
  virtual Live<int> TotalSpeechCount() = 0;
  virtual Live<float> TotalAccuracy() = 0;
};

class SpeechScoreDailyMetricsReportRepository final
    : public BaseRepository<SpeechAnalysisDailyMetricsReportModel, ProfileProgramID>,
      public ISpeechScoreDailyMetricsReportRepository {
 public:
  // Weeks are computed on pool threads.
  explicit SpeechScoreDailyMetricsReportRepository(
      std::shared_ptr<ISpeechScoreDailyMetricsDataSource> source);

  // The qualified call is essential: without BaseRepository:: the method would call itself. The
  // default argument is repeated because defaults follow the static type of the object expression,
  // not the override that runs.
  Engine::Task<ReportPtr> GetAsync(const ProfileProgramID& id, bool forceRefresh = false) override {
    return BaseRepository::GetAsync(id, forceRefresh);
  }
  Engine::Task<std::vector<ReportPtr>> GetAllAsync(bool forceRefresh = false) override {
    return BaseRepository::GetAllAsync(forceRefresh);
  }
  Engine::Task<> SetSelectedProfileProgramID(const ProfileProgramID& id) override;
  // Writes the index without checking it against the number of weeks, so the caller has to pass
  // one that exists.
  void SetWeekIndex(int weekIndex) override { selection->selectedWeekIndex->SetValue(weekIndex); }

  // Not part of the interface, so it is reachable only through the concrete class.
  Live<ReportPtr> Report() { return selection->report; }
  Live<int> SelectedWeekIndex() override { return selection->selectedWeekIndex; }
  Live<WeekPtr> WeeklyReport() override { return selection->weeklyReport; }
  Live<WeekPtr> PreviousWeekReport() override { return selection->previousWeekReport; }
  Live<std::vector<WeekPtr>> WeeklyReports() override;
  Live<int> WeeklySpeechCount() override;
  Live<float> WeeklyAccuracy() override;
  Live<int> TotalSpeechCount() override;
  Live<float> TotalAccuracy() override;

 private:
  std::shared_ptr<ISpeechScoreDailyMetricsDataSource> source;
  // Shared by all the live getters, so they describe the same selected report and week.
  std::shared_ptr<WeekSelection<SpeechAnalysisDailyMetricsReportModel, SpeechAnalysisDailyMetricsWeeklyModel>>
      selection;
  // These mapped values are null until their getter is first called.
  Live<std::vector<WeekPtr>> weeklyReports;
  Live<int> weeklySpeechCount, totalSpeechCount;
  Live<float> weeklyAccuracy, totalAccuracy;
};

}  // namespace VazDashboard::Repository::SpeechScoreDailyMetrics

#pragma once
// A child's weekly speaking metrics (sentences scored by the speech service and their accuracy)
// per day, per week and over the latest hundred scores: a report lists its weeks newest first,
// and a week's numbers are computed from the fetched scores when it is asked for and reused for
// five minutes. The repository offers the selected week and the week before it as live values.
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "dashboard/core/LiveData.h"
#include "dashboard/data/BaseRepository.h"
#include "dashboard/data/IHasUniqueID.h"
#include "dashboard/data/ProfileProgramID.h"
#include "dashboard/data/SpeechAnalysis.h"
#include "dashboard/data/WeekSelection.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Task.h"

namespace VeskData {
class IVeskData;
}

namespace VazDashboard::Model::SpeechAnalysisDailyMetrics {

using SpeechAnalysis::SpeechScoreModel;

class SpeechAnalysisDailyReportModel {
 public:
  SpeechAnalysisDailyReportModel(Engine::DateTime date, std::vector<SpeechScoreModel> scores);
  Engine::DateTime Date() const { return date; }
  const std::vector<SpeechScoreModel>& SpeechScoreModels() const { return scores; }
  // The mean of the scores in percent; 0 without any.
  float AvgAccuracy() const { return avgAccuracy; }

 private:
  Engine::DateTime date;
  std::vector<SpeechScoreModel> scores;
  float avgAccuracy = 0;
};

class SpeechAnalysisDailyMetricsDataModel {
 public:
  explicit SpeechAnalysisDailyMetricsDataModel(std::vector<SpeechAnalysisDailyReportModel> dailyReports);

  int32_t TotalSpeechCount = 0;
  // The mean of the days' accuracies, silent days counting as 0; 0 without any speech.
  float TotalAccuracy = 0;
  const std::vector<SpeechAnalysisDailyReportModel>& DailyReports() const { return dailyReports; }
  std::optional<int32_t> PreviousSpeechCount, NextSpeechCount;
  std::optional<float> PreviousAccuracy, NextAccuracy;
  Engine::DateTime GeneratedDate;

  int32_t FirstDaySpeechCount() const;
  int32_t LastDaySpeechCount() const;
  float FirstDayAccuracy() const;
  float LastDayAccuracy() const;
  // Halfway to the neighbouring week's nearest day.
  void UpdatePreviousValues(int32_t previousSpeechCount, float previousAccuracy);
  void UpdateNextValues(int32_t nextSpeechCount, float nextAccuracy);

 private:
  std::vector<SpeechAnalysisDailyReportModel> dailyReports;
};

// One week [From, Until); its numbers are replaced whole, so a reader on another thread sees the
// old numbers or the new ones.
class SpeechAnalysisDailyMetricsWeeklyModel {
 public:
  Engine::DateTime From, Until;
  int32_t FirstDailyIndex = 0;
  std::shared_ptr<SpeechAnalysisDailyMetricsDataModel> Data() const {
    std::lock_guard lock(mutex);
    return data;
  }
  void SetData(std::shared_ptr<SpeechAnalysisDailyMetricsDataModel> value) {
    std::lock_guard lock(mutex);
    data = std::move(value);
  }

 private:
  mutable std::mutex mutex;
  std::shared_ptr<SpeechAnalysisDailyMetricsDataModel> data;  // none until computed
};

class SpeechAnalysisDailyMetricsReportModel : public CommonInterfaces::IHasUniqueID<ProfileProgramID> {
 public:
  using WeekPtr = std::shared_ptr<SpeechAnalysisDailyMetricsWeeklyModel>;
  // The weeks are kept newest first.
  SpeechAnalysisDailyMetricsReportModel(ProfileProgramID id, Engine::DateTime from, Engine::DateTime until,
                                        std::vector<WeekPtr> weeks);
  // No key, today for both dates, no weeks; made once.
  static const std::shared_ptr<SpeechAnalysisDailyMetricsReportModel>& Empty();

  const ProfileProgramID& ID() const override { return id; }
  Engine::DateTime From() const { return from; }
  Engine::DateTime Until() const { return until; }
  const std::vector<WeekPtr>& WeeklyReports() const { return weeks; }
  int32_t LifetimeSpeechCount = 0;
  float LifetimeAccuracy = 0;

  // For reports whose weeks all carry their numbers: each week's ends from its neighbours.
  void UpdateAllWeeksPreviousAndNextValues();

 private:
  ProfileProgramID id;
  Engine::DateTime from, until;
  std::vector<WeekPtr> weeks;
};

}  // namespace VazDashboard::Model::SpeechAnalysisDailyMetrics

namespace VazDashboard::Repository::SpeechScoreDailyMetrics {

using Model::ProfileProgramID;
using Model::SpeechAnalysisDailyMetrics::SpeechAnalysisDailyMetricsDataModel;
using Model::SpeechAnalysisDailyMetrics::SpeechAnalysisDailyMetricsReportModel;
using Model::SpeechAnalysisDailyMetrics::SpeechAnalysisDailyMetricsWeeklyModel;
using ReportPtr = std::shared_ptr<SpeechAnalysisDailyMetricsReportModel>;
using WeekPtr = std::shared_ptr<SpeechAnalysisDailyMetricsWeeklyModel>;
using DataPtr = std::shared_ptr<SpeechAnalysisDailyMetricsDataModel>;

class ISpeechScoreDailyMetricsDataSource : public IDataSource<SpeechAnalysisDailyMetricsReportModel, ProfileProgramID> {
 public:
  // The numbers of the week at `weekIndex`, stored into that week.
  virtual Engine::Task<DataPtr> GetWeeklyDataForReport(const ReportPtr& report, int weekIndex) = 0;
};

class LocalSpeechScoreDailyMetricsReportDataSource final
    : public ISpeechScoreDailyMetricsDataSource,
      public std::enable_shared_from_this<LocalSpeechScoreDailyMetricsReportDataSource> {
 public:
  static constexpr int ScoreCount = 100;

  LocalSpeechScoreDailyMetricsReportDataSource(std::shared_ptr<VeskData::IVeskData> data, Engine::DayOfWeek weekStart,
                                               std::shared_ptr<Services::ISpeechAnalysisService> speechAnalysis);

  // Reads the records in a later turn of the main thread, then the latest scores.
  Engine::Task<ReportPtr> GetAsync(const ProfileProgramID& id) override;
  Engine::Task<std::vector<ReportPtr>> GetAllAsync() override;
  // On the calling thread, from the scores the latest report fetched; numbers younger than five
  // minutes are reused. ArgumentOutOfRangeException("weekIndex") past the weeks.
  Engine::Task<DataPtr> GetWeeklyDataForReport(const ReportPtr& report, int weekIndex) override;

 private:
  using Scores = std::vector<Model::SpeechAnalysis::SpeechScoreModel>;
  ReportPtr Build(const ProfileProgramID& id, std::optional<Engine::DateTime> begin,
                  const std::shared_ptr<const Scores>& scores) const;

  std::shared_ptr<VeskData::IVeskData> data;
  Engine::DayOfWeek weekStart;
  std::shared_ptr<Services::ISpeechAnalysisService> speechAnalysis;
  mutable std::mutex scoresMutex;
  std::shared_ptr<const Scores> scores = std::make_shared<const Scores>();  // replaced whole
};

template <class T>
using Live = std::shared_ptr<Model::Data::LiveData<T>>;

class ISpeechScoreDailyMetricsReportRepository {
 public:
  virtual ~ISpeechScoreDailyMetricsReportRepository() = default;
  virtual Engine::Task<ReportPtr> GetAsync(const ProfileProgramID& id, bool forceRefresh = false) = 0;
  virtual Engine::Task<std::vector<ReportPtr>> GetAllAsync(bool forceRefresh = false) = 0;
  // Loads the id's report and selects its newest week.
  virtual Engine::Task<> SetSelectedProfileProgramID(const ProfileProgramID& id) = 0;
  virtual void SetWeekIndex(int weekIndex) = 0;
  virtual Live<int> SelectedWeekIndex() = 0;
  virtual Live<WeekPtr> WeeklyReport() = 0;
  virtual Live<WeekPtr> PreviousWeekReport() = 0;
  virtual Live<std::vector<WeekPtr>> WeeklyReports() = 0;
  virtual Live<int> WeeklySpeechCount() = 0;
  virtual Live<float> WeeklyAccuracy() = 0;
  virtual Live<int> TotalSpeechCount() = 0;
  virtual Live<float> TotalAccuracy() = 0;
};

class SpeechScoreDailyMetricsReportRepository final
    : public BaseRepository<SpeechAnalysisDailyMetricsReportModel, ProfileProgramID>,
      public ISpeechScoreDailyMetricsReportRepository {
 public:
  // Weeks are computed on pool threads.
  explicit SpeechScoreDailyMetricsReportRepository(std::shared_ptr<ISpeechScoreDailyMetricsDataSource> source);

  Engine::Task<ReportPtr> GetAsync(const ProfileProgramID& id, bool forceRefresh = false) override {
    return BaseRepository::GetAsync(id, forceRefresh);
  }
  Engine::Task<std::vector<ReportPtr>> GetAllAsync(bool forceRefresh = false) override {
    return BaseRepository::GetAllAsync(forceRefresh);
  }
  Engine::Task<> SetSelectedProfileProgramID(const ProfileProgramID& id) override;
  void SetWeekIndex(int weekIndex) override { selection->selectedWeekIndex->SetValue(weekIndex); }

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
  std::shared_ptr<WeekSelection<SpeechAnalysisDailyMetricsReportModel, SpeechAnalysisDailyMetricsWeeklyModel>> selection;
  Live<std::vector<WeekPtr>> weeklyReports;
  Live<int> weeklySpeechCount, totalSpeechCount;
  Live<float> weeklyAccuracy, totalAccuracy;
};

}  // namespace VazDashboard::Repository::SpeechScoreDailyMetrics

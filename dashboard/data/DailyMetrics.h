#pragma once
// A child's weekly study metrics (minutes and distinct keywords per day, per program, per week and
// over all time) read from the learning records: a report lists its weeks newest first, and a
// week's numbers are computed when it is asked for and reused for five minutes.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dashboard/data/BaseRepository.h"
#include "dashboard/data/IHasUniqueID.h"
#include "dashboard/data/ProfileProgramID.h"
#include "dashboard/data/ProgressModels.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Task.h"

namespace VeskData {
class IVeskData;
}

namespace VazDashboard::Model {

// One day's study time and distinct keywords; the program is the report's filter.
struct DailyReportModel {
  Engine::DateTime Date;
  Engine::TimeSpan Time;
  int32_t Keywords = 0;
  std::optional<std::string> ProgramID;
};

// The daily report card: what a child did, per content category (a value; copies are independent).
class DailyReportCardModel {
 public:
  DailyReportCardModel(std::string id, int32_t level, int32_t lesson, Engine::TimeSpan studyDuration,
                       std::vector<CategorizedStatistic> statsOrderedByMostRecent,
                       int32_t completedActivityCount, int32_t learnedKeywordCount,
                       int32_t spokenSentenceCount, int32_t learnedSongCount, int32_t readBookCount);
  // No id, level and lesson 1, the minimum duration, nothing counted; built once, read as copies.
  static DailyReportCardModel Empty();

  const std::string& ID() const { return id; }
  int32_t Level() const { return level; }
  int32_t Lesson() const { return lesson; }
  Engine::TimeSpan StudyDuration() const { return studyDuration; }
  Engine::DateTime GeneratedDate() const { return generatedDate; }
  const std::vector<CategorizedStatistic>& StatsOrderedByMostRecent() const { return stats; }
  int32_t CompletedActivityCount() const { return completedActivityCount; }
  int32_t LearnedKeywordCount() const { return learnedKeywordCount; }
  int32_t SpokenSentenceCount() const { return spokenSentenceCount; }
  int32_t LearnedSongCount() const { return learnedSongCount; }
  int32_t ReadBookCount() const { return readBookCount; }

 private:
  std::string id;
  int32_t level, lesson;
  Engine::TimeSpan studyDuration;
  Engine::DateTime generatedDate;
  std::vector<CategorizedStatistic> stats;
  int32_t completedActivityCount, learnedKeywordCount, spokenSentenceCount, learnedSongCount, readBookCount;
};

}  // namespace VazDashboard::Model

namespace VazDashboard::Model::DailyMetrics {

// The numbers of one week.
class DailyMetricsDataModel {
 public:
  DailyMetricsDataModel(int32_t keywordCount, std::vector<DailyReportModel> dailyReports,
                        std::vector<LevelReportModel> levelReports);

  Engine::TimeSpan TotalTimeSpent;
  int32_t TotalKeywordCount;
  const std::vector<DailyReportModel>& DailyReports() const { return dailyReports; }
  const std::vector<LevelReportModel>& LevelReports() const { return levelReports; }
  // Halfway to the neighbouring days (minutes, keywords); absent at a report's ends.
  std::optional<float> PreviousTimeSpent, NextTimeSpent, PreviousWordCount, NextWordCount;
  Engine::DateTime GeneratedDate;

  float FirstDayMinutes() const;
  float LastDayMinutes() const;
  int32_t FirstDayWordCount() const;
  int32_t LastDayWordCount() const;
  void UpdatePreviousValues(Engine::TimeSpan previousTimeSpent, int32_t previousWordCount);
  void UpdateNextValues(Engine::TimeSpan nextTimeSpent, int32_t nextWordCount);

 private:
  std::vector<DailyReportModel> dailyReports;
  std::vector<LevelReportModel> levelReports;
};

struct DailyMetricsWeeklyModel {
  Engine::DateTime From, Until;  // Until = From + 7 days
  int32_t FirstDailyIndex = 0;
  std::shared_ptr<DailyMetricsDataModel> Data;  // null until computed
};

class DailyMetricsReportModel : public CommonInterfaces::IHasUniqueID<ProfileProgramID> {
 public:
  // The weeks are kept newest first.
  DailyMetricsReportModel(ProfileProgramID id, Engine::DateTime from, Engine::DateTime until,
                          std::vector<std::shared_ptr<DailyMetricsWeeklyModel>> weeks);
  // No key, today for both dates, no weeks; made once.
  static const std::shared_ptr<DailyMetricsReportModel>& Empty();

  const ProfileProgramID& ID() const override { return id; }
  Engine::DateTime From() const { return from; }
  Engine::DateTime Until() const { return until; }
  const std::vector<std::shared_ptr<DailyMetricsWeeklyModel>>& WeeklyReports() const { return weeks; }
  Engine::TimeSpan LifetimeTimeSpent;
  int32_t LifetimeKeywordCount = 0;

  // For reports whose weeks all carry their numbers: each week's ends from its neighbours.
  void UpdateAllWeeksPreviousAndNextValues();

 private:
  ProfileProgramID id;
  Engine::DateTime from, until;
  std::vector<std::shared_ptr<DailyMetricsWeeklyModel>> weeks;
};

}  // namespace VazDashboard::Model::DailyMetrics

namespace VazDashboard::Repository::DailyMetrics {

using Model::ProfileProgramID;
using Model::DailyMetrics::DailyMetricsDataModel;
using Model::DailyMetrics::DailyMetricsReportModel;

class IDailyMetricsDataSource : public IDataSource<DailyMetricsReportModel, ProfileProgramID> {
 public:
  // The numbers of the week at `weekIndex`, stored into that week.
  virtual Engine::Task<std::shared_ptr<DailyMetricsDataModel>> GetWeeklyDataForReport(
      const std::shared_ptr<DailyMetricsReportModel>& report, int weekIndex) = 0;
};

class LocalDailyMetricsReportDataSource : public IDailyMetricsDataSource {
 public:
  // The cap, in minutes, on what one study event adds.
  static constexpr int MaximumEventDuration = 30;

  // Programs are the configured program ids, in configuration order.
  LocalDailyMetricsReportDataSource(std::shared_ptr<VeskData::IVeskData> data, Engine::DayOfWeek weekStart,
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

  std::shared_ptr<VeskData::IVeskData> data;
  Engine::DayOfWeek weekStart;
  std::vector<std::string> programs;
};

}  // namespace VazDashboard::Repository::DailyMetrics

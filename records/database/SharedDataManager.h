#pragma once
// The learning-records database: the one connection to its SQLite file, opened read-write,
// created when missing, in the serialised threading mode. Construction checks the structure of
// the 18 tables (migrating, or keeping aside and recreating, those whose columns differ) and
// writes the seeds, all in one transaction that is rolled back whole on an error. It then logs
// events (IDataLog), plans reviews and suggests activities, and answers the queries (IDataQuery
// and the reports). Times are Unix milliseconds; errors of statements other than the row writer
// reach the caller. Main thread only.
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "records/database/IVeskData.h"
#include "records/database/SeedLoaders.h"

namespace VeskData {

// A value bound to a statement parameter: NULL, an integer, a real or a text.
using SqlValue = std::variant<std::monostate, int64_t, double, std::string>;
// Column names and their values, in insertion order.
using SqlValues = std::vector<std::pair<std::string, SqlValue>>;

SqlValue Sql(const std::optional<std::string>& text);
SqlValue Sql(std::optional<int64_t> number);

class Where;

class SharedDataManager : public ISharedDataManager, public IDataLog, public IDataQuery {
 public:
  // How long a statement waits for a lock that another connection holds.
  static constexpr int kBusyTimeoutMs = 5000;
  // The eight seeds, each absent or a sequence of rows.
  struct Seeds {
    Seed programWords, activityWords, programOrder, subprogramOrder, activityTypeOrder, ipa, phonemes,
        traceTypes;
  };
  static constexpr int kOpenFlags = 0x10006;  // read-write, create, full mutex
  static constexpr int64_t kInitialReviewDelta = 28'800'000;
  static constexpr int kRecursionLimit = 100'000;

  SharedDataManager(const std::string& path, Seeds seeds);
  ~SharedDataManager() override;

  // ---- schema ----
  void DBCopy(const std::string& path) override;
  // Writes one row; the new row id, or none when the statement failed (the failure is not thrown).
  std::optional<int64_t> Insert(const std::string& tableName, const SqlValues& values,
                                const std::optional<std::string>& schema = std::nullopt, bool replace = false,
                                const std::optional<std::vector<std::string>>& conflictTarget = std::nullopt,
                                const std::optional<std::string>& conflictAction = std::nullopt);
  static ParsedActivityId ParseActivityId(const std::optional<std::string>& activityId);
  static std::optional<int64_t> ToUnixTime(std::optional<Engine::DateTime> value);
  static std::optional<Engine::DateTime> FromUnixTime(std::optional<int64_t> milliseconds,
                                                      Engine::DateTimeKind kind);
  // True when the last structure check committed.
  bool CheckSucceeded() const { return checkSucceeded_; }
  // Rows whose write failed since the database was opened (a refused row is not thrown).
  std::uint64_t FailedWrites() const { return failedWrites_; }
  // The names the check gave tables it kept aside, in order.
  const std::vector<std::string>& TablesKeptAside() const { return keptAside_; }

  // ---- event logging ----
  void LogTimeSpent(const OptText& appId, const OptText& userId, const OptText& profileId,
                    const OptText& activityId, const OptText& activityType, int64_t openTimestamp,
                    std::optional<int64_t> closeTimestamp) override;
  void LogUnitOpen(const OptText& appId, const OptText& userId, const OptText& profileId,
                   const OptText& activityId, const OptText& activityType, int64_t openTimestamp) override;
  bool LogUnitClose(const OptText& appId, const OptText& userId, const OptText& profileId,
                    const OptText& activityId, const OptText& activityType, int64_t closeTimestamp,
                    const OptText& closeButton) override;
  void LogRecallAttempt(const OptText& appId, const OptText& userId, const OptText& profileId,
                        const OptText& activityId, const OptText& activityType, const OptText& keyword,
                        int64_t timestamp, bool correct) override;
  void LogExposure(const OptText& appId, const OptText& userId, const OptText& profileId,
                   const OptText& activityId, const OptText& activityType, const OptText& keyword,
                   ExposureType exposureType, int64_t timestamp) override;
  void LogTracing(const OptText& profileId, const OptText& activityId, int64_t timestamp, int64_t index,
                  TracePoint startPoint, const std::vector<TracePoint>& line, int64_t pointCount,
                  bool outcome, int64_t type, int64_t duration) override;

  // ---- schedule and suggestion ----
  // Re-teach rows; the array forms run in one transaction, rolled back and rethrown on an error.
  void AddUserSchedule(const OptText& profileId, const std::vector<std::string>& keywords);
  void AddUserSchedule(const OptText& profileId, const std::string& keyword);
  void RemoveUserSchedule(const OptText& profileId, const std::vector<std::string>& keywords);
  void RemoveUserSchedule(const OptText& profileId, const std::string& keyword);
  OptText GetSuggestedActivityId(const OptText& profileId) override;
  OptText GetSuggestedActivityId(const OptText& profileId, std::optional<int64_t> timestamp);
  // The other choice queries: not completed activities in curriculum order, and at random.
  std::vector<std::string> GetActivityIdsBySequence(const OptText& profileId, std::optional<int64_t> count);
  std::vector<std::string> GetRandomActivityIds(std::optional<int64_t> count);

  // ---- queries ----
  std::pair<OptTime, OptTime> GetDateRange(const OptText& profileId, const OptText& userId) override;
  Engine::TimeSpan GetTimeSpent(const OptText& profileId, const OptText& userId, const OptText& program,
                                OptTime from, OptTime until,
                                std::optional<Engine::TimeSpan> maximumEventDuration) override;
  int32_t GetWordsRecallCount(const OptText& profileId, const OptText& userId, const OptText& program,
                              OptTime from, OptTime until) override;
  int32_t GetWordsMemorizedCount(const OptText& profileId, const OptText& userId, const OptText& program,
                                 OptTime from, OptTime until) override;
  int32_t GetWordsExposedCount(const OptText& profileId, const OptText& userId, const OptText& program,
                               OptTime from, OptTime until) override;
  std::vector<ProgramStatistics> GetProgramStatistics(const OptText& profileId, const OptText& userId,
                                                      OptTime from, OptTime until) override;
  std::vector<WordStatistics> GetWordsStatisticsByProgram(const OptText& programName,
                                                          const OptText& subprogram,
                                                          std::optional<int32_t> lessonNumber,
                                                          const OptText& profileId, const OptText& userId,
                                                          OptTime from, OptTime until) override;
  std::vector<ProgramCompletion> GetProgramCompletion(const OptText& profileId, const OptText& userId,
                                                      OptTime from, OptTime until) override;
  InfoMap GetLatestActivityInfo(const OptText& profileId, const OptText& userId, OptTime until) override;
  std::vector<ActivityTypes> GetActivityTypeCountWithTimestamps(const OptText& profileId,
                                                                const OptText& userId, OptTime from,
                                                                OptTime until) override;
  std::pair<int32_t, Engine::DateTime> GetWordsExposedCountWithLatestTimestamp(const OptText& profileId,
                                                                               const OptText& userId,
                                                                               const OptText& program,
                                                                               OptTime from,
                                                                               OptTime until) override;

  // ---- reports ----
  std::vector<ProgramScores> GetProgramScores(const OptText& profileId, OptTime from, OptTime until);
  ReportCard GetReportCard(const OptText& profileId, OptTime from, OptTime until);
  ProjectionCard GetProjectionCard(const OptText& profileId, OptTime from, OptTime until);
  std::vector<KeywordDurationPoint> GetVocabularyDurationGraph(const OptText& profileId);
  std::vector<int32_t> GetVocabularyDurationGraphBinned(const OptText& profileId, int32_t numberOfBins,
                                                        std::optional<Engine::TimeSpan> timeSpan,
                                                        bool cumulative);
  Engine::OrderedMap<std::string, PhonicsStatistics> GetPhonemeStatistics(const OptText& profileId,
                                                                          OptTime from, OptTime until);
  Engine::OrderedMap<std::string, HandwritingStatistics> GetHandwritingStatistics(const OptText& profileId,
                                                                                  OptTime from,
                                                                                  OptTime until);

  // The connection, for tests and tools that read the tables directly.
  SQLite::Database& Database() { return db_; }

 private:
  class Cached;
  friend class Cached;

  // A prepared statement kept for reuse, reset and unbound when the handle goes.
  Cached Prepare(const std::string& sql);
  // The row writer's statement text, and one row written with it (values in column order).
  static std::string InsertSql(const std::string& tableName, const std::vector<std::string>& columns,
                               const std::optional<std::string>& schema, bool replace,
                               const std::optional<std::vector<std::string>>& conflictTarget,
                               const std::optional<std::string>& conflictAction);
  std::optional<int64_t> RunInsert(const std::string& sql, std::span<const SqlValue> values);
  std::optional<int64_t> RunInsert(const std::string& sql, std::initializer_list<SqlValue> values) {
    return RunInsert(sql, std::span<const SqlValue>(values.begin(), values.size()));
  }
  void CheckStructure(const std::string& schema, const Seeds* seeds);
  void WriteSeeds(const std::string& schema, const Seeds& seeds, int step);
  int ColumnCount(const std::string& schema, const std::string& table);
  std::string ColumnName(const std::string& schema, const std::string& table, int index);
  void KeepAsideOrDrop(const std::string& schema, const std::string& table);
  std::optional<int64_t> AddSchedule(const OptText& profileId, const OptText& keyword, ScheduleType type,
                                     int64_t timestamp, std::optional<int64_t> reviewDelta,
                                     const std::vector<int64_t>& dependsOn);
  void RemoveSchedules(const OptText& profileId, const OptText& keyword, std::optional<int> mask);
  std::vector<std::string> ChooseScheduled(const OptText& profileId, std::optional<int64_t> count);
  std::vector<std::pair<std::string, int>> ScheduledDetails(const OptText& profileId,
                                                            const std::string& activityId);
  bool FewExposuresInRange(const Where& range, const OptText& program, const char* alias = "t",
                           int64_t seeksPerWord = 1);
  int32_t CountWords(const char* table, const char* extra, const OptText& profileId, const OptText& userId,
                     const OptText& program, OptTime from, OptTime until, int64_t* latest);
  struct ProgramCounts;
  std::vector<ProgramCounts> CountProgramWords(const OptText& profileId, const OptText& userId, OptTime from,
                                               OptTime until);

  SQLite::Database db_;
  std::uint64_t failedWrites_ = 0;
  std::unordered_map<std::string, std::unique_ptr<SQLite::Statement>> statements_;
  bool checkSucceeded_ = false;
  std::vector<std::string> keptAside_;
};

}  // namespace VeskData

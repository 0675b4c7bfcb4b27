/*
 * Separates writing learning records from reading them, so that code which logs events needs none
 * of the queries. Writers hand over plain int64 timestamps, while the queries filter by optional
 * DateTime bounds. Texts are optional throughout, which keeps an absent value apart from an empty
 * one. IDataQuery and IVeskData share many signatures, but some IVeskData queries leave out the
 * user. Adding or moving a virtual method shifts the slots after it, so implementations and
 * callers have to be rebuilt together.
 */
#pragma once
// The interfaces of the learning-records database: event logging (`IDataLog`), the manager's
// queries with a user filter (`IDataQuery`) and the app's query interface (`IVeskData`), each in
// its slot order. Absent filters add no condition; from and until are inclusive bounds.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/runtime/DateTime.h"
#include "platform/runtime/OrderedMap.h"
#include "records/database/DataRecords.h"

namespace VeskData {

using OptText = std::optional<std::string>;
using OptTime = std::optional<Engine::DateTime>;
// A value of the latest-activity map: absent, a text or a number.
using InfoValue = std::variant<std::monostate, std::string, int64_t>;
using InfoMap = Engine::OrderedMap<std::string, InfoValue>;

// DBCopy has the same signature in IVeskData, so a class deriving from both satisfies both with
// one override.
class ISharedDataManager {
 public:
  virtual ~ISharedDataManager() = default;
  virtual void DBCopy(const std::string& path) = 0;
};

// Except for LogUnitClose the calls return nothing, so a failed write can reach the caller only as
// an exception; the event reader relies on this to tell database errors apart.
class IDataLog {
 public:
  virtual ~IDataLog() = default;
  // Records a whole interval in one call, for events that already know their end; LogUnitOpen and
  // LogUnitClose report the two ends separately.
  virtual void LogTimeSpent(const OptText& appId, const OptText& userId, const OptText& profileId,
                            const OptText& activityId, const OptText& activityType, int64_t openTimestamp,
                            std::optional<int64_t> closeTimestamp) = 0;
  // Leaves a row without a closing time until a later LogUnitClose for the same profile and
  // activity finds it.
  virtual void LogUnitOpen(const OptText& appId, const OptText& userId, const OptText& profileId,
                           const OptText& activityId, const OptText& activityType, int64_t openTimestamp) = 0;
  // Fills in the latest earlier opening that matches. The tests expect true also when nothing
  // matched, so the result cannot be used to learn whether a row changed.
  virtual bool LogUnitClose(const OptText& appId, const OptText& userId, const OptText& profileId,
                            const OptText& activityId, const OptText& activityType, int64_t closeTimestamp,
                            const OptText& closeButton) = 0;
  // The keyword may be absent by type, but the tests expect an exception for that. The steps of an
  // attempt are committed one by one, so an exception does not undo the ones before it.
  virtual void LogRecallAttempt(const OptText& appId, const OptText& userId, const OptText& profileId,
                                const OptText& activityId, const OptText& activityType,
                                const OptText& keyword, int64_t timestamp, bool correct) = 0;
  // Here the timestamp comes last, after the kind of exposure, whereas LogRecallAttempt puts it
  // before the outcome.
  virtual void LogExposure(const OptText& appId, const OptText& userId, const OptText& profileId,
                           const OptText& activityId, const OptText& activityType, const OptText& keyword,
                           ExposureType exposureType, int64_t timestamp) = 0;
  // Takes neither app, user nor activity type; the type is read from the activity id, and an id
  // without a content number gives no row. The numbers share one type, so swapping index,
  // pointCount, type or duration compiles without a warning. The value of pointCount is passed
  // separately and need not equal the size of line.
  virtual void LogTracing(const OptText& profileId, const OptText& activityId, int64_t timestamp,
                          int64_t index, TracePoint startPoint, const std::vector<TracePoint>& line,
                          int64_t pointCount, bool outcome, int64_t type, int64_t duration) = 0;
};

// Takes every event and keeps nothing: for readers tried on their own (fuzzing, benchmarks).
class NullDataLog : public IDataLog {
 public:
  void LogTimeSpent(const OptText&, const OptText&, const OptText&, const OptText&, const OptText&, int64_t,
                    std::optional<int64_t>) override {}
  void LogUnitOpen(const OptText&, const OptText&, const OptText&, const OptText&, const OptText&,
                   int64_t) override {}
  bool LogUnitClose(const OptText&, const OptText&, const OptText&, const OptText&, const OptText&, int64_t,
                    const OptText&) override {
    // The same answer a real log gives for a close without an opening, so a reader under trial
    // behaves as usual.
    return true;
  }
  void LogRecallAttempt(const OptText&, const OptText&, const OptText&, const OptText&, const OptText&,
                        const OptText&, int64_t, bool) override {}
  void LogExposure(const OptText&, const OptText&, const OptText&, const OptText&, const OptText&,
                   const OptText&, ExposureType, int64_t) override {}
  void LogTracing(const OptText&, const OptText&, int64_t, int64_t, TracePoint,
                  const std::vector<TracePoint>&, int64_t, bool, int64_t, int64_t) override {}
};

// Takes a user next to the profile in every query except GetSuggestedActivityId. Both are OptText
// and stand side by side, so exchanging them compiles and filters the wrong columns.
class IDataQuery {
 public:
  virtual ~IDataQuery() = default;
  // Each end of the range is optional by itself, so test both before use.
  virtual std::pair<OptTime, OptTime> GetDateRange(const OptText& profileId, const OptText& userId) = 0;
  // A caller without a limit passes nullopt as the maximum; a zero TimeSpan is a value, not the
  // absence of one.
  virtual Engine::TimeSpan GetTimeSpent(const OptText& profileId, const OptText& userId,
                                        const OptText& program, OptTime from, OptTime until,
                                        std::optional<Engine::TimeSpan> maximumEventDuration) = 0;
  virtual int32_t GetWordsRecallCount(const OptText& profileId, const OptText& userId, const OptText& program,
                                      OptTime from, OptTime until) = 0;
  virtual int32_t GetWordsMemorizedCount(const OptText& profileId, const OptText& userId,
                                         const OptText& program, OptTime from, OptTime until) = 0;
  virtual int32_t GetWordsExposedCount(const OptText& profileId, const OptText& userId,
                                       const OptText& program, OptTime from, OptTime until) = 0;
  virtual std::vector<ProgramStatistics> GetProgramStatistics(const OptText& profileId, const OptText& userId,
                                                              OptTime from, OptTime until) = 0;
  // The program filters come first here, before profile and user, unlike in the counts above. As
  // the texts share one type, arguments in the wrong order can go unnoticed.
  virtual std::vector<WordStatistics> GetWordsStatisticsByProgram(
      const OptText& programName, const OptText& subprogram, std::optional<int32_t> lessonNumber,
      const OptText& profileId, const OptText& userId, OptTime from, OptTime until) = 0;
  // The counts come back raw, and a total may be zero, so check it before working out a
  // percentage.
  virtual std::vector<ProgramCompletion> GetProgramCompletion(const OptText& profileId, const OptText& userId,
                                                              OptTime from, OptTime until) = 0;
  virtual OptText GetSuggestedActivityId(const OptText& profileId) = 0;
  // Has no lower bound, since only the newest activity up to until is wanted. Check which
  // alternative a value holds before reading it: std::get throws on the wrong one, and an absent
  // value is std::monostate.
  virtual InfoMap GetLatestActivityInfo(const OptText& profileId, const OptText& userId, OptTime until) = 0;
  virtual std::vector<ActivityTypes> GetActivityTypeCountWithTimestamps(const OptText& profileId,
                                                                        const OptText& userId, OptTime from,
                                                                        OptTime until) = 0;
  // The timestamp is not optional, unlike the ends of GetDateRange, so it cannot say by itself
  // that nothing matched; look at the count first.
  virtual std::pair<int32_t, Engine::DateTime> GetWordsExposedCountWithLatestTimestamp(
      const OptText& profileId, const OptText& userId, const OptText& program, OptTime from,
      OptTime until) = 0;
};

// The app's query interface of the learning records (the dashboard's data source).
class IVeskData {
 public:
  virtual ~IVeskData() = default;
  // Events enter this interface as JSON text; the typed logging calls belong to IDataLog.
  virtual bool LogEvent(const std::string& json) = 0;
  virtual void DBCopy(const std::string& path) = 0;
  // From here to GetProgramCompletion the signatures equal those of IDataQuery, so one override
  // can serve both interfaces; a change to one side has to be made on the other too.
  virtual std::pair<OptTime, OptTime> GetDateRange(const OptText& profileId, const OptText& userId) = 0;
  virtual Engine::TimeSpan GetTimeSpent(const OptText& profileId, const OptText& userId,
                                        const OptText& program, OptTime from, OptTime until,
                                        std::optional<Engine::TimeSpan> maximumEventDuration) = 0;
  virtual int32_t GetWordsRecallCount(const OptText& profileId, const OptText& userId, const OptText& program,
                                      OptTime from, OptTime until) = 0;
  virtual int32_t GetWordsMemorizedCount(const OptText& profileId, const OptText& userId,
                                         const OptText& program, OptTime from, OptTime until) = 0;
  virtual int32_t GetWordsExposedCount(const OptText& profileId, const OptText& userId,
                                       const OptText& program, OptTime from, OptTime until) = 0;
  virtual std::vector<ProgramStatistics> GetProgramStatistics(const OptText& profileId, const OptText& userId,
                                                              OptTime from, OptTime until) = 0;
  virtual std::vector<WordStatistics> GetWordsStatisticsByProgram(
      const OptText& programName, const OptText& subprogram, std::optional<int32_t> lessonNumber,
      const OptText& profileId, const OptText& userId, OptTime from, OptTime until) = 0;
  virtual std::vector<ProgramCompletion> GetProgramCompletion(const OptText& profileId, const OptText& userId,
                                                              OptTime from, OptTime until) = 0;
  virtual std::vector<KeywordDurationPoint> GetVocabularyDurationGraph(const OptText& profileId) = 0;
  // The result holds bare counts without the edges of the bins, so the caller has to keep
  // numberOfBins and timeSpan to label them.
  virtual std::vector<int32_t> GetVocabularyDurationGraphBinned(const OptText& profileId,
                                                                int32_t numberOfBins,
                                                                std::optional<Engine::TimeSpan> timeSpan,
                                                                bool cumulative) = 0;
  virtual ReportCard GetReportCard(const OptText& profileId, OptTime from, OptTime until) = 0;
  virtual ProjectionCard GetProjectionCard(const OptText& profileId, OptTime from, OptTime until) = 0;
  // A Category contains further categories, so the result is a forest and has to be walked
  // recursively.
  virtual std::vector<Category> GetProgramHierarchy(const OptText& profileId, const OptText& program) = 0;
  // Name the vector type when passing literals: two literals in bare braces also fit the
  // std::string overload and make the call ambiguous.
  virtual void AddReteachToSchedule(const OptText& profileId, const std::vector<std::string>& keywords) = 0;
  virtual void AddReteachToSchedule(const OptText& profileId, const std::string& keyword) = 0;
  virtual void RemoveFromSchedule(const OptText& profileId, const std::vector<std::string>& keywords) = 0;
  virtual void RemoveFromSchedule(const OptText& profileId, const std::string& keyword) = 0;
  virtual Engine::OrderedMap<std::string, PhonicsStatistics> GetPhonicsStatistics(const OptText& profileId,
                                                                                  OptTime from,
                                                                                  OptTime until) = 0;
  virtual Engine::OrderedMap<std::string, HandwritingStatistics> GetHandwritingStatistics(
      const OptText& profileId, OptTime from, OptTime until) = 0;
  virtual Engine::OrderedMap<std::string, SpeechStatistics> GetSpeechStatistics(const OptText& profileId,
                                                                                OptTime from,
                                                                                OptTime until) = 0;
  virtual OptText GetSuggestedActivityId(const OptText& profileId) = 0;
  virtual std::vector<ProgramScores> GetProgramScores(const OptText& profileId, OptTime from,
                                                      OptTime until) = 0;
  // This query and the two activity and word counts below lack the userId of their IDataQuery
  // namesakes. They are therefore separate overloads, and a class implementing both interfaces has
  // to override each form.
  virtual InfoMap GetLatestActivityInfo(const OptText& profileId, OptTime until) = 0;
  virtual std::vector<ActivityTypes> GetActivityTypeCountWithTimestamps(const OptText& profileId,
                                                                        OptTime from, OptTime until) = 0;
  virtual std::pair<int32_t, Engine::DateTime> GetWordsExposedCountWithLatestTimestamp(
      const OptText& profileId, const OptText& program, OptTime from, OptTime until) = 0;
};

}  // namespace VeskData

#pragma once
// The app's front to the on-device learning-records database. It finds the file's folder, reads
// the seven seed assets before the first scene, creates the one `SharedDataManager` on first use
// (which needs master data loaded: its seeding reads the lesson pages), turns learning events (JSON
// texts or stamped records) into database writes and answers `IVeskData` by forwarding to the manager. Every
// facade object reaches the same per-world state. Main thread.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "records/database/IVeskData.h"

struct DataCollectionCommonActivityReq;

namespace VeskData {

class InterpretJson;
class SharedDataManager;

class OfflineDataCollection : public IVeskData {
 public:
  static constexpr const char* kFileName = "lumeno_vaz.sqlite";
  static constexpr const char* kOldFileName = "lumeno.SQLite";

  // Sets the path and reads the seed assets (a missing asset leaves its text absent). Installed to
  // run before the first scene of every world; callable directly.
  static void MainThreadInitialization();
  static void InstallStartupHook();

  static SharedDataManager& SharedData();
  static InterpretJson& Interpreter();
  // True once the database object exists in this world.
  static bool HasSharedData();

  // The folder of the database: a non-emulated, non-removable external folder at once, else the
  // last removable card, else the last emulated one; the persistent folder when there is none.
  static std::string AndroidSharedDirectory();
  static std::string GetDirectory();
  // The file in that folder, taking over a file of the old name once.
  static std::string GetPath();

  // ---- IVeskData ----
  bool LogEvent(const std::string& json) override;
  // A stamped learning-event record, read field by field: the rows its JSON text would give.
  bool LogEvent(const DataCollectionCommonActivityReq& record);
  void DBCopy(const std::string& path) override;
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
  std::vector<KeywordDurationPoint> GetVocabularyDurationGraph(const OptText& profileId) override;
  std::vector<int32_t> GetVocabularyDurationGraphBinned(const OptText& profileId, int32_t numberOfBins,
                                                        std::optional<Engine::TimeSpan> timeSpan,
                                                        bool cumulative) override;
  ReportCard GetReportCard(const OptText& profileId, OptTime from, OptTime until) override;
  ProjectionCard GetProjectionCard(const OptText& profileId, OptTime from, OptTime until) override;
  std::vector<Category> GetProgramHierarchy(const OptText& profileId, const OptText& program) override;
  void AddReteachToSchedule(const OptText& profileId, const std::vector<std::string>& keywords) override;
  void AddReteachToSchedule(const OptText& profileId, const std::string& keyword) override;
  void RemoveFromSchedule(const OptText& profileId, const std::vector<std::string>& keywords) override;
  void RemoveFromSchedule(const OptText& profileId, const std::string& keyword) override;
  Engine::OrderedMap<std::string, PhonicsStatistics> GetPhonicsStatistics(const OptText& profileId,
                                                                          OptTime from,
                                                                          OptTime until) override;
  Engine::OrderedMap<std::string, HandwritingStatistics> GetHandwritingStatistics(const OptText& profileId,
                                                                                  OptTime from,
                                                                                  OptTime until) override;
  Engine::OrderedMap<std::string, SpeechStatistics> GetSpeechStatistics(const OptText& profileId,
                                                                        OptTime from, OptTime until) override;
  OptText GetSuggestedActivityId(const OptText& profileId) override;
  std::vector<ProgramScores> GetProgramScores(const OptText& profileId, OptTime from, OptTime until) override;
  InfoMap GetLatestActivityInfo(const OptText& profileId, OptTime until) override;
  std::vector<ActivityTypes> GetActivityTypeCountWithTimestamps(const OptText& profileId, OptTime from,
                                                                OptTime until) override;
  std::pair<int32_t, Engine::DateTime> GetWordsExposedCountWithLatestTimestamp(const OptText& profileId,
                                                                               const OptText& program,
                                                                               OptTime from,
                                                                               OptTime until) override;

  // The same queries without a program filter (the learning manager's play time of the day).
  Engine::TimeSpan GetTimeSpent(const OptText& profileId, const OptText& userId, OptTime from, OptTime until,
                                std::optional<Engine::TimeSpan> maximumEventDuration);
  int32_t GetWordsRecallCount(const OptText& profileId, const OptText& userId, OptTime from, OptTime until);
  int32_t GetWordsMemorizedCount(const OptText& profileId, const OptText& userId, OptTime from,
                                 OptTime until);
  int32_t GetWordsExposedCount(const OptText& profileId, const OptText& userId, OptTime from, OptTime until);
};

}  // namespace VeskData

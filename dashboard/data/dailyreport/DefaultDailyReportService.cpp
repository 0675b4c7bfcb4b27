/*
 * Builds a child's report card for the last 24 hours and works out the child's level and lesson.
 * Keywords and study time are read at once, then the speech service is asked for its sentence
 * count, and a continuation reads the activities and puts the card together. A failure of the
 * early record reads fails the whole task, while a failure of the speech service only costs the
 * sentences. LevelAndLesson serves both the card and the direct query, so the two follow the same
 * rules.
 */
#include "dashboard/data/dailyreport/DefaultDailyReportService.h"

#include <algorithm>

#include "core/logging/Logging.h"
#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/configuration/ProgramConfigRegistry.h"
#include "platform/runtime/Format.h"
#include "records/database/IVeskData.h"
#include "speech/score/VeskSpeech.h"

namespace VazDashboard::Services {

using Engine::DateTime;
using Model::CategorizedStatistic;
using Model::DailyReportCardModel;

}  // namespace VazDashboard::Services

namespace VazDashboard::Services {
namespace {

// What the first part of the preview has read, copied by value into the continuation, which may
// run after the caller's profile string is gone.
struct Gathered {
  std::string profileID;
  int32_t keywordCount = 0;
  DateTime keywordLatest;
  Engine::TimeSpan studyTime;
  DateTime yesterday;
};

}  // namespace
}  // namespace VazDashboard::Services

namespace VazDashboard::Services {

static std::pair<int, int> LevelAndLesson(::VeskData::IVeskData& veskData,
                                          const Configuration::IProgramConfigRegistry& programs,
                                          const std::string& profileID, int unknownLevel);

// The level when the records name none: the start level when there is one, else 1.
static int UnknownLevel(const DefaultDailyReportService::StartLevel& startLevel) {
  // A missing function, zero and a negative number all mean that there is no start level.
  const int level = startLevel ? startLevel() : 0;
  return level > 0 ? level : 1;
}

Engine::Task<DailyReportCardModel> DefaultDailyReportService::GetDailyReportPreviewAsync(
    const std::string& profileID) {
  if (profileID.empty()) return Engine::Task<>::FromResult(DailyReportCardModel::Empty());
  Gathered g;
  g.profileID = profileID;
  // Asked for now, before any waiting, so the continuation needs neither the function nor the
  // service.
  const int unknownLevel = UnknownLevel(startLevel);
  // Taken once, so that all counts on the card start at the same moment however long the speech
  // service takes.
  g.yesterday = DateTime::Now().AddDays(-1);
  try {
    auto [count, latest] =
        veskData->GetWordsExposedCountWithLatestTimestamp(profileID, std::nullopt, g.yesterday, std::nullopt);
    g.keywordCount = count;
    // As the records give it: the epoch when nothing was met.
    g.keywordLatest = latest;
    // No cap on the length of an event is passed here, unlike in the weekly metrics.
    g.studyTime = veskData->GetTimeSpent(profileID, std::nullopt, std::nullopt, g.yesterday, std::nullopt,
                                         std::nullopt);
  } catch (...) {
    return Engine::Task<>::FromException<DailyReportCardModel>(std::current_exception());
  }

  Engine::Task<std::pair<int, std::optional<DateTime>>> sentences;
  try {
    // Without a speech service (no service address) the card counts no sentences.
    if (!veskSpeech) throw Engine::InvalidOperationException("There is no speech service.");
    sentences = veskSpeech->GetSentenceCountAsync(profileID, g.yesterday, std::nullopt);
  } catch (...) {
    // A throw from the call is turned into a failed task, so that it meets the same handler as a
    // failure that comes later.
    sentences =
        Engine::Task<>::FromException<std::pair<int, std::optional<DateTime>>>(std::current_exception());
  }
  // The continuation captures these shared pointers and not the service, so the records and the
  // registry stay alive even if the service is released first.
  auto data = veskData;
  auto registry = programs;
  // Any standard exception is logged and becomes zero sentences without a time, so the card is
  // still made.
  return Then(sentences.ContinueWith([](Engine::Task<std::pair<int, std::optional<DateTime>>> done) {
    try {
      return done.Result();
    } catch (const std::exception& e) {
      Utils::Logging::LogWarning(Engine::Format("{0}.{1} threw an exception:\n{2}", "veskSpeech",
                                                "GetSentenceCountAsync", e.what()));
      return std::pair<int, std::optional<DateTime>>(0, std::nullopt);
    }
  }),
              [g, data, registry, unknownLevel](const std::pair<int, std::optional<DateTime>>& spoken) {
                std::vector<CategorizedStatistic> stats;
                stats.reserve(5);
                int activities = 0, songCount = 0, bookCount = 0;
                // Stays at the minimum when there are no rows, which puts the activities line
                // behind those with a real time.
                DateTime latest = DateTime::MinValue();
                std::optional<CategorizedStatistic> song, book;
                for (const auto& row :
                     data->GetActivityTypeCountWithTimestamps(g.profileID, g.yesterday, std::nullopt)) {
                  // Each type adds to the total, including those without a line of their own.
                  activities += row.typeCount;
                  const auto at = DateTime::FromUnixTimeMilliseconds(row.typeLatestTimestamp);
                  if (at > latest) latest = at;
                  if (row.activityType == "song") {
                    // Replaces and does not add up, so the count is right as long as the records
                    // give one row per type.
                    song.emplace(row.typeCount, CategorizedStatistic::LearnedSongCountTextID,
                                 std::optional<int64_t>(row.typeLatestTimestamp));
                    songCount = row.typeCount;
                  } else if (row.activityType == "book") {
                    book.emplace(row.typeCount, CategorizedStatistic::ReadBookCountTextID,
                                 std::optional<int64_t>(row.typeLatestTimestamp));
                    bookCount = row.typeCount;
                  }
                }
                // The card has five lines even on a day without songs or books; a line that never
                // happened has no time.
                if (!song)
                  song.emplace(0, CategorizedStatistic::LearnedSongCountTextID, std::optional<DateTime>());
                if (!book)
                  book.emplace(0, CategorizedStatistic::ReadBookCountTextID, std::optional<DateTime>());
                stats.emplace_back(activities, CategorizedStatistic::CompletedActivityCountTextID,
                                   std::optional<DateTime>(latest));
                stats.emplace_back(g.keywordCount, CategorizedStatistic::LearnedKeywordCountTextID,
                                   std::optional<DateTime>(g.keywordLatest));
                stats.emplace_back(spoken.first, CategorizedStatistic::SpokenSentenceCountTextID,
                                   spoken.second);
                stats.push_back(*song);
                stats.push_back(*book);
                const auto [level, lesson] = LevelAndLesson(*data, *registry, g.profileID, unknownLevel);
                // Newest first. Being stable, the sort leaves equal times in the order they were
                // added: with a book as the latest activity, the activities line stays ahead of
                // the book line.
                std::stable_sort(stats.begin(), stats.end(), [](const auto& a, const auto& b) {
                  return a.MostRecentTimestamp() > b.MostRecentTimestamp();
                });
                return DailyReportCardModel(g.profileID, level, lesson, g.studyTime, std::move(stats),
                                            activities, g.keywordCount, spoken.first, songCount, bookCount);
              });
}

std::pair<int, int> DefaultDailyReportService::GetLevelAndLesson(const std::string& profileID) {
  return LevelAndLesson(*veskData, *programs, profileID, UnknownLevel(startLevel));
}

// Reads the latest activity with no time limit, so the level holds after a day without study. An
// unknown or missing program leaves the level at unknownLevel, and a missing lesson number leaves
// the lesson at 1.
static std::pair<int, int> LevelAndLesson(::VeskData::IVeskData& veskData,
                                          const Configuration::IProgramConfigRegistry& programs,
                                          const std::string& profileID, int unknownLevel) {
  const auto info = veskData.GetLatestActivityInfo(profileID, std::nullopt);
  int level = unknownLevel, lesson = 1;
  if (const auto* program = info.TryGet("program")) {
    // The value must hold a string; std::get throws for any other type.
    const auto& id = std::get<std::string>(*program);
    Utils::Logging::LogInfo("veskData.GetLatestActivityInfo.program: " + id);
    // Order counts from zero and levels from one: order 2 is level 3.
    if (auto config = programs.Get(id)) level = config->Order() + 1;
  }
  // Present but not an integer gives 0, which tells an activity without a lesson number from
  // having no record of one.
  if (const auto* number = info.TryGet("lessonNumber"))
    lesson = std::holds_alternative<int64_t>(*number) ? static_cast<int>(std::get<int64_t>(*number)) : 0;
  return {level, lesson};
}

}  // namespace VazDashboard::Services

/*
 * Holds the finished numbers of a report card. The constructor stores what it is given, including
 * the order of the lines, and stamps the card with the current time.
 */
#include "dashboard/data/dailyreport/DailyReportCardModel.h"

#include "dashboard/data/base/ReportWeeks.h"
#include "records/database/IVeskData.h"

namespace VazDashboard::Model {

DailyReportCardModel::DailyReportCardModel(std::string id, int32_t level, int32_t lesson,
                                           Engine::TimeSpan studyDuration,
                                           std::vector<CategorizedStatistic> statsOrderedByMostRecent,
                                           int32_t completedActivityCount, int32_t learnedKeywordCount,
                                           int32_t spokenSentenceCount, int32_t learnedSongCount,
                                           int32_t readBookCount)
    : id(std::move(id)),
      level(level),
      lesson(lesson),
      studyDuration(studyDuration),
      generatedDate(Engine::DateTime::Now()),
      stats(std::move(statsOrderedByMostRecent)),
      completedActivityCount(completedActivityCount),
      learnedKeywordCount(learnedKeywordCount),
      spokenSentenceCount(spokenSentenceCount),
      learnedSongCount(learnedSongCount),
      readBookCount(readBookCount) {}

// The static is built on the first call, so every copy carries that call's GeneratedDate, not the
// time of its own call. The minimum duration sets it apart from a real card without study, whose
// duration is zero.
DailyReportCardModel DailyReportCardModel::Empty() {
  static const DailyReportCardModel empty("", 1, 1, Engine::TimeSpan::MinValue(), {}, 0, 0, 0, 0, 0);
  return empty;
}

}  // namespace VazDashboard::Model

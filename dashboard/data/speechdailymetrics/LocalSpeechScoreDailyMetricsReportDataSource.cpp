/*
 * Builds a child's speech report from the learning records and the latest scores, then fills its
 * weeks one at a time on request. GetAsync works on the main thread, stores the fetched list in
 * scores and hands it to Build, which sets the range of weeks and the lifetime numbers.
 * GetWeeklyDataForReport later sorts that stored list into days, so it needs a report from an
 * earlier GetAsync. The list is immutable and replaced as a whole, so the mutex guards just the
 * pointer.
 */
#include "dashboard/data/speechdailymetrics/LocalSpeechScoreDailyMetricsReportDataSource.h"

#include "dashboard/core/MainThreadScheduler.h"
#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/base/ReportWeeks.h"
#include "dashboard/data/speechdailymetrics/SpeechAnalysisDailyMetricsDataModel.h"
#include "dashboard/data/speechdailymetrics/SpeechAnalysisDailyMetricsReportModel.h"
#include "dashboard/data/speechdailymetrics/SpeechAnalysisDailyMetricsWeeklyModel.h"
#include "dashboard/data/speechdailymetrics/SpeechAnalysisDailyReportModel.h"
#include "platform/runtime/Errors.h"
#include "records/database/IVeskData.h"

namespace VazDashboard::Repository::SpeechScoreDailyMetrics {

using Model::SpeechAnalysisDailyMetrics::SpeechAnalysisDailyReportModel;

LocalSpeechScoreDailyMetricsReportDataSource::LocalSpeechScoreDailyMetricsReportDataSource(
    std::shared_ptr<::VeskData::IVeskData> data, Engine::DayOfWeek weekStart,
    std::shared_ptr<Services::ISpeechAnalysisService> speechAnalysis)
    : data(std::move(data)), weekStart(weekStart), speechAnalysis(std::move(speechAnalysis)) {}

// With scores present, the report starts on the day of the oldest fetched one, in place of the
// begin passed in. Accuracy is their mean in percent: 0.5 and 0.9 give (50 + 90) / 2 = 70. Count
// and accuracy cover the fetched list, which GetAsync requests with ScoreCount.
ReportPtr LocalSpeechScoreDailyMetricsReportDataSource::Build(
    const ProfileProgramID& id, std::optional<Engine::DateTime> begin,
    const std::shared_ptr<const Scores>& fetched) const {
  // Both stay 0 for an empty list, which also avoids dividing by zero.
  int32_t lifetimeCount = 0;
  float lifetimeAccuracy = 0;
  if (!fetched->empty()) {
    begin = fetched->back().DateTime;  // the oldest of the newest-first list
    float sum = 0;
    for (const auto& s : *fetched) sum += s.Score * 100.0f;
    lifetimeCount = static_cast<int32_t>(fetched->size());
    lifetimeAccuracy = sum / static_cast<float>(fetched->size());
  }
  ReportPtr report;
  // Reached with neither a score nor a record; the report then covers today.
  if (!begin) {
    report =
        Model::ReportOfToday<SpeechAnalysisDailyMetricsReportModel, SpeechAnalysisDailyMetricsWeeklyModel>(
            id, weekStart);
  } else {
    // Drops the time of day so that the range starts at a day's beginning.
    auto firstDay = begin->Date();
    auto today = Engine::DateTime::Today();
    report = std::make_shared<SpeechAnalysisDailyMetricsReportModel>(
        id, firstDay, today,
        Model::WeeksCovering<SpeechAnalysisDailyMetricsWeeklyModel>(firstDay, today, weekStart));
  }
  report->LifetimeSpeechCount = lifetimeCount;
  report->LifetimeAccuracy = lifetimeAccuracy;
  return report;
}

// Returns before any work is done. The posted step and the continuation hold a weak pointer, so a
// pending request does not keep this source alive; if it has gone by then, the task fails with
// InvalidOperationException.
Engine::Task<ReportPtr> LocalSpeechScoreDailyMetricsReportDataSource::GetAsync(const ProfileProgramID& id) {
  Engine::TaskCompletionSource<ReportPtr> done;
  std::weak_ptr<LocalSpeechScoreDailyMetricsReportDataSource> weak = weak_from_this();
  Threading::MainThreadScheduler::EngineSynchronizationContext()->Post([weak, id, done]() mutable {
    auto self = weak.lock();
    if (!self)
      return done.SetException(
          std::make_exception_ptr(Engine::InvalidOperationException("The speech metrics source is gone.")));
    // Errors must end up in done: one that escaped the posted function would leave the caller's
    // task unfinished.
    try {
      std::optional<Engine::DateTime> begin;
      if (auto first = self->data->GetDateRange(id.ProfileID(), std::nullopt).first)
        begin = first->ToLocalTime();
      self->speechAnalysis->GetMostRecentAsync(id.ProfileID().value_or(""), ScoreCount)
          .ContinueWith([weak, id, begin, done](
                            Engine::Task<std::vector<Model::SpeechAnalysis::SpeechScoreModel>> got) mutable {
            try {
              auto fetched = std::make_shared<const Scores>(got.Result());
              auto self = weak.lock();
              if (!self) throw Engine::InvalidOperationException("The speech metrics source is gone.");
              {
                // Held just for the swap. A weekly call already running keeps its own pointer to
                // the old list, and Build works on fetched without the lock.
                std::lock_guard lock(self->scoresMutex);
                self->scores = fetched;
              }
              done.SetResult(self->Build(id, begin, fetched));
            } catch (...) {
              done.SetException(std::current_exception());
            }
          });
    } catch (...) {
      done.SetException(std::current_exception());
    }
  });
  return done.Task();
}

// The error travels in the returned task, while a bad index in GetWeeklyDataForReport throws from
// the call itself.
Engine::Task<std::vector<ReportPtr>> LocalSpeechScoreDailyMetricsReportDataSource::GetAllAsync() {
  return Engine::Task<>::FromException<std::vector<ReportPtr>>(
      std::make_exception_ptr(Engine::NotImplementedException("GetAllAsync")));
}

Engine::Task<DataPtr> LocalSpeechScoreDailyMetricsReportDataSource::GetWeeklyDataForReport(
    const ReportPtr& report, int weekIndex) {
  // With four weeks the valid indexes are 0 to 3.
  if (weekIndex < 0 || static_cast<std::size_t>(weekIndex) >= report->WeeklyReports().size())
    throw Engine::ArgumentOutOfRangeException("weekIndex", std::to_string(weekIndex));
  auto& week = *report->WeeklyReports()[static_cast<std::size_t>(weekIndex)];
  // Numbers exactly five minutes old still count as fresh. Older ones are worked out again from
  // the stored list, without a new fetch.
  if (auto data = week.Data();
      data && Engine::DateTime::Now() - data->GeneratedDate <= Engine::TimeSpan::FromMinutes(5))
    return Engine::Task<>::FromResult(data);
  std::shared_ptr<const Scores> list;
  {
    // Copies the pointer alone, so the loops below run unlocked on a list that cannot change.
    std::lock_guard lock(scoresMutex);
    list = scores;
  }
  std::vector<SpeechAnalysisDailyReportModel> days;
  // A week drawn from a later column (the one week of a report without records starts today)
  // has its days from that column on, so that each lies under its own day's label.
  for (auto d = week.From.AddDays(week.FirstDailyIndex); d < week.Until; d = d.AddDays(1)) {
    // A day without scores still gets an entry, which keeps the entries in step with the columns.
    // For a week from Monday up to the next Monday and a first index of 2, that makes five
    // entries, Wednesday to Sunday.
    Scores ofDay;
    for (const auto& s : *list)
      if (s.DateTime.Date() == d.Date()) ofDay.push_back(s);
    days.emplace_back(d, std::move(ofDay));
  }
  auto numbers = std::make_shared<SpeechAnalysisDailyMetricsDataModel>(std::move(days));
  // Kept in the week so that the next call can reuse it.
  week.SetData(numbers);
  return Engine::Task<>::FromResult(numbers);
}

}  // namespace VazDashboard::Repository::SpeechScoreDailyMetrics

/*
 * Builds a profile's day-by-day prewriting analysis from the stored handwriting statistics.
 * GetAsync picks the period, queries it one day at a time, averages the categories of each day,
 * then scales the speeds and hands the days to the model. Scaling waits until the last day is
 * read, because it needs the largest speed of the period.
 */
#include "dashboard/data/prewriting/LocalPrewritingAnalysisDataSource.h"

#include <algorithm>

#include "dashboard/core/DateExtensions.h"
#include "dashboard/data/base/NotImplementedTask.h"
#include "dashboard/data/prewriting/PrewritingAnalysisModel.h"
#include "dashboard/data/prewriting/PrewritingDailyFields.h"
#include "dashboard/data/prewriting/PrewritingDailyModel.h"
#include "dashboard/data/prewriting/PrewritingScoreModel.h"
#include "records/database/IVeskData.h"

namespace VazDashboard::Repository::PrewritingAnalysis {

using Engine::DateTime;
using Model::PrewritingDailyModel;
using Model::PrewritingScoreModel;

Engine::Task<std::vector<Analysis>> LocalPrewritingAnalysisDataSource::GetAllAsync() {
  return NotImplementedTask<std::vector<Analysis>>();
}

// Paired by position with kFields, so both arrays must keep the same order and length.
static const char* const kKeys[] = {"letters", "lines", "numbers", "shapes", "keyword"};

Engine::Task<Analysis> LocalPrewritingAnalysisDataSource::GetAsync(const std::string& profileID) {
  const DateTime today = DateTime::Today();
  const auto range = veskData->GetDateRange(profileID, std::nullopt);
  const DateTime first = range.first ? range.first->ToLocalTime() : today;
  const DateTime until = today.AddDays(1);
  // With weeks from Monday and today Wednesday 12 March, Next gives the 17th and this gives Sunday
  // the 9th.
  const DateTime lower = Extensions::DateExtensions::Next(today, firstDayOfWeek).AddDays(-8);
  // Whole local days, from the first record's own midnight.
  const DateTime start = first < lower ? lower : first.Date();
  std::vector<PrewritingDailyModel> days;
  for (DateTime d = start; d < until; d = d.AddDays(1)) {
    const auto rows = veskData->GetHandwritingStatistics(profileID, d, d.AddDays(1));
    PrewritingDailyModel day(d);
    for (size_t i = 0; i < std::size(kKeys); ++i)
      if (const auto* row = rows.TryGet(kKeys[i]))
        day.*kFields[i] = PrewritingScoreModel(row->Speed, row->Accuracy);
    // Runs before the scaling, so All is the mean of raw speeds: a lone letters speed of 2 gives
    // 0.4. kFields does not contain All, so the loop below leaves it as it is.
    SetAll(day);
    days.push_back(day);
  }
  for (auto field : kFields) {
    float maxSpeed = 0;
    for (const auto& day : days) maxSpeed = std::max(maxSpeed, (day.*field).Speed);
    // A category whose largest speed is 0 keeps its zeros instead of dividing by zero.
    if (maxSpeed > 0)
      for (auto& day : days) (day.*field).Speed /= maxSpeed;
  }
  auto model = std::make_shared<Model::PrewritingAnalysisModel>(profileID, start, until);
  model->SetDailyScores(days);
  return Engine::Task<>::FromResult(model);
}

}  // namespace VazDashboard::Repository::PrewritingAnalysis

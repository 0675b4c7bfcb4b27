/*
 * Collects one profile's tracing speed and accuracy per day and turns them into a graph of the
 * current week. A data source builds one daily model per calendar day, adds the combined score and
 * stores the list in a PrewritingAnalysisModel over the same period. The mapper then walks that
 * model day by day and picks speed or accuracy. It reads each day of the period, so a source must
 * fill every slot; an empty one makes GetScoreAtDate throw.
 */
#include "dashboard/data/PrewritingAnalysis.h"

#include <algorithm>
#include <array>

#include "dashboard/core/DateExtensions.h"
#include "dashboard/data/ProfileProgramID.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Random.h"
#include "records/database/IVeskData.h"

namespace VazDashboard::Model {

using Engine::DateTime;

// Signed count of calendar days, negative when to lies before from. The half is added away from
// zero before the cast cuts the fraction: 2.96 gives 3 and -2.96 gives -3, where the bare cast
// would give 2 and -2.
static int WholeDays(const DateTime& from, const DateTime& to) {
  return static_cast<int>((to.Date() - from.Date()).TotalDays() + (to.Date() >= from.Date() ? 0.5 : -0.5));
}

PrewritingAnalysisModel::PrewritingAnalysisModel(std::string id, DateTime fromInclusive,
                                                 DateTime untilExclusive)
    : id(std::move(id)), from(fromInclusive.Date()), until(untilExclusive.Date()) {
  // Compared after the cut to midnight, so two times on the same day are rejected too.
  if (from >= until)
    throw Engine::ArgumentOutOfRangeException("untilExclusive", until.ToString(),
                                              "untilExclusive must be later than fromInclusive.");
  days.resize(static_cast<size_t>(WholeDays(from, until)));
}

// Not range-checked: a date before the period gives a negative index, which ToGraph relies on.
// Code that indexes days must check the bounds itself.
int PrewritingAnalysisModel::GetIndexOfDate(const DateTime& date) const { return WholeDays(from, date); }

void PrewritingAnalysisModel::SetDailyScores(const std::vector<PrewritingDailyModel>& scores) {
  for (const auto& score : scores) {
    const int index = GetIndexOfDate(score.Date());
    if (index < 0 || index >= NumberOfDays())
      throw Engine::ArgumentOutOfRangeException("scores", score.Date().ToString(),
                                                "Score date is outside valid date range.");
    // Of two scores for one date, the later in the list wins.
    days[static_cast<size_t>(index)] = score;
  }
}

PrewritingScoreModel PrewritingAnalysisModel::GetScoreAtDate(PrewritingCategory category,
                                                             const DateTime& date) const {
  // This also bounds the index from above, so only a negative index is left to rule out before
  // days is read.
  if (date.Date() >= until)
    throw Engine::ArgumentOutOfRangeException("date", date.ToString(),
                                              "The date provided must be less than UntilExclusive.");
  const int index = GetIndexOfDate(date);
  if (index < 0 || !days[static_cast<size_t>(index)])
    throw Engine::ArgumentOutOfRangeException("date", date.ToString(), "No scores are stored for that date.");
  const auto& day = *days[static_cast<size_t>(index)];
  switch (category) {
    case PrewritingCategory::All:
      return day.All;
    case PrewritingCategory::Lines:
      return day.Line;
    case PrewritingCategory::Letters:
      return day.Letter;
    case PrewritingCategory::Shapes:
      return day.Shape;
    case PrewritingCategory::Numbers:
      return day.Number;
    case PrewritingCategory::Keywords:
      return day.Keyword;
  }
  throw Engine::ArgumentOutOfRangeException("category", {}, "The value is not supported.");
}

}  // namespace VazDashboard::Model

namespace VazDashboard::Mappers {

using Engine::DateTime;
using Model::PrewritingCategory;

template <class Select>
static Model::Graph::GraphDataModel ToGraph(const Model::PrewritingAnalysisModel& model, DateTime today,
                                            int columnCount, Engine::DayOfWeek firstDay,
                                            PrewritingCategory category, Select select) {
  Model::Graph::GraphDataModel graph;
  const DateTime weekStart = Extensions::DateExtensions::Next(today, firstDay).AddDays(-7);
  // A period that begins inside the week leaves the first columns free: with the week starting on
  // Monday and the model on Wednesday, the index is -2 and the graph starts at column 2.
  if (weekStart < model.FromInclusive()) graph.StartAtColumnIndex = model.GetIndexOfDate(weekStart) * -1;
  for (DateTime day = model.FromInclusive(); day < model.UntilExclusive(); day = day.AddDays(1)) {
    const float value = select(model.GetScoreAtDate(category, day));
    if (day < weekStart) {
      // Overwritten on each earlier day, so the value of the last day before the week remains.
      graph.PreviousValue = value;
    } else if (static_cast<int>(graph.DataPoints.size()) < columnCount) {
      // Read before the push, the size is the index of the point about to be added. Days beyond
      // columnCount are dropped.
      graph.HighlightPoints.push_back(static_cast<int>(graph.DataPoints.size()));
      graph.DataPoints.push_back(value);
    }
  }
  graph.ColumnCount = columnCount;
  return graph;
}

Model::Graph::GraphDataModel PrewritingAnalysisMapper::ToGraphDataAccuracy(
    const Model::PrewritingAnalysisModel& model, DateTime today, int columnCount, Engine::DayOfWeek firstDay,
    PrewritingCategory category) {
  return ToGraph(model, today, columnCount, firstDay, category,
                 [](const Model::PrewritingScoreModel& s) { return s.Accuracy; });
}

Model::Graph::GraphDataModel PrewritingAnalysisMapper::ToGraphDataSpeed(
    const Model::PrewritingAnalysisModel& model, DateTime today, int columnCount, Engine::DayOfWeek firstDay,
    PrewritingCategory category) {
  return ToGraph(model, today, columnCount, firstDay, category,
                 [](const Model::PrewritingScoreModel& s) { return s.Speed; });
}

PrewritingCategory PrewritingAnalysisMapper::CategoryOfKey(const std::string& key) {
  if (key == "letters") return PrewritingCategory::Letters;
  if (key == "lines") return PrewritingCategory::Lines;
  if (key == "numbers") return PrewritingCategory::Numbers;
  if (key == "shapes") return PrewritingCategory::Shapes;
  if (key == "keywords") return PrewritingCategory::Keywords;
  return PrewritingCategory::All;
}

}  // namespace VazDashboard::Mappers

namespace VazDashboard::Repository::PrewritingAnalysis {

using Engine::DateTime;
using Model::PrewritingDailyModel;
using Model::PrewritingScoreModel;

// Returns a failed task instead of throwing, so the error reaches whoever takes the task's result.
static Engine::Task<std::vector<Analysis>> NotImplemented() {
  return Engine::Task<>::FromException<std::vector<Analysis>>(std::make_exception_ptr(
      Engine::NotImplementedException("The method or operation is not implemented.")));
}

Engine::Task<std::vector<Analysis>> LocalPrewritingAnalysisDataSource::GetAllAsync() {
  return NotImplemented();
}
Engine::Task<std::vector<Analysis>> RandomPrewritingAnalysisDataSource::GetAllAsync() {
  return NotImplemented();
}

// The mean of the five categories, absent ones counting as 0.
static void SetAll(PrewritingDailyModel& day) {
  // The divisor stays 5 whatever was recorded: a day with only lines, at accuracy 0.5, gets 0.5 /
  // 5 = 0.1.
  day.All = PrewritingScoreModel(
      (day.Line.Speed + day.Letter.Speed + day.Shape.Speed + day.Number.Speed + day.Keyword.Speed) / 5,
      (day.Line.Accuracy + day.Letter.Accuracy + day.Shape.Accuracy + day.Number.Accuracy +
       day.Keyword.Accuracy) /
          5);
}

// Paired by position with kKeys: the row under kKeys[2], "numbers", goes to kFields[2], Number. A
// change to one array needs the same change in the other. The random source also draws in this
// order.
static PrewritingScoreModel PrewritingDailyModel::*const kFields[] = {
    &PrewritingDailyModel::Letter, &PrewritingDailyModel::Line, &PrewritingDailyModel::Number,
    &PrewritingDailyModel::Shape, &PrewritingDailyModel::Keyword};
static const char* const kKeys[] = {"letters", "lines", "numbers", "shapes", "keyword"};

Engine::Task<Analysis> LocalPrewritingAnalysisDataSource::GetAsync(const std::string& profileID) {
  const DateTime today = DateTime::Today();
  const auto range = veskData->GetDateRange(profileID, std::nullopt);
  const DateTime first = range.first ? range.first->ToLocalTime() : today;
  const DateTime until = today.AddDays(1);
  // One day earlier than the week start in ToGraph (-8 against -7), so that the graph has a day to
  // take PreviousValue from. The two offsets belong together.
  const DateTime lower = Extensions::DateExtensions::Next(today, firstDayOfWeek).AddDays(-8);
  // Whole local days, from the first record's own midnight.
  const DateTime start = first < lower ? lower : first.Date();
  std::vector<PrewritingDailyModel> days;
  for (DateTime d = start; d < until; d = d.AddDays(1)) {
    const auto rows = veskData->GetHandwritingStatistics(profileID, d, d.AddDays(1));
    PrewritingDailyModel day(d);
    // A key without a row leaves speed and accuracy at their default 0.
    for (size_t i = 0; i < std::size(kKeys); ++i)
      if (const auto* row = rows.TryGet(kKeys[i]))
        day.*kFields[i] = PrewritingScoreModel(row->Speed, row->Accuracy);
    SetAll(day);
    days.push_back(day);
  }
  for (auto field : kFields) {
    // Each category is scaled by its own fastest day in the period: speeds 2, 4 and 0 become 0.5,
    // 1 and 0. A category with no speed above 0 is left alone, which avoids dividing by 0.
    float maxSpeed = 0;
    for (const auto& day : days) maxSpeed = std::max(maxSpeed, (day.*field).Speed);
    if (maxSpeed > 0)
      for (auto& day : days) (day.*field).Speed /= maxSpeed;
  }
  auto model = std::make_shared<Model::PrewritingAnalysisModel>(profileID, start, until);
  model->SetDailyScores(days);
  return Engine::Task<>::FromResult(model);
}

Engine::Task<Analysis> RandomPrewritingAnalysisDataSource::GetAsync(const std::string& profileID) {
  // The seed comes from the profile id, so repeated calls for one profile draw the same sequence:
  // first the start of the period, then the scores.
  Engine::Random::InitState(static_cast<int>(Model::ProfileProgramID::TextHash(profileID)));
  const DateTime today = DateTime::Today();
  const DateTime start = today.AddDays(Engine::Random::Range(-30, 0));
  std::vector<PrewritingDailyModel> days;
  for (DateTime d = start; d <= today; d = d.AddDays(1)) {
    PrewritingDailyModel day(d);
    for (auto field : kFields) {
      // Drawn into a local first because C++ leaves the order of argument evaluation open; with
      // both draws inside the call, speed and accuracy could trade values.
      const float speed = Engine::Random::Value();
      day.*field = PrewritingScoreModel(speed, Engine::Random::Value());
    }
    SetAll(day);
    days.push_back(day);
  }
  auto model = std::make_shared<Model::PrewritingAnalysisModel>(profileID, start, today.AddDays(1));
  model->SetDailyScores(days);
  return Engine::Task<>::FromResult(model);
}

}  // namespace VazDashboard::Repository::PrewritingAnalysis

/*
 * Holds one optional day of scores per calendar day of a half-open period. The constructor sizes
 * the slots, SetDailyScores fills them and GetScoreAtDate reads them, with dates turned into slots
 * by the same whole-day difference from the start. A slot stays empty until a score for its date
 * is stored, and asking for its score before that throws.
 */
#include "dashboard/data/prewriting/PrewritingAnalysisModel.h"

#include "dashboard/core/DateExtensions.h"
#include "dashboard/data/prewriting/PrewritingCategory.h"
#include "dashboard/data/prewriting/PrewritingDailyModel.h"
#include "dashboard/data/prewriting/PrewritingScoreModel.h"
#include "platform/runtime/Errors.h"
#include "records/database/IVeskData.h"

namespace VazDashboard::Model {

using Engine::DateTime;

// The cast truncates toward zero, so half a day is added in the direction of the sign to round to
// the nearest day: a span of 23 hours, 0.96 days, becomes 1.46 and then 1, and -2 becomes -2.5 and
// then -2.
static int WholeDays(const DateTime& from, const DateTime& to) {
  return static_cast<int>((to.Date() - from.Date()).TotalDays() + (to.Date() >= from.Date() ? 0.5 : -0.5));
}

PrewritingAnalysisModel::PrewritingAnalysisModel(std::string id, DateTime fromInclusive,
                                                 DateTime untilExclusive)
    : id(std::move(id)), from(fromInclusive.Date()), until(untilExclusive.Date()) {
  // Compared after the cut to midnight, so 05:00 to 20:00 on one day is rejected.
  if (from >= until)
    throw Engine::ArgumentOutOfRangeException("untilExclusive", until.ToString(),
                                              "untilExclusive must be later than fromInclusive.");
  days.resize(static_cast<size_t>(WholeDays(from, until)));
}

// Not range-checked: a date before the period gives a negative index, which the graph mapper uses
// to find its start column.
int PrewritingAnalysisModel::GetIndexOfDate(const DateTime& date) const { return WholeDays(from, date); }

void PrewritingAnalysisModel::SetDailyScores(const std::vector<PrewritingDailyModel>& scores) {
  for (const auto& score : scores) {
    const int index = GetIndexOfDate(score.Date());
    if (index < 0 || index >= NumberOfDays())
      throw Engine::ArgumentOutOfRangeException("scores", score.Date().ToString(),
                                                "Score date is outside valid date range.");
    // A second score for the same date replaces the first.
    days[static_cast<size_t>(index)] = score;
  }
}

PrewritingScoreModel PrewritingAnalysisModel::GetScoreAtDate(PrewritingCategory category,
                                                             const DateTime& date) const {
  // Keeps the index below the slot count, so the next check needs only the lower bound.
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
  // Reached only by a value outside the enumerators, such as a cast 9.
  throw Engine::ArgumentOutOfRangeException("category", {}, "The value is not supported.");
}

}  // namespace VazDashboard::Model

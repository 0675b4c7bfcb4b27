#pragma once
// The weeks of the weekly-metrics reports (study time and speaking): the list of weeks a report
// covers, the one week of a report without records, the order a report keeps its weeks in and the
// empty report. `Week` has the fields From, Until and FirstDailyIndex; `Report` is made from a
// key, its first and last day and its weeks.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "dashboard/core/DateExtensions.h"
#include "dashboard/data/base/ProfileProgramID.h"
#include "platform/runtime/DateTime.h"

namespace VazDashboard::Model {

// The weeks [From, From + 7 days) starting on `weekStart`, oldest first, from the week holding
// `first` to the one holding `last`.
template <class Week>
std::vector<std::shared_ptr<Week>> WeeksCovering(Engine::DateTime first, Engine::DateTime last,
                                                 Engine::DayOfWeek weekStart) {
  std::vector<std::shared_ptr<Week>> weeks;
  auto end = Extensions::DateExtensions::Next(last, weekStart);
  for (auto start = Extensions::DateExtensions::Next(first, weekStart).AddDays(-7); start < end;
       start = start.AddDays(7)) {
    auto week = std::make_shared<Week>();
    week->From = start;
    week->Until = start.AddDays(7);
    weeks.push_back(std::move(week));
  }
  return weeks;
}

// The report of a child without records: today for both days and the one week holding today,
// whose daily list starts at today.
template <class Report, class Week>
std::shared_ptr<Report> ReportOfToday(const ProfileProgramID& id, Engine::DayOfWeek weekStart) {
  auto today = Engine::DateTime::Today();
  auto weeks = WeeksCovering<Week>(today, today, weekStart);
  auto& week = *weeks.front();
  week.FirstDailyIndex = static_cast<int32_t>((today - week.From).TotalDays() + 0.5);
  return std::make_shared<Report>(id, today, today, std::move(weeks));
}

// Newest first by end date; weeks of one end date keep their order.
template <class WeekPtr>
void SortNewestFirst(std::vector<WeekPtr>& weeks) {
  std::stable_sort(weeks.begin(), weeks.end(),
                   [](const auto& a, const auto& b) { return a->Until > b->Until; });
}

// No key, today (of the first call) for both days, no weeks; made once per report type.
template <class Report, class Week>
const std::shared_ptr<Report>& EmptyReport() {
  static const auto empty = [] {
    auto today = Engine::DateTime::Today();
    return std::make_shared<Report>(ProfileProgramID::Empty(), today, today,
                                    std::vector<std::shared_ptr<Week>>{});
  }();
  return empty;
}

}  // namespace VazDashboard::Model

/*
 * Turns weekday differences into day offsets and adds them to the given date. Weeks with a chosen
 * first day go through IndexOfDay, which maps a weekday to a column from 0 to 6. Month weeks are
 * measured from a first Monday instead.
 */
#include "dashboard/core/DateExtensions.h"

namespace VazDashboard::Extensions {
namespace {

int Number(Engine::DayOfWeek day) { return static_cast<int>(day); }

// The first Monday on or after the 1st of the month of `date`.
Engine::DateTime FirstMonday(const Engine::DateTime& firstOfMonth) {
  // Sunday gives 8 % 7 = 1 and Monday 7 % 7 = 0; a 1st on Wednesday gives 5, so the 6th.
  return firstOfMonth.AddDays((8 - Number(firstOfMonth.GetDayOfWeek())) % 7);
}

}  // namespace

int DateExtensions::IndexOfDay(Engine::DayOfWeek day, Engine::DayOfWeek firstDay) {
  // A positive modulo: C++'s % keeps the sign of the left side.
  return ((Number(day) - Number(firstDay)) % 7 + 7) % 7;
}

int DateExtensions::IndexOfDay(const Engine::DateTime& date, Engine::DayOfWeek firstDay) {
  return IndexOfDay(date.GetDayOfWeek(), firstDay);
}

Engine::DateTime DateExtensions::DayThisWeek(const Engine::DateTime& date, Engine::DayOfWeek day) {
  return date.AddDays(Number(day) - Number(date.GetDayOfWeek()));
}

Engine::DateTime DateExtensions::DayThisWeek(const Engine::DateTime& date, Engine::DayOfWeek day,
                                             Engine::DayOfWeek firstDay) {
  // For Monday in a Monday-first week, a Sunday date has column 6, so the offset is 0 - 6 = -6.
  return date.AddDays(IndexOfDay(day, firstDay) - IndexOfDay(date, firstDay));
}

Engine::DateTime DateExtensions::Next(const Engine::DateTime& date, Engine::DayOfWeek day) {
  int difference = Number(day) - Number(date.GetDayOfWeek());
  return date.AddDays(difference > 0 ? difference : difference + 7);
}

int DateExtensions::WeekNumberOfMonth(const Engine::DateTime& date, Engine::DateTime& firstDayOfMonth) {
  firstDayOfMonth = Engine::DateTime(date.Year(), date.Month(), 1, date.Kind());
  Engine::DateTime monday = FirstMonday(firstDayOfMonth);
  // The Monday is at midnight, so any time on that day already counts as week 1.
  if (monday > date) {
    firstDayOfMonth = firstDayOfMonth.AddMonths(-1);
    monday = FirstMonday(firstDayOfMonth);
  }
  const int64_t days = (date.Ticks() - monday.Ticks()) / Engine::TimeSpan::TicksPerDay;
  // Part days are dropped first: 7 days and 23 hours count as 7, giving 7 / 7 + 1 = week 2.
  return static_cast<int>(days / 7) + 1;
}

}  // namespace VazDashboard::Extensions

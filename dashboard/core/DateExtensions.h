#pragma once
// Week arithmetic of the dashboard's weekly reports and graphs, on local calendar days (the time
// of day is kept, also across a daylight-saving change). Days of the week run Sunday 0 to
// Saturday 6.
#include "platform/runtime/DateTime.h"

namespace VazDashboard::Extensions {

class DateExtensions {
 public:
  // The column of the day in a week that starts on `firstDay`, 0 to 6.
  static int IndexOfDay(Engine::DayOfWeek day, Engine::DayOfWeek firstDay);
  static int IndexOfDay(const Engine::DateTime& date, Engine::DayOfWeek firstDay);
  // That day in the same Sunday-based week.
  static Engine::DateTime DayThisWeek(const Engine::DateTime& date, Engine::DayOfWeek day);
  // That day in the same week starting on `firstDay`.
  static Engine::DateTime DayThisWeek(const Engine::DateTime& date, Engine::DayOfWeek day,
                                      Engine::DayOfWeek firstDay);
  // The first date strictly after `date` on that day (a date on that day gives the one 7 days later).
  static Engine::DateTime Next(const Engine::DateTime& date, Engine::DayOfWeek day);
  // The week number counted from the month's first Monday (the previous month's when the date lies
  // before it); `firstDayOfMonth` is the 1st of the month whose Monday was used.
  static int WeekNumberOfMonth(const Engine::DateTime& date, Engine::DateTime& firstDayOfMonth);
};

}  // namespace VazDashboard::Extensions

#pragma once
// The dashboard's fixed settings: the daily screen-time limit, the week's first day, the report
// day, the graphs' current-week colours and the names of the files the dashboard stores.
#include <array>
#include <string>

#include "platform/runtime/DateTime.h"
#include "platform/runtime/Math.h"

namespace VazDashboard::Ioc {

// The dashboard settings.
struct RootSettings {
  const Engine::TimeSpan ScreenTimeLimit = Engine::TimeSpan::FromMinutes(40);
  const int RecommendedKeywordCount = 10;
  const Engine::DayOfWeek WeekStartDay = Engine::DayOfWeek::Monday;
  const std::array<const char*, 7> Days = {"DAY_MON", "DAY_TUE", "DAY_WED", "DAY_THU",
                                           "DAY_FRI", "DAY_SAT", "DAY_SUN"};
  const Engine::DayOfWeek WeeklyReportGenerateDay = Engine::DayOfWeek::Sunday;
  const float CompletedProgramPercentage = 0.9f;
  const std::string NavBarToggleGroupContract = "NavBarToggleGroup";
  const Engine::Color KeywordsCurrentWeekColor = Engine::Color(Engine::Color32(86, 106, 237, 255));
  const Engine::Color TimeSpentCurrentWeekColor = Engine::Color(Engine::Color32(26, 201, 255, 255));
  const Engine::Color SpeechCountCurrentWeekColor = Engine::Color(Engine::Color32(39, 172, 238, 255));
  const Engine::Color AccuracyCurrentWeekColor = Engine::Color(Engine::Color32(86, 106, 237, 255));
  const std::string WritingPortfolioPhotoDirectory = "WritingPortfolio";
  const std::string WritingScoreStorageFile = "WritingPortfolio.dat";
  const std::string WeeklyReportStorageFile = "WeeklyReport.dat";
  const std::string PhonemeSchedulerStorageFile = "PhonemeScheduler.dat";
  const std::string UnreadContentStorageFile = "UnreadContent.dat";
};

}  // namespace VazDashboard::Ioc

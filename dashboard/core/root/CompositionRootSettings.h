/*
 * Gathers in two plain structs what the composition root's factories read: the objects supplied
 * from outside and the fixed values of the dashboard. RootReferences mixes raw pointers, which own
 * nothing, with shared handles that keep their targets alive. RootSettings holds constants with
 * their values written beside them, so a change here reaches the graphs and services built from
 * them. The module structs are only declared, which lets other headers name them without their
 * contents.
 */
#pragma once
// The composition root's settings and the references it is given; both reach every part it makes
// through that part's constructor.
#include <array>
#include <memory>
#include <string>

#include "dashboard/core/root/CompositionRootFwd.h"
#include "dashboard/data/DataFwd.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Math.h"

namespace VazDashboard {
// Declarations are enough here, because RootReferences only stores pointers to these classes.
class ViewResolver;
class INavigationService;
}  // namespace VazDashboard

namespace VazDashboard::Ioc {

// What the host hands the root.
struct RootReferences {
  // Without a view resolver no views are made (no busy indicator, no error popup).
  ViewResolver* viewResolver = nullptr;
  // Not owned: it must outlive the selectors and filters that receive it.
  INavigationService* navigationService = nullptr;
  // May be null: level labels then come out empty and program selectors get no program toggles.
  std::shared_ptr<Configuration::IProgramConfigRegistry> programConfigRegistry;
  std::shared_ptr<Configuration::IPhonemeConfigRegistry> phonemeConfigRegistry;
  std::shared_ptr<Configuration::INavigationBarItemConfigRegistry> navigationBarItemConfigRegistry;
  std::shared_ptr<Configuration::IMedalConfigRegistry> medalConfigRegistry;
  std::shared_ptr<Configuration::IHandwritingConfigRegistry> handwritingConfigRegistry;
  std::shared_ptr<Repository::Profile::IProfileDataProvider> profileDataProvider;
  std::shared_ptr<VeskData::IVeskData> veskData;
  std::shared_ptr<VeskSpeechModule::IVeskSpeech> veskSpeech;
  std::shared_ptr<VeskHandwritingModule::IVeskHandwriting> veskHandwriting;
  // When true, the keyword scheduler slot makes the mock scheduler and leaves veskData unused.
  bool useMockData = false;
};

// The dashboard settings.
struct RootSettings {
  // The members are const, so a RootSettings can be copied but not assigned to.
  const Engine::TimeSpan ScreenTimeLimit = Engine::TimeSpan::FromMinutes(40);
  const int RecommendedKeywordCount = 10;
  const Engine::DayOfWeek WeekStartDay = Engine::DayOfWeek::Monday;
  // Runs from Monday at index 0 to Sunday at index 6, in step with WeekStartDay.
  const std::array<const char*, 7> Days = {"DAY_MON", "DAY_TUE", "DAY_WED", "DAY_THU",
                                           "DAY_FRI", "DAY_SAT", "DAY_SUN"};
  const Engine::DayOfWeek WeeklyReportGenerateDay = Engine::DayOfWeek::Sunday;
  const float CompletedProgramPercentage = 0.9f;
  const std::string NavBarToggleGroupContract = "NavBarToggleGroup";
  // Channels are given as bytes, red, green, blue, alpha; 255 in the last one is opaque.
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

// The root's feature modules (CompositionRootModules.h).
struct RootModule;
struct ReportsModule;
struct SpeechModule;
struct HandwritingModule;
struct HomeModule;
struct AnalysisModule;

}  // namespace VazDashboard::Ioc

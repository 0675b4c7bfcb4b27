#pragma once
// The weekly metrics page and the speech progress tab on the dashboard's own view templates, over
// the real weekly repositories whose reports the tests hand out.
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>
#include "dashboard/analysis/progress/SpeechProgress.h"
#include "dashboard/analysis/speech/SpeechAnalysis.h"
#include "dashboard/home/DailyMetrics.h"
#include "dashboard/home/LearningPath.h"
#include "dashboard/root/AnalysisModule.h"
#include "dashboard/root/CompositionRoot.h"
#include "dashboard/root/HandwritingModule.h"
#include "dashboard/root/HomeKitTest.h"
#include "dashboard/root/HomeModule.h"
#include "dashboard/root/ReportsModule.h"
#include "dashboard/root/RootContext.h"
#include "dashboard/root/RootModule.h"
#include "dashboard/root/SpeechModule.h"
#include "dashboard/widgets/SpeechCountAndAccuracyReportWidget.h"
#include "dashboard/widgets/TimeAndWordsReportWidget.h"
#include "dashboard/widgets/WeeklyGraphTypes.h"
#include "platform/ui/Button.h"

namespace VazDashboard {

using Model::ProfileProgramID;
namespace DM = Model::DailyMetrics;
namespace SM = Model::SpeechAnalysisDailyMetrics;

// Reports stay open until the test gives them, per profile.
template <class Report>
class PendingReports {
 public:
  Engine::Task<std::shared_ptr<Report>> Ask(const ProfileProgramID& id);
  void Answer(const std::string& profile, std::shared_ptr<Report> report);
  std::vector<std::string> Asked();
  // The keys asked for, as "profile-program".
  std::vector<std::string> AskedKeys();

 private:
  std::mutex mutex;
  std::vector<std::string> asked, askedKeys;
  std::map<std::string, std::vector<Engine::TaskCompletionSource<std::shared_ptr<Report>>>> sources;
};
// Both kinds are compiled once, in WeeklyPagesTest.cpp.
extern template class PendingReports<SM::SpeechAnalysisDailyMetricsReportModel>;
extern template class PendingReports<DM::DailyMetricsReportModel>;

// A week's numbers by its first day.
struct SpeechWeek {
  Engine::DateTime from;
  int count;
  float accuracy;
};

class SpeechSource : public Repository::SpeechScoreDailyMetrics::ISpeechScoreDailyMetricsDataSource,
                     public PendingReports<SM::SpeechAnalysisDailyMetricsReportModel> {
 public:
  using ReportPtr = std::shared_ptr<SM::SpeechAnalysisDailyMetricsReportModel>;
  Engine::Task<ReportPtr> GetAsync(const ProfileProgramID& id) override;
  Engine::Task<std::vector<ReportPtr>> GetAllAsync() override;
  Engine::Task<std::shared_ptr<SM::SpeechAnalysisDailyMetricsDataModel>> GetWeeklyDataForReport(
      const ReportPtr& report, int index) override;
  // Newest week first.
  ReportPtr Report(const std::string& profile, const std::vector<SpeechWeek>& weeks, int lifetimeCount,
                   float lifetimeAccuracy);

 private:
  std::mutex numbersMutex;
  std::map<const SM::SpeechAnalysisDailyMetricsWeeklyModel*, std::pair<int, float>> numbers;
};

class TimeSource : public Repository::DailyMetrics::IDailyMetricsDataSource,
                   public PendingReports<DM::DailyMetricsReportModel> {
 public:
  using ReportPtr = std::shared_ptr<DM::DailyMetricsReportModel>;
  Engine::Task<ReportPtr> GetAsync(const ProfileProgramID& id) override;
  Engine::Task<std::vector<ReportPtr>> GetAllAsync() override;
  Engine::Task<std::shared_ptr<DM::DailyMetricsDataModel>> GetWeeklyDataForReport(const ReportPtr& report,
                                                                                  int index) override;
  // Weeks from the newest, each with its study minutes.
  ReportPtr Report(const std::string& profile, const std::vector<std::pair<Engine::DateTime, double>>& weeks);

 private:
  std::mutex minutesMutex;
  std::map<const DM::DailyMetricsWeeklyModel*, double> minutes;
};

const Engine::DateTime kMonday3{2026, 8, 3};
const Engine::DateTime kMonday27{2026, 7, 27};

// The fixture's functions are compiled once, in WeeklyPagesTest.cpp.
class WeeklyPagesTest : public HomeTestKit::OpenDashboardTest {
 protected:
  WeeklyPagesTest();
  ~WeeklyPagesTest() override;
  void SetUp() override;
  void TearDown() override;
  template <class P, class I, class V>
  V* Resolve(const std::string& contract = {}) {
    auto* view = dynamic_cast<V*>(root->Context().Views()->Resolve<P, I>(contract));
    EXPECT_NE(view, nullptr);
    return view;
  }
  template <class V>
  static V* ViewOf(const std::shared_ptr<IPresenter>& presenter) {
    return presenter ? dynamic_cast<V*>(presenter->View()) : nullptr;
  }
  static bool Shows(const LabelView* label, const std::string& text);
  // The graph's background button pressed and two frames: on the page the bars and labels drawn
  // over the background take a touch at any fixed point.
  static void PressBackground(GraphView* graph);
  static Engine::Transform* ParentOf(IView* view);
  static bool Active(Engine::GameObject* object);
  static std::string Dates(IPresenter& range);

  void MakeSpeechProgress();
  void MakeDailyMetrics();
  SpeechCountAndAccuracyReportWidgetView* SpeechTile(int i);
  TimeAndWordsReportWidgetView* TimeTile(int i);

  Repository::Profile::LiveValue<std::string> profileID;
  std::shared_ptr<SpeechSource> speechSource;
  std::shared_ptr<TimeSource> timeSource;
  std::shared_ptr<Repository::SpeechScoreDailyMetrics::SpeechScoreDailyMetricsReportRepository>
      speechRepository;
  std::shared_ptr<Repository::DailyMetrics::DailyMetricsReportRepository> dailyRepository;
  std::shared_ptr<const SpeechProgressPresenter::Statistics> speechTiles;
  std::shared_ptr<const DailyMetricsPresenter::Statistics> timeTiles;
  std::shared_ptr<SpeechProgressPresenter> speech;
  std::shared_ptr<DailyMetricsPresenter> daily;
};

}  // namespace VazDashboard

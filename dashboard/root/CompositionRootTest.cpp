/*
 * Checks how the composition root chooses its data sources, keeps its objects, stores files and
 * shuts down. One fixture builds roots without views for the data and service checks; a second one
 * adds a view registry and a recording navigation service, so that the static defaults of UITask
 * can be followed from root to root. Those defaults outlive a root, so the second fixture clears
 * them after each test. The last test covers the lazy slot by itself: one run of its factory,
 * whether that succeeds or throws.
 */
#include "dashboard/root/AnalysisModule.h"
#include "dashboard/root/CompositionRoot.h"
#include "dashboard/root/HandwritingModule.h"
#include "dashboard/root/HomeModule.h"
#include "dashboard/root/LazySlot.h"
#include "dashboard/root/ReportsModule.h"
#include "dashboard/root/RootContext.h"
#include "dashboard/root/RootModule.h"
#include "dashboard/root/SpeechModule.h"

#include <gtest/gtest.h>

#include "dashboard/core/ActivityIndicator.h"
#include "dashboard/core/DashboardTest.h"
#include "dashboard/core/DefaultDependencyResolver.h"
#include "dashboard/core/ErrorInformation.h"
#include "dashboard/core/IPagePresenter.h"
#include "dashboard/core/IPresenter.h"
#include "dashboard/core/LiveData.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/UITask.h"
#include "dashboard/core/UserError.h"
#include "dashboard/core/ViewRegistry.h"
#include "dashboard/core/ViewResolver.h"
#include "dashboard/data/configuration/PhonemeConfigRegistry.h"
#include "dashboard/data/configuration/ProgramConfig.h"
#include "dashboard/data/configuration/ProgramConfigRegistry.h"
#include "dashboard/data/dailymetrics/RandomDailyMetricsReportDataSource.h"
#include "dashboard/data/dailyreport/DailyReportCardModel.h"
#include "dashboard/data/dailyreport/IDailyReportService.h"
#include "dashboard/data/handwriting/CachedVeskHandwritingWritingScoreDataSource.h"
#include "dashboard/data/handwriting/WritingPortfolioDataSource.h"
#include "dashboard/data/handwriting/WritingScoreRepository.h"
#include "dashboard/data/keywords/MockKeywordScheduler.h"
#include "dashboard/data/milestones/MockMilestonesSummaryDataSource.h"
#include "dashboard/data/phonemes/PhonemeSchedulerService.h"
#include "dashboard/data/phonemes/RandomPhonemeStatisticsDataSource.h"
#include "dashboard/data/prewriting/RandomPrewritingAnalysisDataSource.h"
#include "dashboard/data/profile/ProfileInformationRepository.h"
#include "dashboard/data/programdetail/RandomProgramProgressDetailDataSource.h"
#include "dashboard/data/programprogress/MockProfileProgressDataSource.h"
#include "dashboard/data/speech/SpeechScoreRepository.h"
#include "dashboard/data/speech/VeskSpeechSpeechScoreDataSource.h"
#include "dashboard/data/speechdailymetrics/RandomSpeechScoreDailyMetricsReportDataSource.h"
#include "dashboard/data/vocabulary/RandomVocabularySizeDataSource.h"
#include "dashboard/data/weeklyreport/IWeeklyReportService.h"
#include "dashboard/data/weeklyreport/RandomWeeklyReportDataSource.h"
#include "dashboard/data/weeklyreport/WeeklyReportModel.h"
#include "dashboard/data/weeklyreport/WeeklyReportNotificationService.h"
#include "dashboard/data/weeklyreport/WeeklyReportRepository.h"
#include "platform/device/Application.h"
#include "platform/device/Files.h"
#include "platform/scene/GameObject.h"
#include "records/database/OfflineDataCollection.h"

namespace VazDashboard::Ioc {
namespace {

using namespace Repository;
namespace Svc = ::VazDashboard::Services;

// Tells whether the object behind an interface pointer is of the wanted class. A null pointer
// gives false, because dynamic_cast of null is null.
template <class Want, class Have>
bool Is(const std::shared_ptr<Have>& object) {
  return dynamic_cast<Want*>(object.get()) != nullptr;
}

class CompositionRootTest : public DashboardTest {
 protected:
  // No view resolver or navigation service is set here, so tests on this root keep to data
  // sources, services and settings. The mock flag is part of the references and has to be set
  // before the root is constructed from them.
  std::unique_ptr<CompositionRoot> Root(bool mock) {
    CompositionRoot::References refs;
    Configuration::ProgramConfig::Fields rhyme;
    rhyme.id = "rhyme";
    refs.programConfigRegistry = std::make_shared<Configuration::ProgramConfigRegistry>(
        std::vector<std::shared_ptr<Configuration::ProgramConfig>>{
            Configuration::ProgramConfig::Construct(rhyme)});
    refs.phonemeConfigRegistry = std::make_shared<Configuration::PhonemeConfigRegistry>();
    refs.veskData = std::make_shared<::VeskData::OfflineDataCollection>();
    refs.useMockData = mock;
    auto root = std::make_unique<CompositionRoot>(refs);
    // Set before the root is handed out, so that services which write files find the folder when a
    // test first asks for them.
    root->SetPersistantStoragePath(Engine::Application::PersistentDataPath());
    return root;
  }
};

// Runs twice, with a new root each time. Comparing with the flag itself checks both directions at
// once: the sample class must be there when mock is true and must not be there when it is false.
TEST_F(CompositionRootTest, TheMockFlagPicksTheSampleSourcesAndLeavesTheRestReal) {
  for (bool mock : {false, true}) {
    auto root = Root(mock);
    SCOPED_TRACE(mock ? "mock" : "real");
    EXPECT_EQ(Is<ProgramProgress::MockProfileProgressDataSource>(root->ProfileProgressDataSource()), mock);
    EXPECT_EQ(Is<ProgramProgressDetail::RandomProgramProgressDetailDataSource>(
                  root->ProgramProgressDetailDataSource()),
              mock);
    EXPECT_EQ(Is<DailyMetrics::RandomDailyMetricsReportDataSource>(root->DailyMetricsReportDataSource()),
              mock);
    EXPECT_EQ(Is<WeeklyReport::RandomWeeklyReportDataSource>(root->WeeklyReportDataSource()), mock);
    EXPECT_EQ(Is<VocabularySize::RandomVocabularySizeDataSource>(root->VocabularySizeDataSource()), mock);
    EXPECT_EQ(Is<PhonemeStatistics::RandomPhonemeStatisticsDataSource>(root->PhonemeStatisticsDataSource()),
              mock);
    EXPECT_EQ(
        Is<PrewritingAnalysis::RandomPrewritingAnalysisDataSource>(root->PrewritingAnalysisDataSource()),
        mock);
    EXPECT_EQ(Is<SpeechScoreDailyMetrics::RandomSpeechScoreDailyMetricsReportDataSource>(
                  root->SpeechScoreDailyMetricsDataSource()),
              mock);
    EXPECT_EQ(Is<Svc::MockKeywordScheduler>(root->KeywordScheduler()), mock);
    // Whatever the flag.
    EXPECT_TRUE(Is<MilestonesSummary::MockMilestonesSummaryDataSource>(root->MilestonesSummaryDataSource()));
    // These stay the same in both passes, so a sample root still reads writing and speech scores
    // through the regular sources.
    EXPECT_TRUE(Is<WritingPortfolio::WritingPortfolioDataSource>(root->WritingPortfolioDataSource()));
    EXPECT_TRUE(Is<SpeechScoreRepository::VeskSpeechSpeechScoreDataSource>(root->SpeechScoreDataSource()));
    EXPECT_TRUE(Is<WritingScoreRepository::CachedVeskHandwritingWritingScoreDataSource>(
        root->WritingScoreDataSource()));
    // One object per slot for the root's lifetime.
    EXPECT_EQ(root->WeeklyReportRepository(), root->WeeklyReportRepository());
    EXPECT_EQ(root->ProfileInformationRepository(), root->ProfileInformationRepository());
    // A Make function is no slot: each call gives a new service, unlike the two repositories
    // above.
    EXPECT_NE(root->Home().MakeDailyReportService(), root->Home().MakeDailyReportService());
    root->Dispose();
  }
}

TEST_F(CompositionRootTest, SettingsAndTheStorageFilesUnderThePersistentFolder) {
  auto root = Root(false);
  EXPECT_EQ(root->WeeklyReportGenerateDay, Engine::DayOfWeek::Sunday);
  EXPECT_EQ(root->WeekStartDay, Engine::DayOfWeek::Monday);
  // The day names start at the same day as WeekStartDay, so index 0 is Monday and index 6 is
  // Sunday. Changing one without the other would put wrong labels under the week's values.
  EXPECT_EQ(std::string(root->Days[0]), "DAY_MON");
  EXPECT_EQ(std::string(root->Days[6]), "DAY_SUN");
  EXPECT_EQ(root->ScreenTimeLimit.TotalMinutes(), 40);
  // The divisor is a float because 237 / 255 in integers would be 0; the expected channel is about
  // 0.929.
  EXPECT_FLOAT_EQ(root->KeywordsCurrentWeekColor.b, 237 / 255.0f);

  // Each call changes something that has to be remembered, which makes the service write its file.
  // The existence checks below depend on these two lines running first.
  root->WeeklyReportNotificationService()->HideUntilNextWeek("p1", true);
  root->PhonemeSchedulerService()->AddPhoneme("p1", "æ");
  const auto folder = Engine::Application::PersistentDataPath();
  EXPECT_TRUE(Engine::Files::FileExists(folder + "/WeeklyReport.dat"));
  EXPECT_TRUE(Engine::Files::FileExists(folder + "/PhonemeScheduler.dat"));
  // A plain key becomes a path under the portfolio folder, while a key that would climb out of it
  // with ".." gives no path at all.
  EXPECT_EQ(root->Context().PhotoPathFactory()("k1"), folder + "/WritingPortfolio/k1");
  EXPECT_EQ(root->Context().PhotoPathFactory()("../k1"), std::nullopt);
}

// One report is shown while the root is live, so the count of 1 proves that the hook works. The
// same kind of request after disposal must leave it at 1.
TEST_F(CompositionRootTest, DisposalIsOnceAndADisposedRootShowsNothing) {
  auto root = Root(true);
  EXPECT_TRUE(root->Context().Live());
  int shown = 0;
  // Both hooks add to one counter, so a popup of either kind after disposal would be noticed.
  root->WeeklyReportPopup = [&](const WeeklyReport::Report&) { ++shown; };
  root->DailyReportPopup = [&](const Model::DailyReportCardModel&) { ++shown; };
  root->WeeklyReportService()->Display("p1");
  // The report arrives over later steps and not within Display, so the test steps until the hook
  // has run. Disposing earlier could drop the very report that is meant to be counted.
  ASSERT_TRUE(StepUntilDone([&] { return shown == 1; }));
  root->Dispose();  // makes and disposes the provider
  root->Dispose();
  EXPECT_FALSE(root->Context().Live());
  // The services can still be obtained from a disposed root and called without an error; only the
  // popup must stay away.
  root->WeeklyReportService()->Display("p1");
  root->Home().MakeDailyReportService()->DisplayReport(Model::DailyReportCardModel::Empty());
  // Gives work that was queued by the two calls time to reach a hook. Without stepping, the count
  // would be 1 even if a popup were still on its way.
  Step();
  Step();
  EXPECT_EQ(shown, 1);
}

// Remembers the popups presented.
class Modals : public INavigationService {
 public:
  // Holds shared pointers in the order of the calls, so the size tells how many popups were asked
  // for and the presenters stay alive until the test ends.
  std::vector<std::shared_ptr<IPresenter>> presented;
  // There is no page in these tests, so no live data is offered, and the page functions below do
  // nothing.
  std::shared_ptr<Model::Data::LiveData<std::shared_ptr<IPagePresenter>>> ActivePageLiveData()
      const override {
    return nullptr;
  }
  void Pop() override {}
  void PopTo(const std::type_info&) override {}
  void PresentModal(std::shared_ptr<IPresenter> presenter) override { presented.push_back(presenter); }
  void Push(std::shared_ptr<IPagePresenter>) override {}
  void PushAndReset(std::shared_ptr<IPagePresenter>) override {}
};

// Adds what a root needs to make its indicator and error popup. The resolver and the modals belong
// to the fixture and are passed to the roots as plain pointers, so they have to outlive every root
// a test makes.
class CompositionRootViewsTest : public CompositionRootTest {
 protected:
  // Makes a template object with one view component, for the registry to offer to the resolver.
  template <class V>
  V* Template(const char* name) {
    return Engine::GameObject::CreateTemplate(name)->AddComponent<V>();
  }
  std::unique_ptr<CompositionRoot> RootWithViews() {
    CompositionRoot::References refs;
    refs.viewResolver = &views;
    refs.navigationService = &modals;
    refs.programConfigRegistry = std::make_shared<Configuration::ProgramConfigRegistry>();
    return std::make_unique<CompositionRoot>(refs);
  }
  // The defaults are static and would otherwise carry over into the next test, pointing at things
  // of this one. They are cleared before the base class takes its own part down.
  void TearDown() override {
    UITask::SetActivityIndicator(nullptr);
    UITask::SetErrorDialogDisplayer(nullptr);
    CompositionRootTest::TearDown();
  }
  // The order of these members matters. They are initialized from top to bottom, and views takes
  // the addresses of the registry and the resolver as well as the container's transform, so it has
  // to come after all three.
  ViewRegistry registry;
  Ioc::DefaultDependencyResolver resolver;
  Engine::GameObject* container = Engine::GameObject::Create("Views");
  ViewResolver views{
      [this] {
        // The registry is filled inside the first argument, so its views are in place before the
        // resolver's constructor runs.
        registry.views = {Template<ActivityIndicatorView>("Busy"), Template<ErrorInformationView>("Error")};
        return &registry;
      }(),
      &registry, &resolver, container->transform()};
  Modals modals;
};

// Follows the defaults through three roots: the first is replaced, the second is disposed while
// its defaults are in use, and the third is destroyed without being disposed. Only the error
// raised while the first root was live may reach the modals, so the count stays at 1 to the end.
TEST_F(CompositionRootViewsTest, TheLatestRootProvidesTheUiTaskDefaultsAndAClosedOneLeavesThemHarmless) {
  auto first = RootWithViews();
  ASSERT_TRUE(first->GetActivityIndicator());
  EXPECT_EQ(UITask::ActivityIndicator(), first->GetActivityIndicator());
  // Shows that the displayer leads to the navigation service while its root is live; without this,
  // the later checks for silence would prove nothing.
  UITask::ErrorDialogDisplayer()(UserError("Oops", "It failed."));
  ASSERT_EQ(modals.presented.size(), 1u);

  auto second = RootWithViews();  // replaces the defaults
  EXPECT_EQ(UITask::ActivityIndicator(), second->GetActivityIndicator());
  // Disposing the older root must not touch defaults that now belong to the second one.
  first->Dispose();  // not its own any more: kept
  EXPECT_EQ(UITask::ActivityIndicator(), second->GetActivityIndicator());
  // Copied before the disposal, as a running job would have done, so the test covers both an old
  // copy and the one UITask still holds.
  auto stale = UITask::ErrorDialogDisplayer();
  second->Dispose();  // its own: kept, and harmless
  EXPECT_EQ(UITask::ActivityIndicator(), second->GetActivityIndicator());
  ASSERT_TRUE(UITask::ErrorDialogDisplayer());
  stale(UserError("Late", "After the dashboard went."));  // a job still holding it does nothing
  UITask::ErrorDialogDisplayer()(UserError("Late", "After the dashboard went."));
  EXPECT_EQ(modals.presented.size(), 1u);

  auto third = RootWithViews();
  // Kept in a variable because third cannot be asked for its indicator once it has been reset.
  auto indicator = UITask::ActivityIndicator();
  EXPECT_EQ(indicator, third->GetActivityIndicator());
  third.reset();  // gone without a Dispose: its defaults stay, and do nothing
  EXPECT_EQ(UITask::ActivityIndicator(), indicator);
  // Here the root's memory is gone, not merely closed, so the displayer has to notice that without
  // reaching into the root.
  UITask::ErrorDialogDisplayer()(UserError("Late", "After the root went."));
  EXPECT_EQ(modals.presented.size(), 1u);
}

// Both slots add to the same counter, so its final value covers them together.
TEST(LazySlotTest, MakesOnceAndKeepsAFactorysError) {
  int runs = 0;
  LazySlot<int> value([&] {
    ++runs;
    return std::make_shared<int>(3);
  });
  // Constructing the slot must not run the factory, and asking whether the value exists must not
  // do so either.
  EXPECT_FALSE(value.IsValueCreated());
  // Compares the pointers and not the number 3, so two equal but separate objects would fail.
  EXPECT_EQ(value.Get(), value.Get());
  EXPECT_EQ(runs, 1);
  LazySlot<int> failing([&]() -> std::shared_ptr<int> {
    ++runs;
    throw std::runtime_error("no view");
  });
  EXPECT_THROW(failing.Get(), std::runtime_error);
  // The second Get throws the kept error again without a new try. The counter shows it: 1 from the
  // slot above plus 1 from this one gives 2, where a retry would give 3.
  EXPECT_THROW(failing.Get(), std::runtime_error);
  EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace VazDashboard::Ioc

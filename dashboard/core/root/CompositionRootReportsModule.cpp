// The composition root's reports module: the factories of its slots.
#include "dashboard/core/root/CompositionRootModules.h"

#include "dashboard/data/Caches.h"
#include "dashboard/data/DailyMetrics.h"
#include "dashboard/data/DailyMetricsRepository.h"
#include "dashboard/data/DefaultStorageProvider.h"
#include "dashboard/data/KeywordProficiency.h"
#include "dashboard/data/MediaServices.h"
#include "dashboard/data/MilestonesSummary.h"
#include "dashboard/data/PhonemeStatistics.h"
#include "dashboard/data/PrewritingAnalysis.h"
#include "dashboard/data/ProfileInformation.h"
#include "dashboard/data/ProgramConfigRegistry.h"
#include "dashboard/data/ProgramProgress.h"
#include "dashboard/data/RandomDailyMetrics.h"
#include "dashboard/data/RandomSpeechScoreDailyMetrics.h"
#include "dashboard/data/SpeechAnalysis.h"
#include "dashboard/data/SpeechScoreDailyMetrics.h"
#include "dashboard/data/WeeklyReport.h"
#include "dashboard/data/WordStatistics.h"
#include "dashboard/data/WritingPortfolio.h"
#include "dashboard/data/WritingScores.h"
#include "web/rest/connectivity/GlobalConnectivity.h"
#include "web/rest/connectivity/OnlineStatusExecutionSelector.h"

namespace VazDashboard::Ioc {

using namespace Repository;
namespace Svc = ::VazDashboard::Services;

// Binds the factories for the report data sources, the repositories over them and the services
// that use them. Several factories look at useMockData when they run and choose between a mock or
// random implementation and one that reads the local data. Most dependencies are fetched through
// ctx.slots inside the factory, so the order of the Bind calls does not matter as long as they are
// all done before a slot is first read. The factories that use the context capture this module,
// which must therefore outlive their use.
void ReportsModule::Bind() {
  // The return type is spelled out because the branches return pointers to different classes, and
  // a lambda cannot deduce a common base. The same holds for the other factories that choose an
  // implementation.
  profileProgressDataSource.Bind([this]() -> std::shared_ptr<ProgramProgress::ProfileProgressSource> {
    if (ctx.refs.useMockData) return std::make_shared<ProgramProgress::MockProfileProgressDataSource>();
    return std::make_shared<ProgramProgress::LocalProfileProgressDataSource>(ctx.refs.veskData,
                                                                             ctx.refs.programConfigRegistry);
  });
  // Asks ctx.slots for the source instead of choosing one, so the choice between mock and local
  // data is made in one place.
  profileProgressRepository.Bind([this] {
    return std::make_shared<ProgramProgress::ProfileProgressRepository>(
        ctx.slots.ProfileProgressDataSource());
  });
  programProgressDetailDataSource.Bind(
      [this]() -> std::shared_ptr<ProgramProgressDetail::IProgramProgressDetailDataSource> {
        if (ctx.refs.useMockData)
          return std::make_shared<ProgramProgressDetail::RandomProgramProgressDetailDataSource>();
        return std::make_shared<ProgramProgressDetail::LocalProgramProgressDetailDataSource>(
            ctx.refs.veskData);
      });
  programProgressDetailRepository.Bind([this] {
    return std::make_shared<ProgramProgressDetail::ProgramProgressDetailRepository>(
        ctx.slots.ProgramProgressDetailDataSource());
  });
  dailyMetricsReportDataSource.Bind([this]() -> std::shared_ptr<DailyMetrics::IDailyMetricsDataSource> {
    // The random source needs only the first day of the week, so in mock mode the program registry
    // is not touched.
    if (ctx.refs.useMockData)
      return std::make_shared<DailyMetrics::RandomDailyMetricsReportDataSource>(ctx.settings.WeekStartDay);
    // Collects the IDs at the moment the source is made; programs added to the registry later are
    // not in this list. Entries without an ID are left out: three programs with the IDs "a", none
    // and "b" give "a" and "b".
    std::vector<std::string> programs;
    for (const auto& program : ctx.refs.programConfigRegistry->Entries())
      if (program->ID()) programs.push_back(*program->ID());
    return std::make_shared<DailyMetrics::LocalDailyMetricsReportDataSource>(
        ctx.refs.veskData, ctx.settings.WeekStartDay, programs);
  });
  dailyMetricsReportRepository.Bind([this] {
    return std::make_shared<DailyMetrics::DailyMetricsReportRepository>(
        ctx.slots.DailyMetricsReportDataSource());
  });
  // Does not depend on useMockData: the profile comes from the profile data provider in both
  // modes.
  profileInformationDataSource.Bind(
      [this] { return std::make_shared<Profile::LocalProfileDataSource>(ctx.refs.profileDataProvider); });
  // Reads the source from this module's own slot, where the other repositories go through
  // ctx.slots.
  profileInformationRepository.Bind([this] {
    return std::make_shared<Profile::ProfileInformationRepository>(profileInformationDataSource.Get());
  });
  weeklyReportDataSource.Bind([this]() -> std::shared_ptr<WeeklyReport::IWeeklyReportDataSource> {
    if (ctx.refs.useMockData)
      return std::make_shared<WeeklyReport::RandomWeeklyReportDataSource>(
          ctx.settings.WeeklyReportGenerateDay);
    // The local source works out completion itself, so it also needs the percentage, the programs
    // and the start level. StartLevel is called when the source is made, not when Bind runs.
    return std::make_shared<WeeklyReport::LocalWeeklyReportDataSource>(
        ctx.refs.veskData, ctx.settings.WeeklyReportGenerateDay, ctx.settings.CompletedProgramPercentage,
        ctx.refs.programConfigRegistry, ctx.StartLevel());
  });
  weeklyReportRepository.Bind([this] {
    return std::make_shared<WeeklyReport::WeeklyReportRepository>(ctx.slots.WeeklyReportDataSource());
  });
  // As with the other sources, the repository bound next is the same in both modes and sees only
  // the common source type.
  vocabularySizeDataSource.Bind([this]() -> std::shared_ptr<VocabularySize::VocabularySource> {
    if (ctx.refs.useMockData) return std::make_shared<VocabularySize::RandomVocabularySizeDataSource>();
    return std::make_shared<VocabularySize::LocalVocabularySizeDataSource>(ctx.refs.veskData);
  });
  vocabularySizeRepository.Bind([this] {
    return std::make_shared<VocabularySize::VocabularySizeRepository>(ctx.slots.VocabularySizeDataSource());
  });
  milestonesSummaryDataSource.Bind([this] {
    return std::make_shared<MilestonesSummary::MockMilestonesSummaryDataSource>(
        ctx.refs.programConfigRegistry, ctx.refs.medalConfigRegistry);
  });
  milestonesSummaryRepository.Bind([this] {
    return std::make_shared<MilestonesSummary::MilestonesSummaryRepository>(
        ctx.slots.MilestonesSummaryDataSource());
  });
  // Captures nothing, since the grouper depends on neither settings nor data.
  keywordProficiencyGrouper.Bind([] { return std::make_shared<Svc::DefaultKeywordProficiencyGrouper>(); });
  // The real scheduler also takes the profile repository. That makes the profile slot a dependency
  // of scheduling outside mock mode only.
  keywordScheduler.Bind([this]() -> std::shared_ptr<Svc::IKeywordScheduler> {
    if (ctx.refs.useMockData) return std::make_shared<Svc::MockKeywordScheduler>();
    return std::make_shared<Svc::VeskDataKeywordScheduler>(ctx.refs.veskData,
                                                           ctx.slots.ProfileInformationRepository());
  });
  // Uses the same generate day as the weekly report source. Both read the one setting, so the
  // notice and the report cannot drift apart.
  weeklyReportNotificationService.Bind([this] {
    return std::make_shared<Svc::WeeklyReportNotificationService>(
        ctx.SharedStorage(ctx.settings.WeeklyReportStorageFile), ctx.settings.WeeklyReportGenerateDay);
  });
  weeklyReportService.Bind([this] {
    // Ties the notification service and the report repository to the callback that displays a
    // report.
    return std::make_shared<Svc::DefaultWeeklyReportService>(
        ctx.slots.WeeklyReportNotificationService(), ctx.slots.WeeklyReportRepository(),
        [show = ctx.showWeeklyReport, alive = ctx.alive](const WeeklyReport::Report& report) {
          // The callback holds its own copies of the show function and the alive pointer and does
          // not go through this module. A report that arrives once the flag is false is dropped,
          // instead of being shown by a root that is gone. The show function is copied when the
          // service is made, so it has to be set in the context before then.
          if (*alive) show(report);
        });
  });
  // The storage path is read from the context when the provider is made, so it must be known by
  // then.
  storageProviderService.Bind(
      [this] { return std::make_shared<Svc::Storage::DefaultStorageProvider>(ctx.persistentStoragePath); });
  callBackActionsWithLauncherService.Bind(
      [] { return std::make_shared<VazDashboard::CallBackActionsWithLauncherService>(); });
  // The preferences source has no slot of its own; it is made here and belongs to the repository
  // alone.
  profileSettingsRepository.Bind([] {
    return std::make_shared<Repository::Profile::ProfileSettingsRepository>(
        std::make_shared<Repository::Profile::PrefsProfileSettingsDataSource>());
  });
}

}  // namespace VazDashboard::Ioc

// The reports module: the data sources, repositories and services the pages read.
#include "dashboard/root/ReportsModule.h"

#include "core/storage/IStorage.h"
#include "dashboard/analysis/handwriting/Photo.h"
#include "dashboard/analysis/handwriting/PhotoCapture.h"
#include "dashboard/analysis/phonemes/PhonemeInformation.h"
#include "dashboard/core/ActivityIndicator.h"
#include "dashboard/core/CallBackActionsWithLauncherService.h"
#include "dashboard/core/Dialog.h"
#include "dashboard/core/ErrorInformation.h"
#include "dashboard/core/IPresenter.h"
#include "dashboard/core/LiveData.h"
#include "dashboard/core/MutableLiveData.h"
#include "dashboard/core/UITask.h"
#include "dashboard/data/dailymetrics/DailyMetricsReportRepository.h"
#include "dashboard/data/dailymetrics/IDailyMetricsDataSource.h"
#include "dashboard/data/dailymetrics/LocalDailyMetricsReportDataSource.h"
#include "dashboard/data/dailymetrics/RandomDailyMetricsReportDataSource.h"
#include "dashboard/data/dailyreport/DefaultDailyReportService.h"
#include "dashboard/data/dailyreport/IDailyReportService.h"
#include "dashboard/data/handwriting/WritingPortfolioDataSource.h"
#include "dashboard/data/keywords/IKeywordScheduler.h"
#include "dashboard/data/keywords/MockKeywordScheduler.h"
#include "dashboard/data/keywords/VeskDataKeywordScheduler.h"
#include "dashboard/data/milestones/MilestonesSummaryRepository.h"
#include "dashboard/data/milestones/MockMilestonesSummaryDataSource.h"
#include "dashboard/data/profile/LocalProfileDataSource.h"
#include "dashboard/data/profile/PrefsProfileSettingsDataSource.h"
#include "dashboard/data/profile/ProfileInformationRepository.h"
#include "dashboard/data/profile/ProfileSettingsRepository.h"
#include "dashboard/data/programdetail/DefaultKeywordProficiencyGrouper.h"
#include "dashboard/data/programdetail/IProgramProgressDetailDataSource.h"
#include "dashboard/data/programdetail/LocalProgramProgressDetailDataSource.h"
#include "dashboard/data/programdetail/ProgramProgressDetailRepository.h"
#include "dashboard/data/programdetail/RandomProgramProgressDetailDataSource.h"
#include "dashboard/data/programprogress/LocalProfileProgressDataSource.h"
#include "dashboard/data/programprogress/MockProfileProgressDataSource.h"
#include "dashboard/data/programprogress/ProfileProgressRepository.h"
#include "dashboard/data/storage/DefaultStorageProvider.h"
#include "dashboard/data/storage/StorageInstanceProxy.h"
#include "dashboard/data/vocabulary/LocalVocabularySizeDataSource.h"
#include "dashboard/data/vocabulary/RandomVocabularySizeDataSource.h"
#include "dashboard/data/vocabulary/VocabularySizeModel.h"
#include "dashboard/data/vocabulary/VocabularySizeRepository.h"
#include "dashboard/data/weeklyreport/DefaultWeeklyReportService.h"
#include "dashboard/data/weeklyreport/IWeeklyReportDataSource.h"
#include "dashboard/data/weeklyreport/LocalWeeklyReportDataSource.h"
#include "dashboard/data/weeklyreport/RandomWeeklyReportDataSource.h"
#include "dashboard/data/weeklyreport/WeeklyReportModel.h"
#include "dashboard/data/weeklyreport/WeeklyReportNotificationService.h"
#include "dashboard/data/weeklyreport/WeeklyReportRepository.h"
#include "dashboard/root/AnalysisModule.h"
#include "dashboard/root/HandwritingModule.h"
#include "dashboard/root/HomeModule.h"
#include "dashboard/root/RootContext.h"
#include "dashboard/root/RootModule.h"
#include "dashboard/root/SpeechModule.h"
#include "dashboard/widgets/KeywordScheduler.h"
#include "web/rest/connectivity/GlobalConnectivity.h"
#include "web/rest/connectivity/OnlineStatusExecutionSelector.h"

namespace VazDashboard::Ioc {

using namespace Repository;
namespace Svc = ::VazDashboard::Services;
using Presentation::Enums::PageId;

std::shared_ptr<Repository::Profile::IProfileSettingsRepository> ReportsModule::ProfileSettingsRepository() {
  return profileSettingsRepository.Get();
}

void ReportsModule::Bind() {
  profileProgressDataSource.Bind([this]() -> std::shared_ptr<ProgramProgress::ProfileProgressSource> {
    if (ctx.refs.useMockData) return std::make_shared<ProgramProgress::MockProfileProgressDataSource>();
    return std::make_shared<ProgramProgress::LocalProfileProgressDataSource>(ctx.refs.veskData,
                                                                             ctx.refs.programConfigRegistry);
  });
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
    if (ctx.refs.useMockData)
      return std::make_shared<DailyMetrics::RandomDailyMetricsReportDataSource>(ctx.settings.WeekStartDay);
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
  profileInformationDataSource.Bind(
      [this] { return std::make_shared<Profile::LocalProfileDataSource>(ctx.refs.profileDataProvider); });
  profileInformationRepository.Bind([this] {
    return std::make_shared<Profile::ProfileInformationRepository>(profileInformationDataSource.Get());
  });
  weeklyReportDataSource.Bind([this]() -> std::shared_ptr<WeeklyReport::IWeeklyReportDataSource> {
    if (ctx.refs.useMockData)
      return std::make_shared<WeeklyReport::RandomWeeklyReportDataSource>(
          ctx.settings.WeeklyReportGenerateDay);
    return std::make_shared<WeeklyReport::LocalWeeklyReportDataSource>(
        ctx.refs.veskData, ctx.settings.WeeklyReportGenerateDay, ctx.settings.CompletedProgramPercentage,
        ctx.refs.programConfigRegistry, ctx.StartLevel());
  });
  weeklyReportRepository.Bind([this] {
    return std::make_shared<WeeklyReport::WeeklyReportRepository>(ctx.slots.WeeklyReportDataSource());
  });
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
  keywordProficiencyGrouper.Bind([] { return std::make_shared<Svc::DefaultKeywordProficiencyGrouper>(); });
  keywordScheduler.Bind([this]() -> std::shared_ptr<Svc::IKeywordScheduler> {
    if (ctx.refs.useMockData) return std::make_shared<Svc::MockKeywordScheduler>();
    return std::make_shared<Svc::VeskDataKeywordScheduler>(ctx.refs.veskData,
                                                           ctx.slots.ProfileInformationRepository());
  });
  weeklyReportNotificationService.Bind([this] {
    return std::make_shared<Svc::WeeklyReportNotificationService>(
        ctx.SharedStorage(ctx.settings.WeeklyReportStorageFile), ctx.settings.WeeklyReportGenerateDay);
  });
  weeklyReportService.Bind([this] {
    return std::make_shared<Svc::DefaultWeeklyReportService>(
        ctx.slots.WeeklyReportNotificationService(), ctx.slots.WeeklyReportRepository(),
        [show = ctx.showWeeklyReport, alive = ctx.alive](const WeeklyReport::Report& report) {
          if (*alive) show(report);
        });
  });
  storageProviderService.Bind(
      [this] { return std::make_shared<Svc::Storage::DefaultStorageProvider>(ctx.persistentStoragePath); });
  callBackActionsWithLauncherService.Bind(
      [] { return std::make_shared<VazDashboard::CallBackActionsWithLauncherService>(); });
  profileSettingsRepository.Bind([] {
    return std::make_shared<Repository::Profile::ProfileSettingsRepository>(
        std::make_shared<Repository::Profile::PrefsProfileSettingsDataSource>());
  });
}

}  // namespace VazDashboard::Ioc

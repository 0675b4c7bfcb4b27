// The composition root's data sources and repositories: the real sources over the learning
// records and the web services, or the sample ones when the mock flag is set.
#include "dashboard/core/root/CompositionRootModules.h"

#include "dashboard/data/DailyMetrics.h"
#include "dashboard/data/DailyMetricsRepository.h"
#include "dashboard/data/MediaServices.h"
#include "dashboard/data/MilestonesSummary.h"
#include "dashboard/data/PhonemeStatistics.h"
#include "dashboard/data/PrewritingAnalysis.h"
#include "dashboard/data/ProfileInformation.h"
#include "dashboard/data/ProgramProgress.h"
#include "dashboard/data/SpeechAnalysis.h"
#include "dashboard/data/SpeechScoreDailyMetrics.h"
#include "dashboard/data/WeeklyReport.h"
#include "dashboard/data/WordStatistics.h"
#include "dashboard/data/WritingPortfolio.h"
#include "dashboard/data/WritingScores.h"

#include "dashboard/data/Caches.h"
#include "dashboard/data/ProgramConfigRegistry.h"
#include "dashboard/data/RandomDailyMetrics.h"
#include "dashboard/data/RandomSpeechScoreDailyMetrics.h"
#include "web/rest/connectivity/GlobalConnectivity.h"
#include "web/rest/connectivity/OnlineStatusExecutionSelector.h"

namespace VazDashboard::Ioc {

using namespace Repository;
namespace Svc = ::VazDashboard::Services;

void CompositionRoot::BindDataSlots() {
  reports->profileProgressDataSource.Bind(
      [this]() -> std::shared_ptr<ProgramProgress::ProfileProgressSource> {
        if (refs.useMockData) return std::make_shared<ProgramProgress::MockProfileProgressDataSource>();
        return std::make_shared<ProgramProgress::LocalProfileProgressDataSource>(refs.veskData,
                                                                                 refs.programConfigRegistry);
      });
  reports->profileProgressRepository.Bind([this] {
    return std::make_shared<ProgramProgress::ProfileProgressRepository>(ProfileProgressDataSource());
  });
  reports->programProgressDetailDataSource.Bind(
      [this]() -> std::shared_ptr<ProgramProgressDetail::IProgramProgressDetailDataSource> {
        if (refs.useMockData)
          return std::make_shared<ProgramProgressDetail::RandomProgramProgressDetailDataSource>();
        return std::make_shared<ProgramProgressDetail::LocalProgramProgressDetailDataSource>(refs.veskData);
      });
  reports->programProgressDetailRepository.Bind([this] {
    return std::make_shared<ProgramProgressDetail::ProgramProgressDetailRepository>(
        ProgramProgressDetailDataSource());
  });
  reports->dailyMetricsReportDataSource.Bind(
      [this]() -> std::shared_ptr<DailyMetrics::IDailyMetricsDataSource> {
        if (refs.useMockData)
          return std::make_shared<DailyMetrics::RandomDailyMetricsReportDataSource>(WeekStartDay);
        std::vector<std::string> programs;
        for (const auto& program : refs.programConfigRegistry->Entries())
          if (program->ID()) programs.push_back(*program->ID());
        return std::make_shared<DailyMetrics::LocalDailyMetricsReportDataSource>(refs.veskData, WeekStartDay,
                                                                                 programs);
      });
  reports->dailyMetricsReportRepository.Bind([this] {
    return std::make_shared<DailyMetrics::DailyMetricsReportRepository>(DailyMetricsReportDataSource());
  });
  reports->profileInformationDataSource.Bind(
      [this] { return std::make_shared<Profile::LocalProfileDataSource>(refs.profileDataProvider); });
  reports->profileInformationRepository.Bind([this] {
    return std::make_shared<Profile::ProfileInformationRepository>(
        reports->profileInformationDataSource.Get());
  });
  reports->weeklyReportDataSource.Bind([this]() -> std::shared_ptr<WeeklyReport::IWeeklyReportDataSource> {
    if (refs.useMockData)
      return std::make_shared<WeeklyReport::RandomWeeklyReportDataSource>(WeeklyReportGenerateDay);
    return std::make_shared<WeeklyReport::LocalWeeklyReportDataSource>(
        refs.veskData, WeeklyReportGenerateDay, CompletedProgramPercentage, refs.programConfigRegistry);
  });
  reports->weeklyReportRepository.Bind(
      [this] { return std::make_shared<WeeklyReport::WeeklyReportRepository>(WeeklyReportDataSource()); });
  reports->vocabularySizeDataSource.Bind([this]() -> std::shared_ptr<VocabularySize::VocabularySource> {
    if (refs.useMockData) return std::make_shared<VocabularySize::RandomVocabularySizeDataSource>();
    return std::make_shared<VocabularySize::LocalVocabularySizeDataSource>(refs.veskData);
  });
  reports->vocabularySizeRepository.Bind([this] {
    return std::make_shared<VocabularySize::VocabularySizeRepository>(VocabularySizeDataSource());
  });
  reports->milestonesSummaryDataSource.Bind([this] {
    return std::make_shared<MilestonesSummary::MockMilestonesSummaryDataSource>(refs.programConfigRegistry,
                                                                                refs.medalConfigRegistry);
  });
  reports->milestonesSummaryRepository.Bind([this] {
    return std::make_shared<MilestonesSummary::MilestonesSummaryRepository>(MilestonesSummaryDataSource());
  });
  analysis->phonemeStatisticsDataSource.Bind(
      [this]() -> std::shared_ptr<PhonemeStatistics::IPhonemeStatisticsDataSource> {
        if (refs.useMockData)
          return std::make_shared<PhonemeStatistics::RandomPhonemeStatisticsDataSource>(
              refs.phonemeConfigRegistry, PhonemeSchedulerService());
        return std::make_shared<PhonemeStatistics::LocalPhonemeStatisticsDataSource>(
            refs.phonemeConfigRegistry, refs.veskData, PhonemeSchedulerService());
      });
  analysis->phonemeStatisticsRepository.Bind([this] {
    return std::make_shared<PhonemeStatistics::PhonemeStatisticsRepository>(PhonemeStatisticsDataSource());
  });
  handwriting->prewritingAnalysisDataSource.Bind(
      [this]() -> std::shared_ptr<PrewritingAnalysis::IPrewritingAnalysisDataSource> {
        if (refs.useMockData)
          return std::make_shared<PrewritingAnalysis::RandomPrewritingAnalysisDataSource>();
        return std::make_shared<PrewritingAnalysis::LocalPrewritingAnalysisDataSource>(refs.veskData,
                                                                                       WeekStartDay);
      });
  handwriting->prewritingAnalysisRepository.Bind([this] {
    return std::make_shared<PrewritingAnalysis::PrewritingAnalysisRepository>(PrewritingAnalysisDataSource());
  });
  handwriting->writingPortfolioDataSource.Bind([this] {
    return std::make_shared<WritingPortfolio::WritingPortfolioDataSource>(
        refs.veskHandwriting, PhotoPathFactory(), std::make_shared<Svc::EngineThumbnailCreator>());
  });
  handwriting->writingPortfolioRepository.Bind([this] {
    return std::make_shared<WritingPortfolio::WritingPortfolioRepository>(WritingPortfolioDataSource());
  });
  speech->speechScoreDataSource.Bind([this] {
    return std::make_shared<SpeechScoreRepository::VeskSpeechSpeechScoreDataSource>(refs.veskSpeech);
  });
  speech->speechScoreRepository.Bind(
      [this] { return std::make_shared<ProgramProgress::SpeechScoreRepository>(SpeechScoreDataSource()); });
  handwriting->writingScoreDataSource.Bind([this] {
    using Model::WritingPortfolio::WritingCategoryID;
    using Model::WritingPortfolio::WritingScoreModel;
    return std::make_shared<WritingScoreRepository::CachedVeskHandwritingWritingScoreDataSource>(
        std::make_shared<WritingScoreRepository::VeskHandwritingWritingScoreDataSource>(refs.veskHandwriting),
        std::make_shared<VeskWeb::OnlineStatusExecutionSelector>(VeskWeb::GlobalConnectivity::Instance()),
        std::make_shared<Svc::PersistentCache<WritingCategoryID, std::vector<WritingScoreModel>>>(
            SharedStorage(WritingScoreStorageFile)));
  });
  handwriting->writingScoreRepository.Bind([this] {
    return std::make_shared<WritingScoreRepository::WritingScoreRepository>(WritingScoreDataSource());
  });
  speech->speechScoreDailyMetricsDataSource.Bind(
      [this]() -> std::shared_ptr<SpeechScoreDailyMetrics::ISpeechScoreDailyMetricsDataSource> {
        if (refs.useMockData)
          return std::make_shared<SpeechScoreDailyMetrics::RandomSpeechScoreDailyMetricsReportDataSource>(
              WeekStartDay);
        return std::make_shared<SpeechScoreDailyMetrics::LocalSpeechScoreDailyMetricsReportDataSource>(
            refs.veskData, WeekStartDay, speech->speechAnalysisService.Get());
      });
  speech->speechScoreDailyMetricsReportRepository.Bind([this] {
    return std::make_shared<SpeechScoreDailyMetrics::SpeechScoreDailyMetricsReportRepository>(
        SpeechScoreDailyMetricsDataSource());
  });
}

}  // namespace VazDashboard::Ioc

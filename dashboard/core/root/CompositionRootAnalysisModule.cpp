// The composition root's analysis module: the factories of its slots.
#include "dashboard/core/root/CompositionRootModules.h"

#include "dashboard/analysis/details/KeywordsProgress.h"
#include "dashboard/analysis/handwriting/HandwritingGallery.h"
#include "dashboard/analysis/handwriting/HandwritingPortfolio.h"
#include "dashboard/analysis/handwriting/PhotoCapture.h"
#include "dashboard/analysis/phonemes/PhonemeAnalysis.h"
#include "dashboard/analysis/phonemes/PhonemeInformation.h"
#include "dashboard/analysis/reading/KeywordList.h"
#include "dashboard/analysis/reading/ReadingPortfolio.h"
#include "dashboard/analysis/speech/SpeechPortfolio.h"
#include "dashboard/core/DialogPresenter.h"
#include "dashboard/core/UITask.h"
#include "dashboard/data/Caches.h"
#include "dashboard/data/DailyMetrics.h"
#include "dashboard/data/DailyMetricsRepository.h"
#include "dashboard/data/DailyReportService.h"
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
#include "dashboard/widgets/DateRange.h"
#include "dashboard/widgets/GraphMarkers.h"
#include "dashboard/widgets/ItemPicker.h"
#include "dashboard/widgets/KeywordScheduler.h"
#include "dashboard/widgets/WeeklyGraphs.h"
#include "web/rest/connectivity/GlobalConnectivity.h"
#include "web/rest/connectivity/OnlineStatusExecutionSelector.h"

namespace VazDashboard::Ioc {

using namespace Repository;
namespace Svc = ::VazDashboard::Services;

void AnalysisModule::Bind() {
  phonemeInformationPopup.Bind([this] {
    return std::make_shared<PhonemeInformationPresenter>(
        ctx.refs.viewResolver->Resolve<PhonemeInformationPresenter, IPhonemeInformationView>(),
        ctx.slots.PhonemeSchedulerService(), ctx.slots.ProfileInformationRepository()->ProfileID());
  });
  keywordSchedulerAdd.Bind([this] {
    return std::make_shared<KeywordSchedulerPresenter>(
        ctx.refs.viewResolver->Resolve<KeywordSchedulerPresenter, IKeywordSchedulerView>("add"),
        ctx.slots.KeywordScheduler());
  });
  keywordSchedulerRemove.Bind([this] {
    return std::make_shared<KeywordSchedulerPresenter>(
        ctx.refs.viewResolver->Resolve<KeywordSchedulerPresenter, IKeywordSchedulerView>("remove"),
        ctx.slots.KeywordScheduler());
  });
  readingAnalysisPage.Bind([this] { return MakeReadingAnalysisPage(); });
  schedulePage.Bind([this] { return MakeSchedulePage(); });
  vocabularySizePage.Bind([this] { return MakeVocabularySizePage(); });
  phonemeAnalysisPage.Bind([this] { return MakePhonemeAnalysisPage(); });
  phonemeStatisticsDataSource.Bind(
      [this]() -> std::shared_ptr<PhonemeStatistics::IPhonemeStatisticsDataSource> {
        if (ctx.refs.useMockData)
          return std::make_shared<PhonemeStatistics::RandomPhonemeStatisticsDataSource>(
              ctx.refs.phonemeConfigRegistry, ctx.slots.PhonemeSchedulerService());
        return std::make_shared<PhonemeStatistics::LocalPhonemeStatisticsDataSource>(
            ctx.refs.phonemeConfigRegistry, ctx.refs.veskData, ctx.slots.PhonemeSchedulerService());
      });
  phonemeStatisticsRepository.Bind([this] {
    return std::make_shared<PhonemeStatistics::PhonemeStatisticsRepository>(
        ctx.slots.PhonemeStatisticsDataSource());
  });
  vocabularySizeGraph.Bind([this] { return MakeVocabularySizeGraph(); });
  keywordGroupListItemPool.Bind([this] {
    return ctx.MakePool<KeywordGroupListItemPresenter, IKeywordGroupListItemView>(
        {}, [this](IKeywordGroupListItemView* view) {
          return std::make_shared<KeywordGroupListItemPresenter>(
              view, ctx.slots.LabelPool(), KeywordSchedulerAddPresenter(), KeywordSchedulerRemovePresenter(),
              [this](const WordModels& words, bool add) { KeywordReschedulerPopup(words, add); });
        });
  });
  keywordItemsPool.Bind([this] {
    return ctx.MakePool<ReadingPortfolioItemPresenter, IReadingPortfolioItemView>(
        {}, [this](IReadingPortfolioItemView* view) {
          return std::make_shared<ReadingPortfolioItemPresenter>(
              view, KeywordSchedulerAddPresenter(), KeywordSchedulerRemovePresenter(),
              [this](const WordModels& words, bool add) { KeywordReschedulerPopup(words, add); });
        });
  });
  phonemeItemPool.Bind([this] {
    return ctx.MakePool<PhonemeItemPresenter, IPhonemeItemView>({}, [this](IPhonemeItemView* view) {
      return std::make_shared<PhonemeItemPresenter>(view, PhonemeInformationPopup(),
                                                    [this] { NavigateToPhonemeInformation(); });
    });
  });
  phonemeSchedulerService.Bind([this] {
    return std::make_shared<Svc::PhonemeSchedulerService>(
        ctx.SharedStorage(ctx.settings.PhonemeSchedulerStorageFile));
  });
}

}  // namespace VazDashboard::Ioc

// The composition root's analysis module: the factories of its slots.
#include "dashboard/core/root/CompositionRootModules.h"

#include "dashboard/analysis/details/KeywordsProgress.h"
#include "dashboard/analysis/phonemes/PhonemeInformation.h"
#include "dashboard/analysis/phonemes/PhonemeItem.h"
#include "dashboard/analysis/reading/KeywordGroupListItem.h"
#include "dashboard/analysis/reading/ReadingPortfolioItem.h"
#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/UITask.h"
#include "dashboard/core/UserError.h"
#include "dashboard/data/LocalPhonemeStatisticsDataSource.h"
#include "dashboard/data/PhonemeSchedulerService.h"
#include "dashboard/data/PhonemeStatisticsModel.h"
#include "dashboard/data/PhonemeStatisticsRepository.h"
#include "dashboard/data/ProfileInformationRepository.h"
#include "dashboard/data/mock/RandomPhonemeStatisticsDataSource.h"
#include "dashboard/widgets/KeywordScheduler.h"
#include "dashboard/widgets/PlaceholderPage.h"
#include "web/rest/connectivity/GlobalConnectivity.h"
#include "web/rest/connectivity/OnlineStatusExecutionSelector.h"

namespace VazDashboard::Ioc {

using namespace Repository;
namespace Svc = ::VazDashboard::Services;

void AnalysisModule::Bind() {
  phonemeInformationPopup.Bind([this] {
    return std::make_shared<PhonemeInformationPresenter>(
        root.refs.viewResolver->Resolve<PhonemeInformationPresenter, IPhonemeInformationView>(),
        root.PhonemeSchedulerService(), root.ProfileInformationRepository()->ProfileID());
  });
  keywordSchedulerAdd.Bind([this] {
    return std::make_shared<KeywordSchedulerPresenter>(
        root.refs.viewResolver->Resolve<KeywordSchedulerPresenter, IKeywordSchedulerView>("add"),
        root.KeywordScheduler());
  });
  keywordSchedulerRemove.Bind([this] {
    return std::make_shared<KeywordSchedulerPresenter>(
        root.refs.viewResolver->Resolve<KeywordSchedulerPresenter, IKeywordSchedulerView>("remove"),
        root.KeywordScheduler());
  });
  readingAnalysisPage.Bind([this] { return MakeReadingAnalysisPage(); });
  schedulePage.Bind([this] { return MakeSchedulePage(); });
  vocabularySizePage.Bind([this] { return MakeVocabularySizePage(); });
  phonemeAnalysisPage.Bind([this] { return MakePhonemeAnalysisPage(); });
  phonemeStatisticsDataSource.Bind(
      [this]() -> std::shared_ptr<PhonemeStatistics::IPhonemeStatisticsDataSource> {
        if (root.refs.useMockData)
          return std::make_shared<PhonemeStatistics::RandomPhonemeStatisticsDataSource>(
              root.refs.phonemeConfigRegistry, root.PhonemeSchedulerService());
        return std::make_shared<PhonemeStatistics::LocalPhonemeStatisticsDataSource>(
            root.refs.phonemeConfigRegistry, root.refs.veskData, root.PhonemeSchedulerService());
      });
  phonemeStatisticsRepository.Bind([this] {
    return std::make_shared<PhonemeStatistics::PhonemeStatisticsRepository>(
        root.PhonemeStatisticsDataSource());
  });
  vocabularySizeGraph.Bind([this] { return MakeVocabularySizeGraph(); });
  keywordGroupListItemPool.Bind([this] {
    return MakePool<KeywordGroupListItemPresenter, IKeywordGroupListItemView>(
        {}, [this](IKeywordGroupListItemView* view) {
          return std::make_shared<KeywordGroupListItemPresenter>(
              view, root.LabelPool(), root.KeywordSchedulerAddPresenter(),
              root.KeywordSchedulerRemovePresenter(),
              [this](const WordModels& words, bool add) { root.KeywordReschedulerPopup(words, add); });
        });
  });
  keywordItemsPool.Bind([this] {
    return MakePool<ReadingPortfolioItemPresenter, IReadingPortfolioItemView>(
        {}, [this](IReadingPortfolioItemView* view) {
          return std::make_shared<ReadingPortfolioItemPresenter>(
              view, root.KeywordSchedulerAddPresenter(), root.KeywordSchedulerRemovePresenter(),
              [this](const WordModels& words, bool add) { root.KeywordReschedulerPopup(words, add); });
        });
  });
  phonemeItemPool.Bind([this] {
    return MakePool<PhonemeItemPresenter, IPhonemeItemView>({}, [this](IPhonemeItemView* view) {
      return std::make_shared<PhonemeItemPresenter>(view, root.PhonemeInformationPopup(),
                                                    [this] { root.NavigateToPhonemeInformation(); });
    });
  });
  phonemeSchedulerService.Bind([this] {
    return std::make_shared<Svc::PhonemeSchedulerService>(SharedStorage(root.PhonemeSchedulerStorageFile));
  });
}

}  // namespace VazDashboard::Ioc

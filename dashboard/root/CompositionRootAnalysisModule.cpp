// The composition root's analysis module: the factories of its slots.
#include "dashboard/root/AnalysisModule.h"
#include "dashboard/root/HandwritingModule.h"
#include "dashboard/root/HomeModule.h"
#include "dashboard/root/ReportsModule.h"
#include "dashboard/root/RootContext.h"
#include "dashboard/root/RootModule.h"
#include "dashboard/root/SpeechModule.h"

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
#include "dashboard/data/phonemes/LocalPhonemeStatisticsDataSource.h"
#include "dashboard/data/phonemes/PhonemeSchedulerService.h"
#include "dashboard/data/phonemes/PhonemeStatisticsModel.h"
#include "dashboard/data/phonemes/PhonemeStatisticsRepository.h"
#include "dashboard/data/phonemes/RandomPhonemeStatisticsDataSource.h"
#include "dashboard/data/profile/ProfileInformationRepository.h"
#include "dashboard/widgets/KeywordScheduler.h"
#include "dashboard/widgets/PlaceholderPage.h"
#include "web/rest/connectivity/GlobalConnectivity.h"
#include "web/rest/connectivity/OnlineStatusExecutionSelector.h"

namespace VazDashboard::Ioc {

using namespace Repository;
namespace Svc = ::VazDashboard::Services;

// Only stores a factory in each slot; no page, popup, pool or service is made while this runs. A
// factory looks up its collaborators when it runs, so the order of the Bind calls is free: the
// phoneme popup's factory comes first, though it asks for the scheduler service whose slot is
// bound last. Each factory captures this, so the module must stay at the same address for as long
// as a slot may still run one.
void AnalysisModule::Bind() {
  phonemeInformationPopup.Bind([this] {
    return std::make_shared<PhonemeInformationPresenter>(
        ctx.refs.viewResolver->Resolve<PhonemeInformationPresenter, IPhonemeInformationView>(),
        ctx.slots.PhonemeSchedulerService(), ctx.slots.ProfileInformationRepository()->ProfileID());
  });
  // The add and remove schedulers are the same presenter type over the same view type, told apart
  // only by the contract string given to the resolver. Both take their scheduler from the same
  // accessor.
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
  // The return type is spelled out because the two branches return shared pointers to different
  // classes, which a lambda cannot deduce as one type.
  phonemeStatisticsDataSource.Bind(
      [this]() -> std::shared_ptr<PhonemeStatistics::IPhonemeStatisticsDataSource> {
        // The flag is read when the factory runs, so it has to be set before the first use of the
        // slot. With it set, the random source is built from the phoneme configuration and the
        // scheduler service alone, and veskData is not passed on.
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
  // The inner lambda builds the presenter for the view it is handed. The add and remove presenters
  // are fetched at that moment, while the reschedule callback calls the popup only when an item
  // invokes it, passing on the words and whether they are to be added.
  keywordGroupListItemPool.Bind([this] {
    return ctx.MakePool<KeywordGroupListItemPresenter, IKeywordGroupListItemView>(
        {}, [this](IKeywordGroupListItemView* view) {
          return std::make_shared<KeywordGroupListItemPresenter>(
              view, ctx.slots.LabelPool(), KeywordSchedulerAddPresenter(), KeywordSchedulerRemovePresenter(),
              [this](const WordModels& words, bool add) { KeywordReschedulerPopup(words, add); });
        });
  });
  // Wired like the keyword group items, but these items take no label pool.
  keywordItemsPool.Bind([this] {
    return ctx.MakePool<ReadingPortfolioItemPresenter, IReadingPortfolioItemView>(
        {}, [this](IReadingPortfolioItemView* view) {
          return std::make_shared<ReadingPortfolioItemPresenter>(
              view, KeywordSchedulerAddPresenter(), KeywordSchedulerRemovePresenter(),
              [this](const WordModels& words, bool add) { KeywordReschedulerPopup(words, add); });
        });
  });
  // The popup is fetched as an item is made; the navigation is wrapped in a lambda and runs only
  // when the item calls it.
  phonemeItemPool.Bind([this] {
    return ctx.MakePool<PhonemeItemPresenter, IPhonemeItemView>({}, [this](IPhonemeItemView* view) {
      return std::make_shared<PhonemeItemPresenter>(view, PhonemeInformationPopup(),
                                                    [this] { NavigateToPhonemeInformation(); });
    });
  });
  // The file name is read from the settings as the factory runs, so a later change to the setting
  // does not reach a service already made.
  phonemeSchedulerService.Bind([this] {
    return std::make_shared<Svc::PhonemeSchedulerService>(
        ctx.SharedStorage(ctx.settings.PhonemeSchedulerStorageFile));
  });
}

}  // namespace VazDashboard::Ioc

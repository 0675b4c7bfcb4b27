// The composition root's pools of list and gallery items of the analysis pages.
#include "dashboard/core/root/CompositionRootModules.h"

#include "dashboard/analysis/details/KeywordsProgress.h"
#include "dashboard/analysis/handwriting/HandwritingGallery.h"
#include "dashboard/analysis/handwriting/HandwritingPortfolio.h"
#include "dashboard/analysis/phonemes/PhonemeAnalysis.h"
#include "dashboard/analysis/reading/KeywordList.h"
#include "dashboard/analysis/reading/ReadingPortfolio.h"
#include "dashboard/analysis/speech/SpeechPortfolio.h"

namespace VazDashboard::Ioc {

// Binds the pools that the analysis, speech, home and handwriting modules lend to their lists and
// galleries. The slots belong to those modules, so all four must exist before this runs, while the
// item makers call back into the root for shared presenters and navigation. Each maker captures
// the root by plain pointer, so items may be made, and their callbacks run, only while the root is
// alive.
void CompositionRoot::BindItemPoolSlots() {
  analysis->keywordGroupListItemPool.Bind([this] {
    return MakePool<KeywordGroupListItemPresenter, IKeywordGroupListItemView>(
        {}, [this](IKeywordGroupListItemView* view) {
          // Each row gets the label pool and both scheduler presenters, one for adding and one for
          // removing. The callback passes its flag on unchanged, so the row decides which way the
          // popup goes.
          return std::make_shared<KeywordGroupListItemPresenter>(
              view, LabelPool(), KeywordSchedulerAddPresenter(), KeywordSchedulerRemovePresenter(),
              [this](const WordModels& words, bool add) { KeywordReschedulerPopup(words, add); });
        });
  });
  analysis->keywordItemsPool.Bind([this] {
    return MakePool<ReadingPortfolioItemPresenter, IReadingPortfolioItemView>(
        {}, [this](IReadingPortfolioItemView* view) {
          // Built like the group rows above, but without a label pool.
          return std::make_shared<ReadingPortfolioItemPresenter>(
              view, KeywordSchedulerAddPresenter(), KeywordSchedulerRemovePresenter(),
              [this](const WordModels& words, bool add) { KeywordReschedulerPopup(words, add); });
        });
  });
  speech->speechAnalysisItemPool.Bind([this] {
    return MakePool<SpeechPortfolioItemPresenter, ISpeechPortfolioItemView>(
        {}, [this](ISpeechPortfolioItemView* view) {
          // The record is passed by reference straight through to the player's navigation, so the
          // item has to keep it alive for the length of the call.
          return std::make_shared<SpeechPortfolioItemPresenter>(
              view, [this](const Model::SpeechAnalysis::SpeechScoreModel& record) {
                NavigateToSpeechPlayer(record);
              });
        });
  });
  analysis->phonemeItemPool.Bind([this] {
    return MakePool<PhonemeItemPresenter, IPhonemeItemView>({}, [this](IPhonemeItemView* view) {
      // The navigation callback carries no phoneme; the item is handed the popup's presenter as
      // well.
      return std::make_shared<PhonemeItemPresenter>(view, PhonemeInformationPopup(),
                                                    [this] { NavigateToPhonemeInformation(); });
    });
  });
  home->keywordsProgressListItemPool.Bind([this] {
    // The pool is made directly because this row's maker takes no view argument, unlike the makers
    // given to MakePool.
    return std::make_shared<DefaultPool<KeywordsProgressPresenter>>(
        [this] { return MakeKeywordsProgressListItem(); });
  });
  handwriting->handwritingPortfolioItemPool.Bind(
      [this] { return MakePlainPool<HandwritingPortfolioItemPresenter, IHandwritingPortfolioItemView>(); });
  handwriting->handwritingGalleryItemPool.Bind([this] {
    return MakePool<HandwritingGalleryItemPresenter, IHandwritingGalleryItemView>(
        {}, [this](IHandwritingGalleryItemView* view) {
          // The service and sprite creator are fetched from the handwriting module's slots when an
          // item is made, not when the pool is.
          return std::make_shared<HandwritingGalleryItemPresenter>(
              view, handwriting->writingPortfolioPhotoService.Get(), handwriting->spriteCreator.Get(),
              [this](std::shared_ptr<Engine::Sprite> picture) {
                NavigateToPhotoPresenter(std::move(picture));
              });
        });
  });
}

}  // namespace VazDashboard::Ioc

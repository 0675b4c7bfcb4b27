// The root's item pools and the shared popups their items reach.
#include "dashboard/core/root/RootWidgetsTest.h"

#include "dashboard/analysis/handwriting/HandwritingGallery.h"
#include "dashboard/analysis/handwriting/HandwritingPortfolio.h"
#include "dashboard/analysis/handwriting/PhotoCapture.h"
#include "dashboard/analysis/phonemes/PhonemeAnalysis.h"
#include "dashboard/analysis/reading/KeywordList.h"
#include "dashboard/analysis/reading/ReadingPortfolio.h"
#include "dashboard/analysis/speech/SpeechPlayer.h"
#include "dashboard/analysis/speech/SpeechPortfolio.h"
#include "dashboard/home/Achievements.h"
#include "dashboard/home/VocabularySize.h"
#include "dashboard/widgets/BarSeries.h"
#include "dashboard/widgets/DateRange.h"

namespace VazDashboard {

// A pool of the root: made once; it makes new items over views of the contract and gives back
// the last returned one.
template <class P>
void ExpectPool(const std::shared_ptr<DefaultPool<P>>& pool, const std::shared_ptr<DefaultPool<P>>& again,
                const std::string& contract) {
  // An ASSERT leaves only this helper, so a missing pool does not crash the lines below, and the
  // calling test still goes on to the next pool.
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(pool, again);
  // Two items are taken with none returned in between, which forces the pool to make two, each
  // over its own view.
  auto a = pool->Borrow();
  auto b = pool->Borrow();
  ASSERT_NE(a, nullptr);
  EXPECT_NE(a, b);
  EXPECT_NE(a->View(), b->View());
  EXPECT_EQ(ContractOf(a), contract);
  // The order matters for what follows: a goes back first and b second, so the next Borrow must
  // give b and the one after it a.
  pool->Return(a);
  pool->Return(b);
  // Returning an item hides it, so a row no longer in use does not stay on screen.
  EXPECT_FALSE(a->IsVisible());
  EXPECT_EQ(pool->Borrow(), b);
  EXPECT_EQ(pool->Borrow(), a);
  // Borrowing shows the reused item again without a call by the borrower.
  EXPECT_TRUE(a->IsVisible());
}

// Puts the root's item pools through the same check, then confirms that pages use these very pools
// and not some of their own.
TEST_F(RootWidgetsTest, TheFifteenItemPoolsReuseTheirRows) {
  auto* r = root;

// Calls the getter twice so that ExpectPool can compare the two results. The trace puts the
// getter's name into a failure message, which would otherwise point only into the shared helper.
#define POOL(Getter, contract)                      \
  {                                                 \
    SCOPED_TRACE(#Getter);                          \
    ExpectPool(r->Getter(), r->Getter(), contract); \
  }
  POOL(KeywordGroupListItemPool, "")
  POOL(LabelPool, "")
  POOL(HorizontalGuideLinePool, "")
  POOL(HorizontalGraphLabelPool, "graph.label.horizontal")
  POOL(TimeGuidelineLabelPool, "guideline.time")
  POOL(KeywordGuidelineLabelPool, "guideline.keywords")
  POOL(DateRangeItemPool, "")
  POOL(DotsPool, "")
  POOL(KeywordItemsPool, "")
  POOL(SpeechAnalysisItemPool, "")
  POOL(PhonemeItemPool, "")
  POOL(GraphBarPresenterPool, "")
  POOL(MilestoneTableItemPool, "")
  POOL(HandwritingPortfolioItemPool, "")
  POOL(HandwritingGalleryItemPool, "")
#undef POOL
  EXPECT_NE(root->LabelPool(), root->HorizontalGraphLabelPool());
  // The page exposes its pool as an interface pointer, so the root's pool is converted to that
  // type before the two are compared.
  EXPECT_EQ(std::shared_ptr<IPool<KeywordGroupListItemPresenter>>(root->KeywordGroupListItemPool()),
            root->SchedulePage()->GroupPool());
  EXPECT_EQ(std::shared_ptr<IPool<PhonemeItemPresenter>>(root->PhonemeItemPool()),
            root->PhonemeAnalysisPage()->ItemPool());
  EXPECT_EQ(std::shared_ptr<IPool<HandwritingPortfolioItemPresenter>>(root->HandwritingPortfolioItemPool()),
            root->WritingPortfolioPage()->ItemPool());
  EXPECT_EQ(root->VocabularySizePage()->Graph(), root->VocabularySizeGraph());
}

// Borrows an item from each of several pools, triggers its action and checks that the modal now
// open is the root's shared popup.
TEST_F(RootWidgetsTest, PooledItemsReachTheSharedPopups) {
  WordModels words{std::make_shared<Model::WordStatisticsModel>("cat", 3, 2, 1, 2, 1, true, 1, false)};
  auto group = root->KeywordGroupListItemPool()->Borrow();
  EXPECT_EQ(std::shared_ptr<IPool<LabelPresenter>>(root->LabelPool()), group->LabelPool());
  EXPECT_EQ(group->AddScheduler(), root->KeywordSchedulerAddPresenter());
  EXPECT_EQ(group->RemoveScheduler(), root->KeywordSchedulerRemovePresenter());
  // With true the request must end at the add popup, and the next check shows that the single word
  // came along.
  group->Reschedule(words, true);
  EXPECT_EQ(Modal(), root->KeywordSchedulerAddPresenter());
  EXPECT_EQ(root->KeywordSchedulerAddPresenter()->Words().size(), 1u);

  auto keyword = root->KeywordItemsPool()->Borrow();
  EXPECT_EQ(keyword->AddScheduler(), root->KeywordSchedulerAddPresenter());
  keyword->Reschedule(words, false);
  EXPECT_EQ(Modal(), root->KeywordSchedulerRemovePresenter());

  auto phoneme = root->PhonemeItemPool()->Borrow();
  EXPECT_EQ(phoneme->Information(), root->PhonemeInformationPopup());
  // A phoneme with only its IPA text filled in is enough to open the information popup.
  Configuration::PhonemeConfig::Fields fields;
  fields.ipa = "a";
  phoneme->SetModel(std::make_shared<Model::PhonemeModel>(Configuration::PhonemeConfig::Construct(fields)));
  phoneme->OpenInformation();
  EXPECT_EQ(Modal(), root->PhonemeInformationPopup());

  auto speech = root->SpeechAnalysisItemPool()->Borrow();
  speech->SetModel(std::make_shared<Model::SpeechAnalysis::SpeechScoreModel>(Record()));
  // The click must both open the player and hand it the record. Presence is asserted first,
  // because the sentence is read straight out of the optional.
  speech->PlayButton_Clicked();
  EXPECT_EQ(Modal(), root->SpeechPlayer());
  ASSERT_TRUE(root->SpeechPlayer()->Record().has_value());
  EXPECT_EQ(root->SpeechPlayer()->Record()->Sentence, "I like cats.");

  auto photo = root->HandwritingGalleryItemPool()->Borrow();
  // A null picture is accepted on this path, and the popup still opens.
  photo->ShowPhoto(nullptr);
  EXPECT_EQ(Modal(), root->PhotoPopup());
}

}  // namespace VazDashboard

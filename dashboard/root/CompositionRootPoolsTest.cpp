// The root's item pools, each reusing its rows.
#include "dashboard/root/RootWidgetsTest.h"

#include "dashboard/analysis/handwriting/HandwritingGallery.h"
#include "dashboard/analysis/handwriting/HandwritingPortfolio.h"
#include "dashboard/analysis/handwriting/HandwritingPortfolioItem.h"
#include "dashboard/analysis/phonemes/PhonemeAnalysis.h"
#include "dashboard/analysis/phonemes/PhonemeItem.h"
#include "dashboard/analysis/reading/KeywordGroupListItem.h"
#include "dashboard/analysis/reading/KeywordList.h"
#include "dashboard/analysis/reading/ReadingPortfolio.h"
#include "dashboard/analysis/speech/SpeechPortfolio.h"
#include "dashboard/home/Achievements.h"
#include "dashboard/home/VocabularySize.h"
#include "dashboard/root/AnalysisModule.h"
#include "dashboard/root/CompositionRoot.h"
#include "dashboard/root/HandwritingModule.h"
#include "dashboard/root/HomeModule.h"
#include "dashboard/root/ReportsModule.h"
#include "dashboard/root/RootContext.h"
#include "dashboard/root/RootModule.h"
#include "dashboard/root/SpeechModule.h"
#include "dashboard/widgets/DateRange.h"
#include "dashboard/widgets/Graph.h"
#include "dashboard/widgets/GraphBar.h"

namespace VazDashboard {

// A pool of the root: made once; it makes new items over views of the contract and gives back
// the last returned one.
template <class P>
void ExpectPool(const std::shared_ptr<DefaultPool<P>>& pool, const std::shared_ptr<DefaultPool<P>>& again,
                const std::string& contract) {
  // A failed ASSERT leaves only this helper, so the caller's list goes on to its next pool. It has
  // to come first because the lines below dereference the pool.
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(pool, again);
  auto a = pool->Borrow();
  // Borrowed while the first item is still out, so the pool has nothing to reuse and must make a
  // second item with a view of its own.
  auto b = pool->Borrow();
  ASSERT_NE(a, nullptr);
  EXPECT_NE(a, b);
  EXPECT_NE(a->View(), b->View());
  EXPECT_EQ(ContractOf(a), contract);
  // The order of the returns matters for what follows. With a returned first and b second, the
  // next Borrow must give b and the one after it a: last in, first out.
  pool->Return(a);
  pool->Return(b);
  // Returning hides an item and borrowing shows it again, so a row that waits in the pool is not
  // left on screen.
  EXPECT_FALSE(a->IsVisible());
  EXPECT_EQ(pool->Borrow(), b);
  EXPECT_EQ(pool->Borrow(), a);
  EXPECT_TRUE(a->IsVisible());
}

TEST_F(RootWidgetsTest, TheFifteenItemPoolsReuseTheirRows) {
  auto* r = root;

// The getter is expanded twice, so the helper compares the results of two separate calls and a
// pool rebuilt per call would fail. The trace puts the getter's name into a failure message, since
// all the checks share the same lines in the helper.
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
  // The getter returns the concrete pool and the page holds the interface, so the pointer is
  // converted first. The comparison is then one of identity: the page must borrow from the root's
  // own pool, not from an equal one.
  EXPECT_EQ(std::shared_ptr<IPool<KeywordGroupListItemPresenter>>(root->KeywordGroupListItemPool()),
            root->Analysis().SchedulePage()->GroupPool());
  EXPECT_EQ(std::shared_ptr<IPool<PhonemeItemPresenter>>(root->PhonemeItemPool()),
            root->Analysis().PhonemeAnalysisPage()->ItemPool());
  EXPECT_EQ(std::shared_ptr<IPool<HandwritingPortfolioItemPresenter>>(root->HandwritingPortfolioItemPool()),
            root->Handwriting().WritingPortfolioPage()->ItemPool());
  // The graph on the page and the one reached through the module must be the same object, or
  // changes made through one would not show in the other.
  EXPECT_EQ(root->Analysis().VocabularySizePage()->Graph(), root->Analysis().VocabularySizeGraph());
}

}  // namespace VazDashboard

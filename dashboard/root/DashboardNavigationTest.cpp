// The dashboard's navigation bar: each item opens its page and the bar marks it.
#include "dashboard/root/DashboardEntryTest.h"

#include "dashboard/analysis/handwriting/HandwritingAnalysis.h"
#include "dashboard/analysis/handwriting/PhotoCapture.h"
#include "dashboard/analysis/handwriting/WritingAnalysis.h"
#include "dashboard/analysis/reading/ReadingAnalysis.h"
#include "dashboard/analysis/speech/SpeechAnalysis.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/root/AnalysisModule.h"
#include "dashboard/root/CompositionRoot.h"
#include "dashboard/root/HandwritingModule.h"
#include "dashboard/root/HomeModule.h"
#include "dashboard/root/ReportsModule.h"
#include "dashboard/root/RootContext.h"
#include "dashboard/root/RootModule.h"
#include "dashboard/root/SpeechModule.h"
#include "dashboard/widgets/NavigationBar.h"
#include "dashboard/widgets/NavigationBarItem.h"
#include "platform/scene/GameObject.h"

namespace VazDashboard {

using Presentation::Enums::PageId;

TEST_F(DashboardEntryTest, EachNavigationBarItemOpensItsPageAndTheBarMarksIt) {
  auto* dashboard = ShowDashboard();
  ASSERT_NE(dashboard, nullptr);
  const auto& items = dashboard->Root()->GetNavigationBar()->ToggleGroup()->Items();
  // Every page but the two without a menu action (achievements and the gallery open from the
  // tiles that name what they show), and every item in the bar opens its page.
  ASSERT_EQ(items.size(), 10u);
  for (auto id : {PageId::Achievement, PageId::HandwritingGallery}) {
    EXPECT_EQ(Item(dashboard, id), nullptr) << Engine::EnumName(id);
    EXPECT_FALSE(dashboard->Root()->Home().GetNavSelector(id)) << Engine::EnumName(id);
  }
  // The home page hides the bar; any other page shows it.
  auto* bar = dynamic_cast<Engine::Component*>(dashboard->Root()->GetNavigationBar()->View());
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->gameObject()->name(), "NavigationBar");
  EXPECT_EQ(NameOf(Active(dashboard)), "HomePresenter");
  EXPECT_FALSE(bar->gameObject()->activeInHierarchy());
  dashboard->Root()->Home().NavigateToOverallProgressPage();
  Step();
  EXPECT_TRUE(bar->gameObject()->activeInHierarchy());
  EXPECT_TRUE(Item(dashboard, PageId::OverallProgress)->IsSelected());
  EXPECT_EQ(dynamic_cast<Engine::Component*>(Item(dashboard, PageId::OverallProgress)->View())
                ->gameObject()
                ->name(),
            "OverallProgressNavBarButton");
  struct Case {
    PageId id;
    const char* page;
  } cases[] = {{PageId::ReadingAnalysis, "ReadingAnalysisPresenter"},
               {PageId::OverallProgress, "OverallProgressPresenter"},
               {PageId::Schedule, "KeywordListPresenter"},
               {PageId::VocabularySize, "VocabularySizePresenter"},
               {PageId::PhonemeAnalysis, "PhonemeAnalysisPresenter"},
               {PageId::HandwritingAnalysis, "WritingAnalysisPresenter"},
               {PageId::WritingPortfolio, "HandwritingPortfolioPresenter"},
               {PageId::SpeechAnalysis, "SpeechAnalysisPresenter"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(Engine::EnumName(c.id));
    auto item = Item(dashboard, c.id);
    ASSERT_NE(item, nullptr);
    Tap(item->View());
    EXPECT_EQ(NameOf(Active(dashboard)), c.page);
    // A page's item is marked by its page becoming active, and only it.
    EXPECT_TRUE(item->HasAction());
    EXPECT_TRUE(item->IsSelected());
    int selected = 0;
    for (const auto& toggle : items) selected += toggle->IsSelected();
    EXPECT_EQ(selected, 1);
  }
  // Showing the bar again subscribes it once: one change marks one item.
  dashboard->Root()->GetNavigationBar()->Show();
  dashboard->Root()->Analysis().NavigateToVocabularySizePage();
  Step();
  int selected = 0;
  for (const auto& toggle : items) selected += toggle->IsSelected();
  EXPECT_EQ(selected, 1);
  EXPECT_TRUE(Item(dashboard, PageId::VocabularySize)->IsSelected());
  // Handwriting analysis is the two-tab page, handwriting progress first.
  Tap(Item(dashboard, PageId::HandwritingAnalysis)->View());
  auto writing = dashboard->Root()->Handwriting().WritingAnalysisPage();
  EXPECT_TRUE(writing->IsVisible());
  EXPECT_TRUE(writing->WritingProgress()->IsVisible());
  EXPECT_FALSE(writing->WritingPortfolio()->IsVisible());
  ASSERT_EQ(writing->TabBar()->Items().size(), 2u);
  Tap(writing->TabBar()->Items()[1]->View());
  EXPECT_FALSE(writing->WritingProgress()->IsVisible());
  EXPECT_TRUE(writing->WritingPortfolio()->IsVisible());
  // The reading and speech pages carry their own two tabs, "Progress" first.
  for (auto id : {PageId::ReadingAnalysis, PageId::SpeechAnalysis}) {
    Tap(Item(dashboard, id)->View());
    auto page = id == PageId::ReadingAnalysis ? dashboard->Root()->Analysis().ReadingAnalysisPage()->TabBar()
                                              : dashboard->Root()->Speech().SpeechAnalysisPage()->TabBar();
    ASSERT_EQ(page->Items().size(), 2u);
    EXPECT_EQ(page->SelectedID(), "Progress");
    EXPECT_EQ(dynamic_cast<BaseView*>(page->View())->Contract(),
              id == PageId::ReadingAnalysis ? "reading" : "speech");
  }
  Tap(Item(dashboard, PageId::HandwritingAnalysis)->View());
  // Photo capture is a popup over the page.
  Tap(Item(dashboard, PageId::PhotoCapture)->View());
  EXPECT_EQ(dashboard->Navigation()->ActiveModal(), dashboard->Root()->Handwriting().PhotoCapturePage());
  EXPECT_EQ(NameOf(Active(dashboard)), "WritingAnalysisPresenter");
  dashboard->Navigation()->ActiveModal()->Hide();
  Step();
  // Home hides the bar again.
  Tap(Item(dashboard, PageId::Home)->View());
  EXPECT_EQ(NameOf(Active(dashboard)), "HomePresenter");
  EXPECT_FALSE(bar->gameObject()->activeInHierarchy());
}

}  // namespace VazDashboard

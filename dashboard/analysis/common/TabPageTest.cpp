/*
 * Drives a two-tab page through real views and taps at screen positions, and checks which tab is
 * shown and how often. The fixture builds the page from placeholder tabs that count their shows,
 * which stands for how often a tab would load its data. One test follows the selection across
 * taps, a hide and a second show; the other follows the info button and the hooks over the same
 * cycle.
 */
#include "dashboard/analysis/common/TabPage.h"
#include "dashboard/analysis/common/TabPageSetup.h"

#include <gtest/gtest.h>

#include "dashboard/widgets/PlaceholderView.h"
#include "dashboard/widgets/ViewPlacement.h"
#include "dashboard/widgets/WidgetTest.h"
#include "platform/ui/Button.h"

namespace VazDashboard {
namespace {

// A tab that counts its shows (a tab loads its data when shown).
class CountingTab : public BasePresenter<IView> {
 public:
  using BasePresenter::BasePresenter;
  void Show() override {
    BasePresenter::Show();
    ++shows;
  }
  int shows = 0;
};

class TabPageTest : public WidgetTest {
 protected:
  // Builds the views first, then the presenters over them. The page view stays asleep until its
  // button and containers are set, because its Awake attaches to the info button it finds at that
  // moment.
  std::shared_ptr<TabPagePresenter> MakePage(TabPageSetup setup) {
    view = MakeAsleep<TabPageView>("Page", {900, 480});
    view->infoButton =
        MakeImage("Info", kInfo, {60, 60}, view->transform())->gameObject()->AddComponent<Engine::Button>();
    view->tabBarContainer = Rect("Bar", view->transform(), {0, kBarY}, {700, 80});
    view->tabContentContainer = Rect("Content", view->transform(), {0, -50}, {800, 360});
    Wake(view);
    std::vector<std::shared_ptr<ITogglePresenter>> toggles;
    for (std::size_t i = 0; i < 2; ++i) {
      auto* toggle = MakeAsleep<ToggleView>(setup.tabIDs[i].c_str(), {300, 70}, {kToggleX[i], 0});
      toggle->gameObject()->AddComponent<Engine::Image>();
      toggle->button = toggle->gameObject()->AddComponent<Engine::Button>();
      toggleViews[i] = Wake(toggle);
      toggles.push_back(std::make_shared<TogglePresenter>(toggle, setup.tabIDs[i]));
    }
    bar =
        std::make_shared<ToggleGroupPresenter>(Wake(MakeAsleep<ToggleGroupView>("Tabs", {700, 80})), toggles);
    for (auto& tab : tabs)
      tab = std::make_shared<CountingTab>(Wake(MakeAsleep<PlaceholderView>("Tab", {800, 450})));
    // The setup is moved only here, after the loop above has read the tab ids from it.
    return std::make_shared<TabPagePresenter>(view, std::move(setup), bar, tabs[0], tabs[1]);
  }
  static constexpr Engine::Vector2 kInfo{400, 200};
  static constexpr float kBarY = 200;
  // Relative to the bar, which sits at x 0, so the same values serve as page positions: tab 1 is
  // tapped at (150, 200).
  static constexpr float kToggleX[2] = {-150, 150};
  void TapTab(std::size_t index) { Tap({kToggleX[index], kBarY}); }
  void TapInfo() { Tap(kInfo); }
  Engine::Transform* ParentOf(const std::shared_ptr<IPresenter>& part) {
    // Works for parts whose view is a BaseView, as the ones built here are.
    return dynamic_cast<BaseView*>(part->View())->transform()->parent();
  }

  TabPageView* view = nullptr;
  std::array<ToggleView*, 2> toggleViews{};
  std::shared_ptr<ToggleGroupPresenter> bar;
  std::array<std::shared_ptr<CountingTab>, 2> tabs;
};

TEST_F(TabPageTest, TheFirstShowSelectsTheFirstTabAndLaterShowsKeepTheLastOneWithoutReloading) {
  TabPageSetup setup;
  setup.pageId = Presentation::Enums::PageId::SpeechAnalysis;
  setup.contract = "speech";
  auto page = MakePage(setup);
  EXPECT_EQ(page->PageId(), Presentation::Enums::PageId::SpeechAnalysis);
  EXPECT_EQ(page->Setup().ToggleContract(0), "speech.progress");
  EXPECT_EQ(page->Setup().ToggleContract(1), "speech.portfolio");
  EXPECT_EQ(ParentOf(bar), view->tabBarContainer.Get());
  EXPECT_EQ(ParentOf(tabs[0]), view->tabContentContainer.Get());
  EXPECT_EQ(ParentOf(tabs[1]), view->tabContentContainer.Get());
  // Building the page selects nothing; the first selection comes with the first show.
  EXPECT_FALSE(page->SelectedTabID());

  page->Show();
  EXPECT_EQ(page->SelectedTabID(), "Progress");
  EXPECT_EQ(tabs[0]->shows, 1);
  EXPECT_TRUE(tabs[0]->IsVisible());
  EXPECT_EQ(tabs[1]->shows, 0);

  TapTab(0);  // the selected tab again
  // Still 1: the page ignores a selection that names the current tab.
  EXPECT_EQ(tabs[0]->shows, 1);

  TapTab(1);
  EXPECT_EQ(page->SelectedTabID(), "Portfolio");
  EXPECT_FALSE(tabs[0]->IsVisible());
  EXPECT_EQ(tabs[1]->shows, 1);

  page->Hide();
  EXPECT_TRUE(tabs[1]->IsVisible());  // keeps its state, hidden with the page's view
  TapTab(0);                          // no handler while hidden
  page->Show();
  // The tap made while hidden changed nothing, and the second show did not fall back to the
  // default tab.
  EXPECT_EQ(page->SelectedTabID(), "Portfolio");
  EXPECT_EQ(tabs[0]->shows, 1);
  EXPECT_EQ(tabs[1]->shows, 1);

  page->SelectTab(0);
  // Going back to a tab does show it again, so its count rises from 1 to 2, unlike a repeated show
  // of the page.
  EXPECT_EQ(tabs[0]->shows, 2);
  EXPECT_FALSE(tabs[1]->IsVisible());
}

TEST_F(TabPageTest, TheInfoButtonAndTheShownHooksWorkOnlyWhileThePageIsShown) {
  int infos = 0, attached = 0, detached = 0;
  TabPageSetup setup;
  setup.contract = "reading";
  setup.navigateToInfo = [&] { ++infos; };
  setup.whileShown.push_back([&](TabPagePresenter& page) -> std::function<void()> {
    ++attached;
    // Checked inside the hook to pin the order: the default tab is already selected when hooks
    // run.
    EXPECT_EQ(page.SelectedTabID(), "Progress");
    return [&] { ++detached; };
  });
  auto page = MakePage(setup);
  TapInfo();
  // The view exists, but the page subscribes to the button only when shown.
  EXPECT_EQ(infos, 0);
  page->Show();
  page->Show();  // shown twice: subscribed once
  EXPECT_EQ(attached, 1);
  TapInfo();
  EXPECT_EQ(infos, 1);
  page->Hide();
  EXPECT_EQ(detached, 1);
  page->Show();
  TapInfo();
  // One more, not two: hiding removed the first subscription before the second show added its own.
  EXPECT_EQ(infos, 2);
  EXPECT_EQ(attached, 2);
}

}  // namespace
}  // namespace VazDashboard

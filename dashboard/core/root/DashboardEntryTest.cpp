/*
 * Drives the whole dashboard through its static entry points, from a host scene that supplies the
 * event system. The fixture holds the services that get passed to Show, so a test changes what the
 * dashboard is built from by replacing a field before it calls ShowDashboard. From the instance
 * the tests reach the composition root, which opens pages and popups, and the navigation service,
 * which tells what is open. Page changes become visible after frames are stepped, so checks on the
 * screen follow a Step or a Tap. The instance and the localization database are global state,
 * which is why tests take down what they put there.
 */
#include "dashboard/core/root/CompositionRoot.h"
#include "dashboard/core/root/Dashboard.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "dashboard/analysis/handwriting/HandwritingAnalysis.h"
#include "dashboard/analysis/handwriting/HandwritingPortfolio.h"
#include "dashboard/analysis/handwriting/PhotoCapture.h"
#include "dashboard/analysis/phonemes/PhonemeAnalysis.h"
#include "dashboard/analysis/phonemes/PhonemeInformation.h"
#include "dashboard/analysis/reading/KeywordList.h"
#include "dashboard/analysis/reading/ReadingAnalysis.h"
#include "dashboard/analysis/speech/SpeechAnalysis.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/DashboardTest.h"
#include "dashboard/core/DefaultDependencyResolver.h"
#include "dashboard/core/DialogPresenter.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/UITask.h"
#include "dashboard/core/UserError.h"
#include "dashboard/data/DailyMetrics.h"
#include "dashboard/data/ProfileInformation.h"
#include "dashboard/home/Achievements.h"
#include "dashboard/home/DailyReport.h"
#include "dashboard/home/HomePages.h"
#include "dashboard/home/LearningPath.h"
#include "dashboard/home/VocabularySize.h"
#include "dashboard/home/WeeklyReportPopup.h"
#include "dashboard/widgets/GraphMarkers.h"
#include "dashboard/widgets/InformationPopup.h"
#include "dashboard/widgets/KeywordScheduler.h"
#include "dashboard/widgets/NavigationBar.h"
#include "engine/localization/Localization.h"
#include "engine/localization/LocalizationDatabase.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/render/Compositor.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "records/database/OfflineDataCollection.h"
#include "tests/peers/TempFolder.h"

namespace VazDashboard {
namespace {

using Presentation::Enums::PageId;

// Knows one child: "p1" is "Mina", while another id gives "?". A label that reads "Mina" therefore
// proves that the posted id reached the provider.
class Names : public Repository::Profile::IProfileDataProvider {
 public:
  std::string GetProfileName(const std::string& id) override { return id == "p1" ? "Mina" : "?"; }
  std::shared_ptr<Engine::Sprite> GetProfilePicture(const std::string&) override { return nullptr; }
};

class DashboardEntryTest : public DashboardTest {
 protected:
  // The order matters: the host scene with its event system and input module is loaded and stepped
  // first, then the dashboard's template is registered, and a test may call Show after that.
  void SetUp() override {
    DashboardTest::SetUp();
    // Touch points are computed from world corners, so the tests run at one fixed screen size.
    Engine::Screen::SetResolution(1920, 1080);
    Engine::SceneManager::RegisterScene("Host", [](Engine::Scene) {
      auto* system = Engine::GameObject::Create("EventSystem");
      system->AddComponent<Engine::EventSystem>();
      system->AddComponent<Engine::StandaloneInputModule>();
    });
    Engine::SceneManager::LoadScene("Host");
    Step();
    VazDashboardInstance::RegisterTemplate();
  }
  // Undoes SetUp in reverse: the dashboard goes before the base fixture takes down what it stands
  // on.
  void TearDown() override {
    VazDashboardInstance::Destroy();
    DashboardTest::TearDown();
  }
  // Passes the fixture's present names and data, so calling it twice without touching them is a
  // repeated Show with the same services. The step lets the first page settle before the instance
  // is handed out.
  Dashboard* ShowDashboard(bool mock = true) {
    VazDashboardInstance::Show(names, data, nullptr, nullptr, mock);
    Step();
    return VazDashboardInstance::Instance();
  }
  // Touches the middle of the view on the screen, found as the mean of two opposite corners: (100,
  // 200) and (300, 260) give (200, 230). The press goes through the input system, so a hidden or
  // covered view does not react as it would to a direct call.
  static void Tap(IView* view) {
    auto* component = dynamic_cast<Engine::Component*>(view);
    // A failed ASSERT returns from this helper alone; the calling test goes on.
    ASSERT_NE(component, nullptr);
    Engine::Vector3 corners[4];
    static_cast<Engine::RectTransform*>(component->transform())->GetWorldCorners(corners);
    Engine::Input::TouchDown(0, {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    Engine::Input::TouchUp(0);
    StepFrames(2);
  }
  // The dereference makes typeid look at the object and not at the interface, so the result is the
  // concrete presenter's name. No page gives "none".
  static std::string NameOf(const std::shared_ptr<IPagePresenter>& page) {
    return page ? SimpleTypeName(typeid(*page)) : "none";
  }
  // The toggle group hands out general toggles, hence the cast before the id can be compared. Null
  // means that no item carries the id; callers that use the result directly rely on its being
  // there.
  static std::shared_ptr<NavigationBarItemPresenter> Item(Dashboard* dashboard, PageId id) {
    for (const auto& toggle : dashboard->Root()->GetNavigationBar()->ToggleGroup()->Items()) {
      auto item = std::dynamic_pointer_cast<NavigationBarItemPresenter>(toggle);
      if (item && item->PageID() == id) return item;
    }
    return nullptr;
  }
  static std::shared_ptr<IPagePresenter> Active(Dashboard* dashboard) {
    return dashboard->Navigation()->ActivePageLiveData()->Value();
  }

  // Both are shared with the dashboard by Show. Assigning a new object here is how a test asks for
  // a different service.
  std::shared_ptr<Names> names = std::make_shared<Names>();
  std::shared_ptr<VeskData::IVeskData> data = std::make_shared<VeskData::OfflineDataCollection>();
};

// Shows which differences between two calls of Show lead to a new dashboard. The steps change one
// thing at a time, so a new pointer can be put down to that one change.
TEST_F(DashboardEntryTest, ShowBuildsOnceAndRebuildsForNewServicesAFlagOrALanguage) {
  auto* first = ShowDashboard();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(NameOf(Active(first)), "HomePresenter");
  // Hiding switches the object off and keeps the instance, so the pointer stays good for the
  // checks below.
  VazDashboardInstance::Hide();
  EXPECT_FALSE(first->gameObject()->activeSelf());
  names = std::make_shared<Names>();  // the provider alone is not compared
  EXPECT_EQ(ShowDashboard(), first);
  EXPECT_TRUE(first->gameObject()->activeSelf());

  // Same type and same content, but another object: that is enough for a rebuild. From here on the
  // earlier pointer is compared and no longer dereferenced, as its dashboard has been replaced.
  data = std::make_shared<VeskData::OfflineDataCollection>();
  auto* second = ShowDashboard();
  EXPECT_NE(second, first);
  // Names and data are as before, so the flag going from true to false is the sole difference.
  auto* third = ShowDashboard(false);
  EXPECT_NE(third, second);
  // The flag stays false for the next call, which leaves the new database as the one change since
  // the third dashboard.
  auto db = std::make_shared<Localization::Internal::LocalizationDatabase>();
  Localization::Localization::SetDB(db);
  EXPECT_NE(ShowDashboard(false), third);
  // The database is global, so it is taken out again before the test ends.
  Localization::Localization::SetDB(nullptr);

  VazDashboardInstance::Destroy();
  Step();
  EXPECT_EQ(VazDashboardInstance::Instance(), nullptr);
  VazDashboardInstance::SetProfileID("p1");  // warns, changes nothing
  // Reached without an instance, like the call before it: the entry points have to cope with a
  // host that calls them after Destroy.
  VazDashboardInstance::Hide();
}

// Walks the bar item by item with real touches, and after each one compares the active page with
// the marked item. The sections build on each other, since each starts from the page that the last
// one left open.
TEST_F(DashboardEntryTest, EachNavigationBarItemOpensItsPageAndTheBarMarksIt) {
  auto* dashboard = ShowDashboard();
  ASSERT_NE(dashboard, nullptr);
  const auto& items = dashboard->Root()->GetNavigationBar()->ToggleGroup()->Items();
  // Ten of these are tapped in the table below; PhotoCapture and Home follow at the end of the
  // test.
  ASSERT_EQ(items.size(), 12u);
  // The home page hides the bar; any other page shows it.
  auto* bar = dynamic_cast<Engine::Component*>(dashboard->Root()->GetNavigationBar()->View());
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->gameObject()->name(), "NavigationBar");
  EXPECT_EQ(NameOf(Active(dashboard)), "HomePresenter");
  EXPECT_FALSE(bar->gameObject()->activeInHierarchy());
  // Opened through the root, because the bar is hidden on the home page and has nothing to tap
  // yet.
  dashboard->Root()->NavigateToOverallProgressPage();
  Step();
  EXPECT_TRUE(bar->gameObject()->activeInHierarchy());
  EXPECT_TRUE(Item(dashboard, PageId::OverallProgress)->IsSelected());
  EXPECT_EQ(dynamic_cast<Engine::Component*>(Item(dashboard, PageId::OverallProgress)->View())->gameObject()->name(),
            "OverallProgressNavBarButton");
  // The order of the rows counts. The last two items have no action, so they expect the page of
  // the row before them; moved elsewhere they would need another name.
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
               {PageId::SpeechAnalysis, "SpeechAnalysisPresenter"},
               {PageId::Achievement, "SpeechAnalysisPresenter"},  // no action: the page stays
               {PageId::HandwritingGallery, "SpeechAnalysisPresenter"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(Engine::EnumName(c.id));
    auto item = Item(dashboard, c.id);
    ASSERT_NE(item, nullptr);
    Tap(item->View());
    EXPECT_EQ(NameOf(Active(dashboard)), c.page);
    // A page's item is marked by its page becoming active; an item without a page only clears the others.
    const bool opens = item->HasAction();
    EXPECT_EQ(item->IsSelected(), opens);
    int selected = 0;
    // Counting over the whole bar catches a second item left marked, which asking the tapped item
    // alone would miss.
    for (const auto& toggle : items) selected += toggle->IsSelected();
    EXPECT_EQ(selected, opens ? 1 : 0);
  }
  // Showing the bar again subscribes it once: one change marks one item.
  dashboard->Root()->GetNavigationBar()->Show();
  dashboard->Root()->NavigateToVocabularySizePage();
  Step();
  int selected = 0;
  for (const auto& toggle : items) selected += toggle->IsSelected();
  EXPECT_EQ(selected, 1);
  EXPECT_TRUE(Item(dashboard, PageId::VocabularySize)->IsSelected());
  // Handwriting analysis is the two-tab page, handwriting progress first.
  Tap(Item(dashboard, PageId::HandwritingAnalysis)->View());
  // The portfolio opened as a page of its own in the table above; here it is the second tab inside
  // the handwriting page, and a tab change swaps which of the two is visible.
  auto writing = dashboard->Root()->WritingAnalysisPage();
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
    auto page = id == PageId::ReadingAnalysis ? dashboard->Root()->ReadingAnalysisPage()->TabBar()
                                              : dashboard->Root()->SpeechAnalysisPage()->TabBar();
    ASSERT_EQ(page->Items().size(), 2u);
    EXPECT_EQ(page->SelectedID(), "Progress");
    // Both tab bars start on the same id, "Progress", so the contract of the view is what tells
    // the reading bar from the speech bar.
    EXPECT_EQ(dynamic_cast<BaseView*>(page->View())->Contract(),
              id == PageId::ReadingAnalysis ? "reading" : "speech");
  }
  Tap(Item(dashboard, PageId::HandwritingAnalysis)->View());
  // Photo capture is a popup over the page.
  Tap(Item(dashboard, PageId::PhotoCapture)->View());
  // A popup becomes the active modal and leaves the active page alone, so the two are asked for
  // separately.
  EXPECT_EQ(dashboard->Navigation()->ActiveModal(), dashboard->Root()->PhotoCapturePage());
  EXPECT_EQ(NameOf(Active(dashboard)), "WritingAnalysisPresenter");
  // The popup is put away first, so that the tap on Home happens with no modal open.
  dashboard->Navigation()->ActiveModal()->Hide();
  Step();
  // Home hides the bar again.
  Tap(Item(dashboard, PageId::Home)->View());
  EXPECT_EQ(NameOf(Active(dashboard)), "HomePresenter");
  EXPECT_FALSE(bar->gameObject()->activeInHierarchy());
}

// Home is the bottom of the stack and has no back button; a page pushed over it brings the button,
// and going back takes it away again.
TEST_F(DashboardEntryTest, TheBackButtonShowsOnlyOverAPushedPageAndReturnsToIt) {
  auto* dashboard = ShowDashboard();
  ASSERT_NE(dashboard, nullptr);
  EXPECT_FALSE(dashboard->backButton->gameObject()->activeSelf());
  dashboard->Root()->NavigateToAchievementsPage(nullptr);
  Step();
  EXPECT_TRUE(dashboard->Root()->AchievementsPage()->IsVisible());
  ASSERT_TRUE(dashboard->backButton->gameObject()->activeSelf());
  // The same midpoint as in Tap, worked out here because Tap takes an IView and the button is an
  // engine component.
  Engine::Vector3 corners[4];
  static_cast<Engine::RectTransform*>(dashboard->backButton->transform())->GetWorldCorners(corners);
  Engine::Input::TouchDown(0, {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
  Engine::Input::TouchUp(0);
  StepFrames(2);
  EXPECT_FALSE(dashboard->Root()->AchievementsPage()->IsVisible());
  EXPECT_TRUE(dashboard->Root()->HomePage()->IsVisible());
  EXPECT_FALSE(dashboard->backButton->gameObject()->activeSelf());
  // Going back from the pushed page ends at home and does not close the dashboard.
  EXPECT_TRUE(dashboard->gameObject()->activeSelf());
}

// Follows a profile from the host's static calls into the repository and on to the header's label,
// then back out to the host through the click action.
TEST_F(DashboardEntryTest, TheProfileHeaderShowsThePostedProfileAndLeavesForTheHostsScreen) {
  auto* dashboard = ShowDashboard();
  ASSERT_NE(dashboard, nullptr);
  std::vector<std::string> asked;
  VazDashboardInstance::SetProfileNameClickedAction([&](const std::string& what) { asked.push_back(what); });
  VazDashboardInstance::SetProfileID("p1");
  VazDashboardInstance::SetAccountID("a1");
  VazDashboardInstance::SetCurrentLevel(3);
  // No frame is stepped between the setters and these checks: the repository has to hold the new
  // values at once.
  auto repository = dashboard->Root()->ProfileInformationRepository();
  EXPECT_EQ(repository->ProfileID()->Value(), "p1");
  EXPECT_EQ(repository->AccountID()->Value(), "a1");
  EXPECT_EQ(repository->Level()->Value(), 3);
  auto header = dashboard->Root()->GetNavigationBar()->ProfileHeader();
  auto* name = dynamic_cast<ProfileInformationView*>(header->View())->nameLabel.Get();
  ASSERT_NE(name, nullptr);
  dashboard->Root()->NavigateToOverallProgressPage();  // the bar shows off the home page
  Step();
  // The label may follow later than the id, so it is waited for. "Mina" is what the fixture's
  // provider answers for "p1".
  ASSERT_TRUE(StepUntilDone([&] { return name->text() == "Mina"; }));
  Tap(header->View());
  EXPECT_FALSE(dashboard->gameObject()->activeSelf());
  // Comparing the whole list also proves that one tap calls the host once.
  EXPECT_EQ(asked, std::vector<std::string>{"profile"});
}

// The home page under the navigation bar with an error popup, saved as a picture.
TEST_F(DashboardEntryTest, AnErrorShowsItsPopupOverTheHomePage) {
  auto* dashboard = ShowDashboard();
  ASSERT_NE(dashboard, nullptr);
  // Checked first, because the next line calls whatever is installed here.
  ASSERT_TRUE(UITask::ErrorDialogDisplayer());
  UITask::ErrorDialogDisplayer()(UserError("No connection", "The report could not be loaded."));
  Step();
  // Searching below the modal container also proves where the popup was placed.
  auto* error = dashboard->modalContainer->GetComponentInChildren<ErrorInformationView>();
  ASSERT_NE(error, nullptr);
  EXPECT_TRUE(error->gameObject()->activeInHierarchy());
  EXPECT_EQ(error->title->text(), "No connection");
  EXPECT_EQ(error->message->text(), "The report could not be loaded.");
  EXPECT_TRUE(dashboard->Root()->HomePage()->IsVisible());
  Peers::TempFolder shots;
  // With the variable set, the picture goes to that folder and is kept; getenv gives null when it
  // is not set, and then the temporary folder is used, which lives until the end of the test.
  const char* kept = std::getenv("DASHBOARD_SHOT_DIR");
  const auto path = std::filesystem::path(kept ? std::string(kept) : shots.Path()) / "dashboard_home_error.png";
  Engine::ScreenCapture::CaptureScreenshot(path.string());
  EXPECT_TRUE(std::filesystem::exists(path));
  // Its button closes it.
  error->closeButton->Press();
  Step();
  // The closed popup is switched off and not destroyed, so its object can still be asked.
  EXPECT_FALSE(error->gameObject()->activeSelf());
}

// Tells two kinds of popup apart by identity: those with a fixed place in the root come back as
// the same presenter, the reports are made anew on every call.
TEST_F(DashboardEntryTest, SlotPopupsAreReusedAndReportAndInformationPopupsAreNewEachTime) {
  auto* dashboard = ShowDashboard();
  ASSERT_NE(dashboard, nullptr);
  auto root = dashboard->Root();
  // Asks the navigation service again at each call, so it gives the popup that is open at that
  // moment.
  auto modal = [&] { return dashboard->Navigation()->ActiveModal(); };
  root->NavigateToPhonemeInformation();
  auto phoneme = modal();
  EXPECT_EQ(phoneme, root->PhonemeInformationPopup());
  // Another popup in between makes the comparison worth something: the phoneme popup has to come
  // back, not merely stay.
  root->NavigateToPhotoCapture();
  root->NavigateToPhonemeInformation();
  EXPECT_EQ(modal(), phoneme);

  root->WeeklyReportPopup(nullptr);
  // Holding the first popup keeps it alive, so the second cannot turn up at the same address and
  // pass for the same one.
  auto weekly = modal();
  ASSERT_TRUE(std::dynamic_pointer_cast<WeeklyReportPresenter>(weekly));
  root->WeeklyReportPopup(nullptr);
  EXPECT_NE(modal(), weekly);
  EXPECT_TRUE(std::dynamic_pointer_cast<WeeklyReportPresenter>(modal()));
  root->DailyReportPopup(Model::DailyReportCardModel::Empty());
  auto daily = std::dynamic_pointer_cast<DailyReportPresenter>(modal());
  ASSERT_TRUE(daily);
  // Even the empty card counts as a card: the presenter must hold a value.
  EXPECT_TRUE(daily->Card().has_value());

  // The flag picks the presenter, true for adding and false for removing; both work with an empty
  // keyword list.
  root->KeywordReschedulerPopup({}, true);
  EXPECT_EQ(modal(), root->KeywordSchedulerAddPresenter());
  root->KeywordReschedulerPopup({}, false);
  EXPECT_EQ(modal(), root->KeywordSchedulerRemovePresenter());
  EXPECT_NE(root->KeywordSchedulerAddPresenter(), root->KeywordSchedulerRemovePresenter());

  root->NavigateToScreenTimeInformation();
  auto screenTime = std::dynamic_pointer_cast<GraphInformationPresenter>(modal());
  ASSERT_TRUE(screenTime);
  // The graph popups share one presenter class, so the limit, 40 here and 10 below, shows which
  // graph the popup was opened for.
  EXPECT_EQ(screenTime->Limit(), 40);
  root->NavigateToRecommendedKeywordInformation();
  auto keywords = std::dynamic_pointer_cast<GraphInformationPresenter>(modal());
  ASSERT_TRUE(keywords);
  EXPECT_EQ(keywords->Limit(), 10);
  EXPECT_EQ(dynamic_cast<BaseView*>(keywords->View())->Contract(), "keywords");
  root->NavigateToDeliverablesInfo();
  EXPECT_TRUE(std::dynamic_pointer_cast<DeliverablesInfoPresenter>(modal()));
  root->VocabularySizeInfoPopup();
  EXPECT_TRUE(std::dynamic_pointer_cast<VocabularySizeInfoPresenter>(modal()));
  // Each popup is shown alone: the one before is hidden.
  EXPECT_FALSE(keywords->IsVisible());
  EXPECT_TRUE(modal()->IsVisible());
}

}  // namespace
}  // namespace VazDashboard

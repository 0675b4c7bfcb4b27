// The dashboard entry's fixture, and its showing, back button, profile header and error popup.
#include "dashboard/root/DashboardEntryTest.h"

#include <cstdlib>
#include <filesystem>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/DefaultPool.h"
#include "dashboard/core/ErrorInformation.h"
#include "dashboard/core/IPagePresenter.h"
#include "dashboard/core/IView.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/NullReferenceException.h"
#include "dashboard/core/UITask.h"
#include "dashboard/core/UserError.h"
#include "dashboard/core/ViewResolver.h"
#include "dashboard/data/base/BaseRepository.h"
#include "dashboard/data/base/ProgramProgressModel.h"
#include "dashboard/data/configuration/ProgramConfigRegistry.h"
#include "dashboard/data/media/ISpriteCreator.h"
#include "dashboard/data/profile/IProfileDataProvider.h"
#include "dashboard/data/profile/ProfileInformationModel.h"
#include "dashboard/data/profile/ProfileInformationRepository.h"
#include "dashboard/home/Achievements.h"
#include "dashboard/home/Home.h"
#include "dashboard/home/InboxWidget.h"
#include "dashboard/home/LearningPath.h"
#include "dashboard/home/MilestoneTableItem.h"
#include "dashboard/home/VocabularySize.h"
#include "dashboard/root/AnalysisModule.h"
#include "dashboard/root/CompositionRoot.h"
#include "dashboard/root/HandwritingModule.h"
#include "dashboard/root/HomeModule.h"
#include "dashboard/root/ReportsModule.h"
#include "dashboard/root/RootContext.h"
#include "dashboard/root/RootModule.h"
#include "dashboard/root/SpeechModule.h"
#include "dashboard/root/VazDashboardInstance.h"
#include "dashboard/widgets/Graph.h"
#include "dashboard/widgets/NavigationBar.h"
#include "dashboard/widgets/NavigationBarItem.h"
#include "dashboard/widgets/PlaceholderPage.h"
#include "dashboard/widgets/PlaceholderView.h"
#include "dashboard/widgets/ProfileInformation.h"
#include "dashboard/widgets/Toggle.h"
#include "engine/localization/Localization.h"
#include "engine/localization/LocalizationDatabase.h"
#include "engine/popups/PopupSceneKit.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/input/UIEvent.h"
#include "platform/render/Compositor.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Reflection.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "records/database/OfflineDataCollection.h"
#include "tests/peers/TempFolder.h"

namespace VazDashboard {

using Presentation::Enums::PageId;

// The profile source handed to Show. It has no picture for anyone, so the header test can wait on
// the name alone.
class DashboardEntryTest::Names : public Repository::Profile::IProfileDataProvider {
 public:
  // An id other than p1 gives "?", so "Mina" in the header proves that the posted id got as far as
  // this provider.
  std::string GetProfileName(const std::string& id) override { return id == "p1" ? "Mina" : "?"; }
  std::shared_ptr<Engine::Sprite> GetProfilePicture(const std::string&) override { return nullptr; }
};

// Both services are made once per test and kept in members, so repeated ShowDashboard calls pass
// the same pointers. A test that wants a rebuild replaces the member first.
DashboardEntryTest::DashboardEntryTest()
    : names(std::make_shared<Names>()), data(std::make_shared<::VeskData::OfflineDataCollection>()) {}
DashboardEntryTest::~DashboardEntryTest() = default;

// The host scene is opened and the template registered before the test body runs, so a test can
// call ShowDashboard as its first step.
void DashboardEntryTest::SetUp() {
  DashboardTest::SetUp();
  OpenHostScene();
  VazDashboardInstance::RegisterTemplate();
}
void DashboardEntryTest::TearDown() {
  // The dashboard goes before the base fixture is taken down. A test may already have destroyed
  // it, so Destroy also has to accept that there is none.
  VazDashboardInstance::Destroy();
  DashboardTest::TearDown();
}
// Shows with the fixture's current names and data, runs one frame and returns the live instance.
// Tests check the pointer for null before use, and a later call may return a different dashboard
// if something Show compares has changed.
Dashboard* DashboardEntryTest::ShowDashboard(bool mock) {
  VazDashboardInstance::Show(names, data, nullptr, nullptr, mock);
  Step();
  return VazDashboardInstance::Instance();
}
// Taps through the touch input at the middle of the view's rectangle instead of calling a handler,
// so the view must be on screen and uncovered. A failed assertion here leaves this function but
// not the calling test.
void DashboardEntryTest::Tap(IView* view) {
  auto* component = dynamic_cast<Engine::Component*>(view);
  ASSERT_NE(component, nullptr);
  Engine::Vector3 corners[4];
  static_cast<Engine::RectTransform*>(component->transform())->GetWorldCorners(corners);
  // Corners 0 and 2 are diagonal, so their average is the centre: (100, 200) and (300, 260) give
  // (200, 230). World coordinates are used directly as screen coordinates.
  Engine::Input::TouchDown(0, {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
  Engine::Input::TouchUp(0);
  StepFrames(2);
}
// Names the object's runtime type, not the interface it is held by. Null gives "none", so a
// comparison fails with a readable text instead of dereferencing nothing.
std::string DashboardEntryTest::NameOf(const std::shared_ptr<IPagePresenter>& page) {
  return page ? SimpleTypeName(typeid(*page)) : "none";
}
// Searches the bar's toggles for the page id, skipping toggles of another type. Null means the bar
// has no such item, which the navigation test uses as a result in its own right.
std::shared_ptr<NavigationBarItemPresenter> DashboardEntryTest::Item(Dashboard* dashboard, PageId id) {
  for (const auto& toggle : dashboard->Root()->GetNavigationBar()->ToggleGroup()->Items()) {
    auto item = std::dynamic_pointer_cast<NavigationBarItemPresenter>(toggle);
    if (item && item->PageID() == id) return item;
  }
  return nullptr;
}
// Reads the page at this moment, so step first after a navigation. A popup does not count: with
// photo capture open, the writing analysis page is still the active one.
std::shared_ptr<IPagePresenter> DashboardEntryTest::Active(Dashboard* dashboard) {
  return dashboard->Navigation()->ActivePageLiveData()->Value();
}

// Compares instance pointers to tell reuse from rebuilding. Each step changes one thing and keeps
// the rest, so a new pointer can be put down to that change.
TEST_F(DashboardEntryTest, ShowBuildsOnceAndRebuildsForNewServicesAFlagOrALanguage) {
  auto* first = ShowDashboard();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(NameOf(Active(first)), "HomePresenter");
  VazDashboardInstance::Hide();
  EXPECT_FALSE(first->gameObject()->activeSelf());
  names = std::make_shared<Names>();  // the provider alone is not compared
  EXPECT_EQ(ShowDashboard(), first);
  EXPECT_TRUE(first->gameObject()->activeSelf());

  // The names stay as they are and the data object is new, which is enough for a rebuild. The next
  // call keeps this data and turns the mock flag from true to false.
  data = std::make_shared<::VeskData::OfflineDataCollection>();
  auto* second = ShowDashboard();
  EXPECT_NE(second, first);
  auto* third = ShowDashboard(false);
  EXPECT_NE(third, second);
  auto db = std::make_shared<Localization::Internal::LocalizationDatabase>();
  Localization::Localization::SetDB(db);
  EXPECT_NE(ShowDashboard(false), third);
  // The localization database is global, so it is cleared here to keep it from reaching later
  // tests.
  Localization::Localization::SetDB(nullptr);

  VazDashboardInstance::Destroy();
  Step();
  EXPECT_EQ(VazDashboardInstance::Instance(), nullptr);
  VazDashboardInstance::SetProfileID("p1");  // warns, changes nothing
  VazDashboardInstance::Hide();
}

// Home is the bottom page, with nothing to go back to, so the button starts hidden. Pushing
// achievements brings it up, and going back hides it again while the dashboard stays open.
TEST_F(DashboardEntryTest, TheBackButtonShowsOnlyOverAPushedPageAndReturnsToIt) {
  auto* dashboard = ShowDashboard();
  ASSERT_NE(dashboard, nullptr);
  EXPECT_FALSE(dashboard->backButton->gameObject()->activeSelf());
  dashboard->Root()->Home().NavigateToAchievementsPage(nullptr);
  Step();
  EXPECT_TRUE(dashboard->Root()->Home().AchievementsPage()->IsVisible());
  ASSERT_TRUE(dashboard->backButton->gameObject()->activeSelf());
  // Tap accepts an IView, so the button's centre is worked out here in the same way.
  Engine::Vector3 corners[4];
  static_cast<Engine::RectTransform*>(dashboard->backButton->transform())->GetWorldCorners(corners);
  Engine::Input::TouchDown(0, {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
  Engine::Input::TouchUp(0);
  StepFrames(2);
  EXPECT_FALSE(dashboard->Root()->Home().AchievementsPage()->IsVisible());
  EXPECT_TRUE(dashboard->Root()->Home().HomePage()->IsVisible());
  EXPECT_FALSE(dashboard->backButton->gameObject()->activeSelf());
  EXPECT_TRUE(dashboard->gameObject()->activeSelf());
}

// The map below the dashboard: a button over the whole screen.
TEST_F(DashboardEntryTest, TheCloseButtonAndTheBackKeyLeaveTheDashboardForTheScreenBelow) {
  // The map's canvas has sorting order 0 and its button fills the 1920 by 1080 screen, so a touch
  // the dashboard does not take is counted in mapTaps.
  auto* map = PopupSceneKit::MakeCanvas("Map", 0);
  auto* below = PopupSceneKit::MakeButton("MapButton", map, {0, 0}, {1920, 1080});
  int mapTaps = 0;
  below->onClick.AddListener([&] { ++mapTaps; });
  auto* dashboard = ShowDashboard();
  ASSERT_NE(dashboard, nullptr);
  ASSERT_NE(dashboard->closeButton, nullptr);
  // Reads the rectangle without asking whether the target is active. The second tap depends on
  // this: the close button is hidden by then but still gives its old place.
  auto tapAt = [&](Engine::Component* target) {
    Engine::Vector3 corners[4];
    static_cast<Engine::RectTransform*>(target->transform())->GetWorldCorners(corners);
    Engine::Input::TouchDown(0, {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    Engine::Input::TouchUp(0);
    StepFrames(2);
  };
  auto escape = [&] {
    Engine::Input::PressKey(Engine::KeyCode::Escape);
    StepFrames(3);
  };

  // The close button, tapped where it is drawn, hands the screen back to the map.
  EXPECT_TRUE(dashboard->closeButton->gameObject()->activeInHierarchy());
  tapAt(dashboard->closeButton.Get());
  EXPECT_FALSE(dashboard->gameObject()->activeSelf());
  // Still zero, so the tap that closed the dashboard did not also fall through to the map.
  EXPECT_EQ(mapTaps, 0);
  tapAt(dashboard->closeButton.Get());  // the same place now reaches the map
  EXPECT_EQ(mapTaps, 1);

  // The back key: closes a popup, then goes back a page, then leaves.
  EXPECT_EQ(ShowDashboard(), dashboard);
  // Stacks achievements on home and a popup on top, giving the back key three things to undo, one
  // for each press.
  dashboard->Root()->Home().NavigateToAchievementsPage(nullptr);
  dashboard->Root()->Home().NavigateToScreenTimeInformation();
  Step();
  // Held in a variable because the popup is checked again after it has closed, when ActiveModal
  // need no longer return it.
  const auto popup = dashboard->Navigation()->ActiveModal();
  ASSERT_TRUE(popup && popup->IsVisible());
  escape();
  EXPECT_FALSE(popup->IsVisible());
  EXPECT_TRUE(dashboard->Root()->Home().AchievementsPage()->IsVisible());
  escape();
  EXPECT_TRUE(dashboard->Root()->Home().HomePage()->IsVisible());
  EXPECT_TRUE(dashboard->gameObject()->activeSelf());
  escape();
  EXPECT_FALSE(dashboard->gameObject()->activeSelf());
  escape();  // the map's now: nothing of the dashboard answers
  EXPECT_FALSE(dashboard->gameObject()->activeSelf());
  EXPECT_EQ(mapTaps, 1);
}

TEST_F(DashboardEntryTest, TheProfileHeaderShowsThePostedProfileAndLeavesForTheHostsScreen) {
  auto* dashboard = ShowDashboard();
  ASSERT_NE(dashboard, nullptr);
  std::vector<std::string> asked;
  // Collects each call's argument, so the final comparison checks both the text and that the
  // action ran exactly once.
  VazDashboardInstance::SetProfileNameClickedAction([&](const std::string& what) { asked.push_back(what); });
  // The setters come after Show because without a dashboard SetProfileID changes nothing. The
  // repository is read with no frame in between, so the values must be there at once.
  VazDashboardInstance::SetProfileID("p1");
  VazDashboardInstance::SetAccountID("a1");
  VazDashboardInstance::SetCurrentLevel(3);
  auto repository = dashboard->Root()->ProfileInformationRepository();
  EXPECT_EQ(repository->ProfileID()->Value(), "p1");
  EXPECT_EQ(repository->AccountID()->Value(), "a1");
  EXPECT_EQ(repository->Level()->Value(), 3);
  auto header = dashboard->Root()->GetNavigationBar()->ProfileHeader();
  auto* name = dynamic_cast<ProfileInformationView*>(header->View())->nameLabel.Get();
  ASSERT_NE(name, nullptr);
  dashboard->Root()->Home().NavigateToOverallProgressPage();  // the bar shows off the home page
  Step();
  // The label may take several frames to get the provider's answer, so this waits for the text
  // instead of counting frames.
  ASSERT_TRUE(StepUntilDone([&] { return name->text() == "Mina"; }));
  Tap(header->View());
  EXPECT_FALSE(dashboard->gameObject()->activeSelf());
  EXPECT_EQ(asked, std::vector<std::string>{"profile"});
}

// The home page under the navigation bar with an error popup, saved as a picture.
TEST_F(DashboardEntryTest, AnErrorShowsItsPopupOverTheHomePage) {
  auto* dashboard = ShowDashboard();
  ASSERT_NE(dashboard, nullptr);
  // The displayer is called directly, with no failing task behind it, so it must be set by the
  // time the dashboard is up.
  ASSERT_TRUE(UITask::ErrorDialogDisplayer());
  UITask::ErrorDialogDisplayer()(UserError("No connection", "The report could not be loaded."));
  Step();
  auto* error = dashboard->modalContainer->GetComponentInChildren<ErrorInformationView>();
  ASSERT_NE(error, nullptr);
  EXPECT_TRUE(error->gameObject()->activeInHierarchy());
  EXPECT_EQ(error->title->text(), "No connection");
  EXPECT_EQ(error->message->text(), "The report could not be loaded.");
  EXPECT_TRUE(dashboard->Root()->Home().HomePage()->IsVisible());
  Peers::TempFolder shots;
  // With DASHBOARD_SHOT_DIR set to "out", the picture is written to out/dashboard_home_error.png.
  // Unset, getenv returns null and the temporary folder is used.
  const char* kept = std::getenv("DASHBOARD_SHOT_DIR");
  const auto path =
      std::filesystem::path(kept ? std::string(kept) : shots.Path()) / "dashboard_home_error.png";
  Engine::ScreenCapture::CaptureScreenshot(path.string());
  EXPECT_TRUE(std::filesystem::exists(path));
  // Its button closes it.
  error->closeButton->Press();
  Step();
  // The view is read after closing, so closing has to deactivate the popup and not destroy it.
  EXPECT_FALSE(error->gameObject()->activeSelf());
}

}  // namespace VazDashboard

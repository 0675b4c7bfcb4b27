// The writing analysis page on the dashboard's own templates: the fixture, and the handwriting
// progress tab with its category toggles.
#include "dashboard/root/HandwritingPagesTest.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "core/logging/ILogger.h"
#include "core/logging/Logging.h"
#include "dashboard/analysis/handwriting/HandwritingAnalysis.h"
#include "dashboard/analysis/handwriting/HandwritingGallery.h"
#include "dashboard/analysis/handwriting/HandwritingGalleryItem.h"
#include "dashboard/analysis/handwriting/HandwritingPortfolioItem.h"
#include "dashboard/analysis/handwriting/HandwritingToggle.h"
#include "dashboard/analysis/handwriting/WritingAnalysis.h"
#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/DashboardTest.h"
#include "dashboard/core/DefaultDependencyResolver.h"
#include "dashboard/core/DefaultPool.h"
#include "dashboard/core/Dialog.h"
#include "dashboard/core/IDependencyResolver.h"
#include "dashboard/core/IView.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/UITask.h"
#include "dashboard/data/configuration/HandwritingItemConfig.h"
#include "dashboard/data/handwriting/WritingScoreMapper.h"
#include "dashboard/data/prewriting/PrewritingAnalysisModel.h"
#include "dashboard/data/prewriting/PrewritingAnalysisRepository.h"
#include "dashboard/data/prewriting/PrewritingCategory.h"
#include "dashboard/data/prewriting/PrewritingDailyModel.h"
#include "dashboard/data/profile/IProfileDataProvider.h"
#include "dashboard/data/profile/ProfileInformationModel.h"
#include "dashboard/data/profile/ProfileInformationRepository.h"
#include "dashboard/root/AnalysisModule.h"
#include "dashboard/root/CompositionRoot.h"
#include "dashboard/root/HandwritingModule.h"
#include "dashboard/root/HomeModule.h"
#include "dashboard/root/ReportsModule.h"
#include "dashboard/root/RootContext.h"
#include "dashboard/root/RootModule.h"
#include "dashboard/root/SpeechModule.h"
#include "dashboard/root/VazDashboardInstance.h"
#include "dashboard/widgets/GraphInformation.h"
#include "dashboard/widgets/Label.h"
#include "dashboard/widgets/Pagination.h"
#include "dashboard/widgets/Toggle.h"
#include "engine/localization/Localization.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/input/UIEvent.h"
#include "platform/net/HttpTransfer.h"
#include "platform/render/Compositor.h"
#include "platform/runtime/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "records/database/OfflineDataCollection.h"
#include "services/servers/HandwritingServicePeer.h"
#include "speech/handwriting/VeskHandwriting.h"

namespace VazDashboard {
namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Localization::Localization;
using Model::PrewritingCategory;

// Stands in for the host's profile source: whatever the ID, the name is empty and the picture
// null, so nothing in these tests can rest on profile details.
class Names : public Repository::Profile::IProfileDataProvider {
 public:
  std::string GetProfileName(const std::string&) override { return {}; }
  std::shared_ptr<Engine::Sprite> GetProfilePicture(const std::string&) override { return nullptr; }
};

}  // namespace

HandwritingPagesTest::HandwritingPagesTest() = default;
HandwritingPagesTest::~HandwritingPagesTest() = default;

// Brings up the whole dashboard over a local handwriting peer. The base fixture goes first and the
// template is registered before Show. The instance is fetched only after a frame has run, and the
// profile is set last, because it needs that instance.
void HandwritingPagesTest::SetUp() {
  DashboardTest::SetUp();
  // A static setting that outlives the fixture, which is why TearDown sets it again. It is in
  // place before the client that talks to the peer is made.
  Engine::HttpTransfer::SetExtraCaFile(peer.CaFile());
  // The first callback captures the fixture and reads the peer's token each time it is called, so
  // the client must not ask for a token once the fixture is gone.
  client = std::make_shared<VeskHandwritingModule::VeskHandwriting>(
      peer.BaseUrl(), [this] { return std::optional<std::string>(peer.Token()); },
      [] { return Engine::Task<>::FromResult(std::optional<std::string>("t")); });
  OpenHostScene();
  VazDashboardInstance::RegisterTemplate();
  VazDashboardInstance::Show(std::make_shared<Names>(), std::make_shared<::VeskData::OfflineDataCollection>(),
                             nullptr, client, false);
  Step();
  dashboard = VazDashboardInstance::Instance();
  // A failed ASSERT returns from this function only. It stands before the first use of the
  // pointer, so a dashboard that did not come up is reported rather than dereferenced.
  ASSERT_NE(dashboard, nullptr);
  // A raw pointer that owns nothing: it must not be used after TearDown destroys the instance.
  root = dashboard->Root().get();
  // The ID that the progress tests expect to find as the first entry in Scores::profiles.
  dashboard->SetProfileID("kid");
  StepFrames(2);
}
// Takes things down in the reverse order of SetUp: the dashboard goes while the peer and the base
// fixture still stand, then the certificate setting, then the base.
void HandwritingPagesTest::TearDown() {
  // Loads still running end first.
  StepUntilDone([] {
    // No indicator at all counts as idle, so a test that never started a load does not wait here.
    // The result of the wait is not checked, and teardown goes on either way.
    auto indicator = UITask::ActivityIndicator();
    return !indicator || !indicator->IsVisible();
  });
  StepFrames(3);
  VazDashboardInstance::Destroy();
  Engine::HttpTransfer::SetExtraCaFile("");
  DashboardTest::TearDown();
}

// Presses the middle of the target through the input system, so a test takes the same path as a
// finger. The middle is the mean of two opposite corners: (100, 200) and (300, 260) give (200,
// 230). The target's transform must be a RectTransform, as the cast is unchecked. A null target
// fails the test but returns only from here.
void HandwritingPagesTest::Tap(Engine::Component* target) {
  ASSERT_NE(target, nullptr);
  Engine::Vector3 corners[4];
  static_cast<Engine::RectTransform*>(target->transform())->GetWorldCorners(corners);
  Engine::Input::TouchDown(0, {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
  // A frame has to run between down and up so that the press is seen before the release. The
  // frames after the release let its effects settle.
  Step();
  Engine::Input::TouchUp(0);
  StepFrames(2);
}
// A cross-cast from the view interface to the engine side. It gives null for a null view or one
// that is no component, which Tap then reports.
Engine::Component* HandwritingPagesTest::ComponentOf(IView* view) {
  return dynamic_cast<Engine::Component*>(view);
}

namespace {

// ---- Progress tab ----

// Daily handwriting scores whose accuracy tells the category apart.
class Scores : public Repository::PrewritingAnalysis::IPrewritingAnalysisRepository {
 public:
  // Answers at once with an already finished task. Each call adds its profile ID to the list, so
  // the list's size is the number of loads and its last entry the latest profile asked for.
  Engine::Task<Repository::PrewritingAnalysis::Analysis> GetAsync(const std::string& profileID,
                                                                  bool) override {
    profiles.push_back(profileID);
    auto model = std::make_shared<Model::PrewritingAnalysisModel>(
        profileID, DateTime(2025, 3, 10, DateTimeKind::Local), DateTime(2025, 3, 17, DateTimeKind::Local));
    std::vector<Model::PrewritingDailyModel> week;
    // The 10th to the 16th, Monday to Sunday; the range's end, the 17th, gets no entry. Monday is
    // therefore index 0, which MondayAccuracy relies on.
    for (int day = 10; day < 17; ++day) {
      Model::PrewritingDailyModel daily(DateTime(2025, 3, day, DateTimeKind::Local));
      // A child who never wrote has every day at nothing.
      if (nothingWritten) {
        week.push_back(daily);
        continue;
      }
      // Speed first, then accuracy. No two categories share a value, so one point on the graph is
      // enough to tell which is drawn.
      daily.All = {10, 0.1f};
      daily.Line = {20, 0.2f};
      daily.Letter = {30, 0.3f};
      daily.Shape = {40, 0.4f};
      daily.Number = {50, 0.5f};
      daily.Keyword = {60, 0.6f};
      week.push_back(daily);
    }
    model->SetDailyScores(week);
    return Engine::Task<>::FromResult(Repository::PrewritingAnalysis::Analysis(model));
  }
  std::vector<std::string> profiles;
  // Read on every load, so a change shows only after the next one.
  bool nothingWritten = false;
};

class HandwritingProgressTest : public HandwritingPagesTest {
 protected:
  // Builds the tab under test by hand so that it reads from Scores, with the toggles and graph
  // still coming from the module's own factories. The base SetUp must run first, since it sets
  // root. The tab is placed but not shown; each test calls Show itself.
  void SetUp() override {
    HandwritingPagesTest::SetUp();
    clock->Set(DateTime(2025, 3, 12, 15, 0, 0, DateTimeKind::Local));  // a Wednesday
    tab = std::make_shared<HandwritingAnalysisPresenter>(
        root->Context().Views()->Resolve<HandwritingAnalysisPresenter, IHandwritingAnalysisView>(),
        root->Handwriting().MakeHandwritingDataSelector(), scores,
        root->ProfileInformationRepository()->ProfileID(), root->Handwriting().MakeHandwritingGraph(),
        std::vector<std::string>{"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"}, Engine::DayOfWeek::Monday);
    // On the writing page in place of the root's own progress tab.
    root->Handwriting().NavigateToPrewritingAnalysisPage();
    StepFrames(2);
    // The root's own progress tab is shown by the navigation above and has to go before another
    // view takes its place at index 0.
    root->Handwriting().WritingAnalysisPage()->WritingProgress()->Hide();
    dynamic_cast<WritingAnalysisView*>(root->Handwriting().WritingAnalysisPage()->View())
        ->PlaceTab(0, tab->View());
    StepFrames(2);
  }
  // Monday's accuracy on the graph's first series: which category is drawn.
  float MondayAccuracy() const {
    // With nothing drawn the result is -1, which matches none of the accuracies 0.1 to 0.6, so an
    // empty graph fails the comparison instead of crashing.
    const auto& data = tab->Graph()->GraphData();
    return data.empty() || data[0].DataPoints.empty() ? -1 : data[0].DataPoints[0];
  }
  // Indexes follow the selector's order: 0 all, 1 lines, 2 letters, 3 shapes, 4 numbers, 5
  // keywords.
  Engine::Component* Toggle(std::size_t index) const {
    return ComponentOf(tab->DataSelector()->Items().at(index)->View());
  }

  // Shared with the tab, so a test can change the data or count the loads while the tab is using
  // it.
  std::shared_ptr<Scores> scores = std::make_shared<Scores>();
  std::shared_ptr<HandwritingAnalysisPresenter> tab;
};

TEST_F(HandwritingProgressTest, OnAWednesdayTheThirdColumnIsHighlightedAndAllIsDrawn) {
  tab->Show();
  ASSERT_TRUE(StepUntilDone([&] { return tab->Analysis() != nullptr; }));
  const auto& labels = tab->Graph()->HorizontalLabels();
  ASSERT_EQ(labels.size(), 7u);
  // The week starts on Monday, so the clock's Wednesday is index 2; the other six labels must stay
  // unselected.
  for (std::size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(labels[i]->Selected(), i == 2) << i;
  EXPECT_EQ(labels[2]->Text(), "We");
  EXPECT_TRUE(tab->Graph()->VerticalGuideLine()->IsVisible());
  ASSERT_EQ(tab->Graph()->GraphData().size(), 2u);  // accuracy, then speed
  EXPECT_FLOAT_EQ(MondayAccuracy(), 0.1f);
  EXPECT_FLOAT_EQ(tab->Graph()->GraphData()[1].DataPoints[0], 10);
  EXPECT_EQ(tab->DataSelector()->SelectedID(), "all");
  EXPECT_EQ(scores->profiles, std::vector<std::string>{"kid"});
  // A screenshot is written only when this variable is set. It plays no part in whether the test
  // passes.
  if (const char* kept = std::getenv("DASHBOARD_SHOT_DIR")) {
    StepFrames(30);
    Engine::ScreenCapture::CaptureScreenshot(
        (std::filesystem::path(kept) / "handwriting_progress.png").string());
  }
}

// A child who never wrote: the graph's place says so in words; once there are scores it goes.
TEST_F(HandwritingProgressTest, NothingWrittenYetIsSaidInWords) {
  auto* view = dynamic_cast<HandwritingAnalysisView*>(tab->View());
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->noDataObject, nullptr);
  // Must come before Show, which starts the first load.
  scores->nothingWritten = true;
  tab->Show();
  ASSERT_TRUE(StepUntilDone([&] { return tab->Analysis() != nullptr; }));
  StepFrames(2);
  // Checks the parents as well, so the words are really on display. The later activeSelf check is
  // the stricter one for hiding: the object itself is switched off, not merely under a hidden
  // parent.
  EXPECT_TRUE(view->noDataObject->activeInHierarchy());
  auto* text = view->noDataObject->GetComponent<Engine::Text>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), Localization::Localization::LT("DASHBOARD_NO_HANDWRITING_YET"));
  if (const char* kept = std::getenv("DASHBOARD_SHOT_DIR")) {
    StepFrames(30);
    Engine::ScreenCapture::CaptureScreenshot(
        (std::filesystem::path(kept) / "handwriting_nothing_yet.png").string());
  }
  scores->nothingWritten = false;
  // The profile change is what triggers the second load, so the flag has to be cleared before it.
  dashboard->SetProfileID("other");
  ASSERT_TRUE(StepUntilDone([&] { return scores->profiles.size() == 2; }));
  StepFrames(2);
  EXPECT_FALSE(view->noDataObject->activeSelf());
}

TEST_F(HandwritingProgressTest, CategoryTapsRedrawOnceAndTheSelectedToggleStaysSelected) {
  tab->Show();
  ASSERT_TRUE(StepUntilDone([&] { return tab->Analysis() != nullptr; }));
  int selections = 0;
  // Added after the first load, so only selections made by the taps below are counted.
  tab->DataSelector()->AddItemSelected([&](const std::string&) { ++selections; });

  Tap(Toggle(3));  // shapes
  EXPECT_EQ(tab->Category(), PrewritingCategory::Shapes);
  EXPECT_FLOAT_EQ(MondayAccuracy(), 0.4f);
  EXPECT_EQ(tab->DataSelector()->SelectedID(), "shapes");
  EXPECT_FALSE(tab->DataSelector()->Items()[0]->IsSelected());
  EXPECT_EQ(selections, 1);
  // Its control turns off, yet it stays selected and raises the event again; nothing is reloaded.
  Tap(Toggle(3));
  EXPECT_EQ(selections, 2);
  EXPECT_TRUE(tab->DataSelector()->Items()[3]->IsSelected());
  auto* view = dynamic_cast<HandwritingToggleView*>(tab->DataSelector()->Items()[3]->View());
  ASSERT_NE(view, nullptr);
  // The control itself is on again, in step with the presenter's selected state.
  EXPECT_TRUE(view->toggle->isOn());
  EXPECT_EQ(tab->Category(), PrewritingCategory::Shapes);
  // Still one load: switching category redraws from the analysis already held.
  EXPECT_EQ(scores->profiles.size(), 1u);

  // Toggle index and the Monday accuracy expected after tapping it. Shapes, index 3, was covered
  // above; ending on 0 shows that "all" can be chosen again by a tap.
  const std::pair<std::size_t, float> table[] = {{1, 0.2f}, {2, 0.3f}, {4, 0.5f}, {5, 0.6f}, {0, 0.1f}};
  for (auto [index, accuracy] : table) {
    Tap(Toggle(index));
    EXPECT_FLOAT_EQ(MondayAccuracy(), accuracy) << index;
  }
  EXPECT_EQ(scores->profiles.size(), 1u);

  // Away and back: All again and a new load.
  Tap(Toggle(4));
  tab->Hide();
  Tap(Toggle(1));
  EXPECT_EQ(tab->Category(), PrewritingCategory::Numbers);  // hidden: not listening
  tab->Show();
  // Waits on the load count, because the analysis from the first load is already non-null and
  // would end the wait too early.
  ASSERT_TRUE(StepUntilDone([&] { return scores->profiles.size() == 2; }));
  StepFrames(2);
  EXPECT_EQ(tab->Category(), PrewritingCategory::All);
  EXPECT_EQ(tab->DataSelector()->SelectedID(), "all");
  EXPECT_FLOAT_EQ(MondayAccuracy(), 0.1f);
}

TEST_F(HandwritingProgressTest, AProfileChangeWhileShownReloadsAtOnce) {
  tab->Show();
  ASSERT_TRUE(StepUntilDone([&] { return scores->profiles.size() == 1; }));
  dashboard->SetProfileID("other");
  ASSERT_TRUE(StepUntilDone([&] { return scores->profiles.size() == 2; }));
  EXPECT_EQ(scores->profiles.back(), "other");
  // Once hidden, the tab no longer follows the profile. The frames below give an unwanted load
  // time to show up before the count is checked.
  tab->Hide();
  dashboard->SetProfileID("kid");
  StepFrames(3);
  EXPECT_EQ(scores->profiles.size(), 2u);
}

// Runs on the plain fixture, so both tabs are the root's own presenters and Scores is not
// involved.
TEST_F(HandwritingPagesTest, ThePageShowsProgressFirstAndComesBackOnThePortfolio) {
  root->Handwriting().NavigateToPrewritingAnalysisPage();
  StepFrames(2);
  auto page = root->Handwriting().WritingAnalysisPage();
  ASSERT_TRUE(page->IsVisible());
  EXPECT_EQ(dynamic_cast<BaseView*>(page->TabBar()->View())->Contract(), "writing");
  EXPECT_EQ(page->SelectedTabID(), std::optional<std::string>("Progress"));
  EXPECT_TRUE(page->WritingProgress()->IsVisible());
  EXPECT_FALSE(page->WritingPortfolio()->IsVisible());
  // The page must hold the very presenters the module hands out, not second copies.
  EXPECT_EQ(page->WritingProgress(), root->Handwriting().PrewritingAnalysisPage());
  EXPECT_EQ(page->WritingPortfolio(), root->Handwriting().WritingPortfolioPage());

  Tap(ComponentOf(page->TabBar()->Items().at(1)->View()));
  EXPECT_TRUE(page->WritingPortfolio()->IsVisible());
  EXPECT_FALSE(page->WritingProgress()->IsVisible());
  root->NavigateToHomePage();
  StepFrames(2);
  root->Handwriting().NavigateToPrewritingAnalysisPage();
  StepFrames(2);
  // The same page object kept its tab through the trip home, so navigating to the progress page by
  // name still lands on the portfolio.
  EXPECT_EQ(page->SelectedTabID(), std::optional<std::string>("Portfolio"));
  EXPECT_TRUE(page->WritingPortfolio()->IsVisible());
  EXPECT_FALSE(page->WritingProgress()->IsVisible());
}

}  // namespace
}  // namespace VazDashboard

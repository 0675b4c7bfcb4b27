// The writing analysis page's handwriting portfolio over photos kept by the handwriting service (a
// loopback peer), narrowed through its filter bar.
#include "dashboard/root/HandwritingPagesTest.h"

#include <algorithm>
#include "core/logging/ILogger.h"
#include "core/logging/Logging.h"
#include "dashboard/analysis/common/TabPage.h"
#include "dashboard/analysis/handwriting/HandwritingActivityItemView.h"
#include "dashboard/analysis/handwriting/HandwritingGallery.h"
#include "dashboard/analysis/handwriting/HandwritingGalleryItem.h"
#include "dashboard/analysis/handwriting/HandwritingPortfolio.h"
#include "dashboard/analysis/handwriting/HandwritingPortfolioFilter.h"
#include "dashboard/analysis/handwriting/HandwritingPortfolioItem.h"
#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/DashboardTest.h"
#include "dashboard/core/DefaultDependencyResolver.h"
#include "dashboard/core/Dialog.h"
#include "dashboard/core/LiveData.h"
#include "dashboard/core/TaskExtensions.h"
#include "dashboard/core/UITask.h"
#include "dashboard/data/configuration/HandwritingActivityConfig.h"
#include "dashboard/data/prewriting/PrewritingAnalysisModel.h"
#include "dashboard/data/prewriting/PrewritingAnalysisRepository.h"
#include "dashboard/data/prewriting/PrewritingCategory.h"
#include "dashboard/root/AnalysisModule.h"
#include "dashboard/root/CompositionRoot.h"
#include "dashboard/root/Dashboard.h"
#include "dashboard/root/HandwritingModule.h"
#include "dashboard/root/HomeModule.h"
#include "dashboard/root/ReportsModule.h"
#include "dashboard/root/RootContext.h"
#include "dashboard/root/RootModule.h"
#include "dashboard/root/SpeechModule.h"
#include "dashboard/widgets/Graph.h"
#include "dashboard/widgets/GraphDot.h"
#include "dashboard/widgets/ITogglePresenter.h"
#include "dashboard/widgets/ItemPicker.h"
#include "dashboard/widgets/Label.h"
#include "dashboard/widgets/PlaceholderPage.h"
#include "dashboard/widgets/Toggle.h"
#include "dashboard/widgets/ToggleGroup.h"
#include "engine/localization/Localization.h"
#include "engine/widgets/ThemeIcons.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/input/UIEvent.h"
#include "platform/net/HttpTransfer.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Reflection.h"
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
#include "speech/handwriting/WritingScore.h"

namespace VazDashboard {
namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Localization::Localization;
using Model::PrewritingCategory;

// ---- Portfolio ----

using Activity = Configuration::HandwritingActivityConfig;

// Keeps warning lines only and drops the other levels, so a test can compare the whole list and
// fail on a missing or an extra warning alike.
class Warnings : public Utils::ILogger {
 public:
  void LogInfo(std::string_view) override {}
  // The view is copied into an owned string, because the lines are read long after the logging
  // call has returned.
  void LogWarning(std::string_view text) override { lines.emplace_back(text); }
  void LogError(std::string_view) override {}
  void LogException(const std::exception&) override {}
  void Dispose() override {}
  std::vector<std::string> lines;
};

// Builds an activity whose item labels come from their ids, "a1" giving "LABEL_a1". Items are
// passed on in the order listed, with their order numbers beside them, so a test can list them
// unsorted and see the page sort them.
std::shared_ptr<Activity> MakeActivity(const std::string& id, const std::string& title, int order,
                                       std::vector<std::pair<std::string, int>> items) {
  Activity::Fields f;
  f.id = id;
  f.title = title;
  f.order = order;
  for (auto& [item, itemOrder] : items) f.items.push_back({item, "LABEL_" + item, nullptr, itemOrder});
  return Activity::Construct(std::move(f));
}

class HandwritingPortfolioTest : public HandwritingPagesTest {
 protected:
  void SetUp() override {
    // The base set-up has to come first: the dashboard pointer is null until then, and the
    // registry is filled through it below.
    HandwritingPagesTest::SetUp();
    // The peer's photos are taken from 1 June 2024 00:00 UTC on.
    clock->Set(DateTime(2024, 6, 3, 10, 0, 0, DateTimeKind::Utc));
    // "20001" lists "a1" again after "20002" (ordered first) did.
    dashboard->handwritingConfigRegistry->SetEntries(
        {MakeActivity("20001", "LETTERS", 2, {{"a1", 1}, {"a2", 3}}),
         MakeActivity("20002", "NUMBERS", 1, {{"n1", 1}, {"a1", 1}, {"n2", 2}})});
  }
  // Stores one photo for the child and waits for the upload to end. The bytes and metadata are
  // locals passed by address, so they have to outlive the upload. Tests upload before they open
  // the page, so that its first load finds the photos.
  void Upload(const std::string& activity, const std::string& item) {
    std::vector<std::uint8_t> bytes{0x89, 'P', 'N', 'G', 1, 2, 3, 4, 5, 6};
    VeskHandwritingModule::Metadata metadata;
    auto upload = client->UploadImageAsync("kid", activity, item, &bytes, &metadata);
    ASSERT_TRUE(StepUntilDone([&] { return upload.IsCompleted(); }));
    ASSERT_FALSE(upload.IsFaulted());
  }
  // Waits until the peer has received the five score requests of one showing, not until the
  // answers are handled. A test that needs the scores also waits on WritingScores(). The check is
  // an EXPECT because ASSERT cannot be used in a function that returns a value.
  std::shared_ptr<HandwritingPortfolioPresenter> Open() {
    root->Handwriting().NavigateToWritingPortfolio();
    auto portfolio = root->Handwriting().WritingPortfolioPage();
    EXPECT_TRUE(StepUntilDone([&] { return ScoreRequests() == 5; }));
    StepFrames(3);
    return portfolio;
  }
  // The peer's paths add up over the whole test, so a second showing brings the count from 5 to
  // 10. Each matching path adds one through the bool.
  int ScoreRequests() {
    int n = 0;
    for (const auto& path : peer.RequestPaths()) n += path.find("/writingscore") != std::string::npos;
    return n;
  }
  // The visible tiles' item ids, in display order.
  static std::vector<std::string> Shown(const HandwritingPortfolioPresenter& portfolio) {
    std::vector<std::string> ids;
    // Hidden tiles are skipped and the rest are written as item@activity, such as "a1@20002",
    // which shows both the order and the activity a tile is kept under.
    for (const auto& tile : portfolio.ItemPresenters())
      if (tile->IsVisible()) ids.push_back(tile->ID().value_or("?") + "@" + tile->ActivityID());
    return ids;
  }
  HandwritingPortfolioFilterView* FilterView(const HandwritingPortfolioPresenter& portfolio) {
    return dynamic_cast<HandwritingPortfolioFilterView*>(portfolio.Filter()->View());
  }
  // Opens a picker with a tap on the button, selects the row and confirms it.
  void Pick(Engine::Button* button, int row) {
    Tap(button);
    auto picker = root->Home().FilterPicker();
    // Both filter buttons open the same picker object, so it has to be the active modal before a
    // row, counted from 0, is selected in it.
    ASSERT_EQ(dashboard->Navigation()->ActiveModal(), picker);
    picker->SelectItem(row);
    StepFrames(2);
    auto* view = dynamic_cast<ItemPickerView*>(picker->View());
    ASSERT_NE(view, nullptr);
    // The tap on the done button confirms the selected row, so checks on the tiles belong after
    // this call.
    Tap(view->doneButton);
  }
  bool EmptyStateShown(const HandwritingPortfolioPresenter& portfolio) {
    auto* view = dynamic_cast<HandwritingPortfolioView*>(portfolio.View());
    return view->emptyState->activeSelf();
  }
};

TEST_F(HandwritingPortfolioTest, TilesFollowItemOrderAndAnItemListedTwiceStaysUnderItsFirstActivity) {
  auto saved = Utils::Logging::Logger();
  auto warnings = std::make_shared<Warnings>();
  // The recorder is in place just while the page opens, when the duplicate item is reported.
  // Open() checks with EXPECT, which does not end the test, so the old logger is put back even
  // when a wait fails.
  Utils::Logging::SetLogger(warnings);
  auto portfolio = Open();
  Utils::Logging::SetLogger(saved);
  // Activity 20002 has order 1 and comes first with n1, a1 and n2; n1 and a1 share order 1 and
  // stay as listed. Of 20001 just a2 is left, since a1 already has a tile.
  EXPECT_EQ(Shown(*portfolio), (std::vector<std::string>{"n1@20002", "a1@20002", "n2@20002", "a2@20001"}));
  EXPECT_EQ(warnings->lines,
            std::vector<std::string>{"Handwriting item [a1] of activity [20001] is already listed by "
                                     "activity [20002]; kept there."});
  // Without icons the tiles show their localized labels.
  auto* tile = dynamic_cast<HandwritingPortfolioItemView*>(portfolio->ItemPresenters()[1]->View());
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(tile->labelText->text(), Localization::LT("LABEL_a1"));
  EXPECT_FALSE(tile->iconImage->enabled());
  EXPECT_FALSE(EmptyStateShown(*portfolio));
  EXPECT_FALSE(root->Home().Dialog()->IsVisible());

  // A tap on a tile opens the gallery of the item with the activity it is kept under.
  Tap(tile->itemButton);
  auto gallery = root->Handwriting().HandwritingGalleryPage();
  EXPECT_TRUE(gallery->IsVisible());
  EXPECT_EQ(gallery->ActivityID(), "20002");
  EXPECT_EQ(gallery->ItemID(), "a1");
}

TEST_F(HandwritingPortfolioTest, AnActivityRowShowsItsOwnItemsInOrderAndReportsATapWithItsActivity) {
  auto row = root->Handwriting().CreateHandwritingActivityItem();
  auto* view = dynamic_cast<HandwritingActivityItemView*>(row->View());
  ASSERT_NE(view, nullptr);
  // The row is created on its own here, so it is put under the page container to have a place on
  // screen where its tile can be tapped.
  view->SetParent(dashboard->pageContainer.Get());
  std::vector<std::string> tapped;
  row->AddOnItemClicked([&](const std::string& activity, std::shared_ptr<HandwritingItem> item) {
    tapped.push_back(activity + "/" + item->ID());
  });
  // n2 is listed first but has order 2, so a row that kept the listed order would fail the check
  // below.
  row->PresentHandwritingActivity(MakeActivity("20002", "NUMBERS", 1, {{"n2", 2}, {"n1", 1}}));
  EXPECT_EQ(view->titleText->text(), Localization::LT("NUMBERS"));
  EXPECT_FALSE(view->iconImage->enabled());
  ASSERT_EQ(row->ItemPresenters().size(), 2u);
  std::vector<std::string> shown;
  for (const auto& tile : row->ItemPresenters()) {
    EXPECT_TRUE(tile->IsVisible());
    EXPECT_EQ(dynamic_cast<Engine::Component*>(tile->View())->transform()->parent(), view->itemContent.Get());
    shown.push_back(tile->ID().value_or("?") + "@" + tile->ActivityID());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"n1@20002", "n2@20002"}));
  // The frames let the row's layout group place the tiles before one of them is tapped.
  StepFrames(2);
  Tap(dynamic_cast<HandwritingPortfolioItemView*>(row->ItemPresenters()[1]->View())->itemButton);
  EXPECT_EQ(tapped, std::vector<std::string>{"20002/n2"});

  // Shown again with a smaller activity, the row gives its extra tile back to the shared pool.
  row->PresentHandwritingActivity(MakeActivity("20001", "LETTERS", 2, {{"a1", 1}}));
  // The row held two tiles and now needs one. The remaining tile must also carry the new activity
  // id, or a tap would report 20002.
  ASSERT_EQ(row->ItemPresenters().size(), 1u);
  EXPECT_EQ(row->ItemPresenters()[0]->ActivityID(), "20001");
  EXPECT_NE(root->Handwriting().CreateHandwritingActivityItemPool()->Borrow(), nullptr);
}

TEST_F(HandwritingPortfolioTest, TheThreeDayFilterKeepsTilesWithARecentPhotoOfTheirActivity) {
  Upload("20001", "a2");
  Upload("20001", "a1");  // a1 is kept under 20002: this photo does not count for its tile
  auto portfolio = Open();
  // Both photos arrive as scores, the one for 20001/a1 included. That it does not count is decided
  // later by the filter, not by the load.
  ASSERT_TRUE(StepUntilDone([&] { return portfolio->WritingScores().size() == 2; }));
  auto* filter = FilterView(*portfolio);
  ASSERT_NE(filter, nullptr);

  // Row 0 is the recent period and row 1 every period. Of the four tiles just a2 has a recent
  // photo under its own activity.
  Pick(filter->periodButton, 0);
  EXPECT_EQ(filter->periodText->text(), Localization::LT("WRITING_ANALYSIS_SORT_NEW"));
  EXPECT_EQ(Shown(*portfolio), std::vector<std::string>{"a2@20001"});
  EXPECT_FALSE(EmptyStateShown(*portfolio));

  // Category "20002" (after "all" and "20001"): nothing recent left, the empty state shows.
  Pick(filter->programButton, 2);
  EXPECT_EQ(filter->programText->text(), Localization::LT("NUMBERS"));
  // The filter holds the activity's id while the button shows its localized title, so the two are
  // checked apart.
  EXPECT_EQ(portfolio->Filter()->Category()->Value(), std::optional<std::string>("20002"));
  EXPECT_TRUE(Shown(*portfolio).empty());
  // The period filter is still on, and a1's photo was sent under 20001, so none of the three tiles
  // of 20002 passes both filters.
  EXPECT_TRUE(EmptyStateShown(*portfolio));

  // Every period again: all tiles of the category.
  Pick(filter->periodButton, 1);
  EXPECT_EQ(filter->periodText->text(), Localization::LT("ALL"));
  EXPECT_EQ(Shown(*portfolio), (std::vector<std::string>{"n1@20002", "a1@20002", "n2@20002"}));
  EXPECT_FALSE(EmptyStateShown(*portfolio));
  Pick(filter->programButton, 0);
  EXPECT_EQ(Shown(*portfolio).size(), 4u);

  // Three days later the photos are no longer recent.
  clock->Set(DateTime(2024, 6, 4, 1, 0, 0, DateTimeKind::Utc));
  Pick(filter->periodButton, 0);
  EXPECT_TRUE(Shown(*portfolio).empty());
  EXPECT_TRUE(EmptyStateShown(*portfolio));
}

TEST_F(HandwritingPortfolioTest, ShowingAgainReloadsKeepsTheTilesAndAFailedLoadShowsTheErrorDialog) {
  Upload("20001", "a2");
  auto portfolio = Open();
  ASSERT_TRUE(StepUntilDone([&] { return portfolio->WritingScores().size() == 1; }));
  // A copy of the presenter list, compared after the reload, so that tiles built anew with the
  // same ids would not pass as the old ones.
  const auto tiles = portfolio->ItemPresenters();
  Pick(FilterView(*portfolio)->periodButton, 0);
  EXPECT_EQ(Shown(*portfolio), std::vector<std::string>{"a2@20001"});

  // The body is broken JSON, so the requests still reach the peer and are counted, and the load
  // fails when the answer is read.
  peer.SetScoreListBody("{not json");
  root->NavigateToHomePage();
  StepFrames(2);
  root->Handwriting().NavigateToWritingPortfolio();
  ASSERT_TRUE(StepUntilDone([&] { return ScoreRequests() == 10; }));
  // The tenth request can be counted before its answer has been handled, so the dialog needs a
  // wait of its own.
  ASSERT_TRUE(StepUntilDone([&] { return dashboard->Navigation()->ActiveModal() != nullptr; }));
  // The failed load leaves no scores behind, yet the tiles stay as the filter last set them, so a2
  // is still shown without a score to back it.
  EXPECT_TRUE(portfolio->WritingScores().empty());
  EXPECT_EQ(portfolio->ItemPresenters(), tiles);
  EXPECT_EQ(Shown(*portfolio), std::vector<std::string>{"a2@20001"});  // as the filter left them
}

TEST_F(HandwritingPortfolioTest, TheBusySpinnerShowsWhileScoresLoadAndIsGoneWhenThePeriodPickerOpens) {
  Upload("20001", "a2");
  auto indicator = UITask::ActivityIndicator();
  ASSERT_NE(indicator, nullptr);
  auto* busy = dynamic_cast<Engine::Component*>(indicator->View());
  ASSERT_NE(busy, nullptr);
  // Open() is not used here: it waits for the requests and steps more frames, by which time the
  // spinner could be gone.
  root->Handwriting().NavigateToWritingPortfolio();
  auto portfolio = root->Handwriting().WritingPortfolioPage();
  StepFrames(1);
  // While the scores load: a spinner picture, not a blank square.
  EXPECT_TRUE(indicator->IsVisible());
  EXPECT_TRUE(busy->gameObject()->activeInHierarchy());
  auto* picture = busy->GetComponent<Engine::Image>();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->sprite(), EngineCore::UI::Theme::SpinnerSprite());
  // Pure white adds up to 3.0, so a sum below 2.9 shows that the picture is tinted and can be seen
  // on a white ground.
  EXPECT_LT(picture->color().r + picture->color().g + picture->color().b, 2.9f);

  ASSERT_TRUE(StepUntilDone([&] { return portfolio->WritingScores().size() == 1; }));
  Tap(FilterView(*portfolio)->periodButton);
  ASSERT_EQ(dashboard->Navigation()->ActiveModal(), root->Home().FilterPicker());
  // Many frames pass with the picker open, so a spinner that comes back late or never finishes
  // hiding would be caught.
  StepFrames(240);
  EXPECT_FALSE(indicator->IsVisible());
  EXPECT_FALSE(busy->gameObject()->activeInHierarchy());
}

}  // namespace
}  // namespace VazDashboard

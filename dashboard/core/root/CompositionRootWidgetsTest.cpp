// The root's graphs, statistics, pickers, filters, toggle groups and item pools, the dialog and
// speech player popups and the handwriting gallery, on the dashboard's own view templates.
#include <gtest/gtest.h>

#include "dashboard/analysis/details/KeywordsProgress.h"
#include "dashboard/analysis/handwriting/HandwritingAnalysis.h"
#include "dashboard/analysis/handwriting/HandwritingGallery.h"
#include "dashboard/analysis/handwriting/HandwritingPortfolio.h"
#include "dashboard/analysis/handwriting/PhotoCapture.h"
#include "dashboard/analysis/phonemes/PhonemeAnalysis.h"
#include "dashboard/analysis/phonemes/PhonemeInformation.h"
#include "dashboard/analysis/reading/KeywordList.h"
#include "dashboard/analysis/reading/ReadingPortfolio.h"
#include "dashboard/analysis/speech/SpeechPlayer.h"
#include "dashboard/analysis/speech/SpeechPortfolio.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/DashboardTest.h"
#include "dashboard/core/DefaultDependencyResolver.h"
#include "dashboard/core/DefaultPool.h"
#include "dashboard/core/DialogPresenter.h"
#include "dashboard/core/IPresenter.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/StringExtensions.h"
#include "dashboard/core/root/CompositionRoot.h"
#include "dashboard/core/root/Dashboard.h"
#include "dashboard/data/GraphDataModel.h"
#include "dashboard/data/PhonemeConfigRegistry.h"
#include "dashboard/data/PhonemeStatistics.h"
#include "dashboard/data/ProgramConfigRegistry.h"
#include "dashboard/data/ProgressModels.h"
#include "dashboard/data/SpeechAnalysis.h"
#include "dashboard/data/WritingPortfolio.h"
#include "dashboard/home/Achievements.h"
#include "dashboard/home/VocabularySize.h"
#include "dashboard/widgets/BarSeries.h"
#include "dashboard/widgets/DateRange.h"
#include "dashboard/widgets/Filters.h"
#include "dashboard/widgets/Graph.h"
#include "dashboard/widgets/GraphMarkers.h"
#include "dashboard/widgets/ItemPicker.h"
#include "dashboard/widgets/KeywordScheduler.h"
#include "dashboard/widgets/Labels.h"
#include "dashboard/widgets/Toggles.h"
#include "dashboard/widgets/WeeklyGraphs.h"
#include "dashboard/widgets/WordModels.h"
#include "engine/localization/Localization.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "records/database/OfflineDataCollection.h"

namespace VazDashboard {
namespace {

// Names the template behind a presenter's view. A null presenter, a null view or one that is not a
// BaseView gives "<no view>", which keeps those cases apart from a real view whose contract is the
// empty string.
std::string ContractOf(const std::shared_ptr<IPresenter>& presenter) {
  auto* view = presenter ? dynamic_cast<BaseView*>(presenter->View()) : nullptr;
  return view ? view->Contract() : "<no view>";
}

// Brings up a whole dashboard for each test, so the root's getters run against real view templates
// and real navigation. Tests act through root and look at the outcome through Modal() and
// Active().
class RootWidgetsTest : public DashboardTest {
 protected:
  // The order counts: the base set-up, then a scene with an event system, then the dashboard's
  // template, and only then Show, which needs the template to build from. The Step calls let the
  // scene and the dashboard come up before they are used.
  void SetUp() override {
    DashboardTest::SetUp();
    Engine::Screen::SetResolution(1920, 1080);
    // The callback fills the scene when it is loaded, so it has to be registered before LoadScene.
    Engine::SceneManager::RegisterScene("Host", [](Engine::Scene) {
      auto* system = Engine::GameObject::Create("EventSystem");
      system->AddComponent<Engine::EventSystem>();
      system->AddComponent<Engine::StandaloneInputModule>();
    });
    Engine::SceneManager::LoadScene("Host");
    Step();
    VazDashboardInstance::RegisterTemplate();
    VazDashboardInstance::Show(nullptr, std::make_shared<VeskData::OfflineDataCollection>(), nullptr, nullptr, true);
    Step();
    dashboard = VazDashboardInstance::Instance();
    // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test goes on
    // with a null dashboard or root.
    ASSERT_NE(dashboard, nullptr);
    root = dashboard->Root().get();
  }
  // The dashboard goes first, while the environment it was built in still stands; the base class
  // takes that down afterwards.
  void TearDown() override {
    VazDashboardInstance::Destroy();
    DashboardTest::TearDown();
  }
  // The popup that navigation currently has open. Tests compare it by pointer with the root's
  // getters, which proves that the very same popup was used and not just one of the same class.
  std::shared_ptr<IPresenter> Modal() const { return dashboard->Navigation()->ActiveModal(); }
  std::shared_ptr<IPagePresenter> Active() const { return dashboard->Navigation()->ActivePageLiveData()->Value(); }
  // A fixed speech record shared by the tests. The values are positional, so their order has to
  // follow the model's members.
  static Model::SpeechAnalysis::SpeechScoreModel Record() {
    return {"speech/p1/s1.wav", "I like cats.", 0.8f, 1700000000000, "P1", "S1", "talk", 3};
  }

  // Neither pointer owns its object. Both are set in SetUp and must not be used once TearDown has
  // destroyed the dashboard.
  Dashboard* dashboard = nullptr;
  Ioc::CompositionRoot* root = nullptr;
};

// The bar colour of a weekly graph's one series.
Engine::Color SeriesColor(const std::shared_ptr<GraphPresenter>& graph) {
  // at(0) throws when the graph has no series. A first series that is not a bar series, or has no
  // view, gives the clear colour, which cannot equal the opaque colours in the settings, so the
  // comparison fails instead of crashing.
  auto bars = std::dynamic_pointer_cast<GraphBarDataPresenter>(graph->DataPresenters().at(0));
  auto* view = bars ? bars->TypedView() : nullptr;
  return view ? view->Color() : Engine::Color::clear();
}

// Runs one table of expectations over all six graphs: identity, series count, markers, and the
// scale before and after data arrives. A new graph needs a new row here.
TEST_F(RootWidgetsTest, TheGraphsAreMadeOnceWithTheirSeriesMarkersAndScales) {
  struct Case {
    const char* name;
    // Both fields are filled by separate calls to the same getter, so comparing them shows whether
    // the graph is kept or made again.
    std::shared_ptr<GraphPresenter> graph, again;
    std::size_t series;
    float limit;  // below 0 for none
    // Null means that the graph has no point marker; otherwise this is the contract expected of
    // the marker's view.
    const char* point;
    bool verticalLine, guideLines;
    float graphMax;     // of an empty graph
    float graphMaxOf5;  // after one series of 2.3 and 23
  };
  // The empty maximum is the product of the two scale arguments: 10 * 1.2 = 12 for five of the
  // graphs and 1 * 1.1 = 1.1 for handwriting. The limits 40 and 10 are ScreenTimeLimit in minutes
  // and RecommendedKeywordCount.
  const std::vector<Case> cases = {
      {"time", root->TimeSpentGraph()->Graph(), root->TimeSpentGraph()->Graph(), 1, 40, "time", false, true, 12, 48},
      {"keyword", root->KeywordGraph()->Graph(), root->KeywordGraph()->Graph(), 1, 10, "count", false, true, 12, 48},
      {"speech count", root->SpeechCountGraph()->Graph(), root->SpeechCountGraph()->Graph(), 1, -1, nullptr, false,
       true, 12, 48},
      {"accuracy", root->AccuracyGraph()->Graph(), root->AccuracyGraph()->Graph(), 1, -1, nullptr, false, true, 12,
       48},
      {"vocabulary size", root->VocabularySizeGraph(), root->VocabularySizeGraph(), 1, -1, "count", true, true, 12,
       48},
      {"handwriting", root->MakeHandwritingGraph(), root->MakeHandwritingGraph(), 2, -1, nullptr, true, false, 1.1f,
       23 * 1.1f},
  };
  for (const auto& c : cases) {
    // Adds the row's name to any failure message, as the checks below are the same lines for every
    // graph.
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.graph, nullptr);
    if (std::string(c.name) == "handwriting") {
      EXPECT_NE(c.graph, c.again);  // made anew for each prewriting page
      EXPECT_EQ(ContractOf(c.graph), "handwriting");
    } else {
      EXPECT_EQ(c.graph, c.again);
      EXPECT_EQ(ContractOf(c.graph), "");
    }
    // Fatal on purpose, because later steps depend on the number of series being right.
    ASSERT_EQ(c.graph->DataPresenters().size(), c.series);
    if (c.limit < 0) {
      EXPECT_EQ(c.graph->Limit(), nullptr);
    } else {
      // Must be fatal, since the next line dereferences the limit.
      ASSERT_NE(c.graph->Limit(), nullptr);
      EXPECT_EQ(c.graph->Limit()->Limit(), c.limit);
    }
    if (c.point) {
      EXPECT_EQ(ContractOf(c.graph->Point()), c.point);
    } else {
      EXPECT_EQ(c.graph->Point(), nullptr);
    }
    EXPECT_EQ(c.graph->VerticalGuideLine() != nullptr, c.verticalLine);
    if (c.verticalLine) {
      EXPECT_EQ(ContractOf(c.graph->VerticalGuideLine()), "vertical");
    }
    // Has to be read before PresentGraphData, which changes the maximum.
    EXPECT_FLOAT_EQ(c.graph->GraphMax(), c.graphMax);
    GraphDataModel model;
    // The handwriting graph, the one row with two series, gets 2.3 and 23; the others get 5 and
    // 23. The highest value is 23 in both cases, and that is where the handwriting row's 23 * 1.1
    // comes from.
    model.DataPoints = {c.series == 2 ? 2.3f : 5.0f, 23};
    model.ColumnCount = 7;
    // Passes a single data set to every graph, so the handwriting graph is also tried with fewer
    // data sets than it has series.
    c.graph->PresentGraphData({model});
    EXPECT_FLOAT_EQ(c.graph->GraphMax(), c.graphMaxOf5);
    // Checked after data has been presented, so an empty list means that the graph has no guide
    // lines at all, not that it is still waiting for data.
    EXPECT_EQ(c.graph->HorizontalGuideLines().empty(), !c.guideLines);
  }
  // Pins the series order, accuracy first and speed second, because data sets are matched to
  // series by position.
  auto handwriting = root->MakeHandwritingGraph();
  EXPECT_EQ(ContractOf(handwriting->DataPresenters()[0]), "handwriting.accuracy");
  EXPECT_EQ(ContractOf(handwriting->DataPresenters()[1]), "handwriting.speed");
  EXPECT_EQ(ContractOf(root->VocabularySizeGraph()->DataPresenters()[0]), "solid");

  // Each colour is compared with its own setting. The keyword and accuracy settings currently hold
  // the same value, 86, 106, 237, but stay separate so that either can be changed alone.
  EXPECT_EQ(SeriesColor(root->TimeSpentGraph()->Graph()), root->TimeSpentCurrentWeekColor);
  EXPECT_EQ(SeriesColor(root->KeywordGraph()->Graph()), root->KeywordsCurrentWeekColor);
  EXPECT_EQ(SeriesColor(root->SpeechCountGraph()->Graph()), root->SpeechCountCurrentWeekColor);
  EXPECT_EQ(SeriesColor(root->AccuracyGraph()->Graph()), root->AccuracyCurrentWeekColor);
  // The four weekly graphs are four presenters, though two pairs share a class.
  EXPECT_NE(root->TimeSpentGraph(), root->KeywordGraph());
  EXPECT_NE(root->SpeechCountGraph(), root->AccuracyGraph());
}

// Follows a limit line from its button to the popup it opens. The two limits lead to popups of one
// class, told apart by the limit they show and by the contract of their view.
TEST_F(RootWidgetsTest, TheLimitLinesOpenTheirInformationPopups) {
  auto limit = root->TimeSpentGraph()->Graph()->Limit();
  limit->Show();
  // The cast gives access to the concrete view's button; onClick.Invoke() then runs the click
  // handlers directly, without simulated pointer input.
  auto* button = dynamic_cast<GraphLimitView*>(limit->View())->limitButton;
  ASSERT_NE(button, nullptr);
  button->onClick.Invoke();
  auto info = std::dynamic_pointer_cast<GraphInformationPresenter>(Modal());
  ASSERT_NE(info, nullptr);
  // The popup must carry the same 40 as the line on the graph, taken from the 40-minute
  // ScreenTimeLimit.
  EXPECT_EQ(info->Limit(), 40);
  EXPECT_EQ(ContractOf(info), "");

  // The first popup has not been closed at this point, so this also shows that opening another one
  // makes it the active modal.
  root->KeywordGraph()->Graph()->Limit()->Show();
  dynamic_cast<GraphLimitView*>(root->KeywordGraph()->Graph()->Limit()->View())->limitButton->onClick.Invoke();
  info = std::dynamic_pointer_cast<GraphInformationPresenter>(Modal());
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->Limit(), 10);
  EXPECT_EQ(ContractOf(info), "keywords");
}

// The getters must return the same list each time, and its two entries must be separate
// presenters, as one presenter used twice could not show two different sums.
TEST_F(RootWidgetsTest, StatisticsListsHoldThisWeekThenTotal) {
  auto home = root->DailyMetricsStatistics();
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(home, root->DailyMetricsStatistics());
  // Fatal, because the next line indexes both entries.
  ASSERT_EQ(home->size(), 2u);
  EXPECT_NE((*home)[0], (*home)[1]);
  auto speech = root->SpeechCountAndAccuracyStatistics();
  EXPECT_EQ(speech, root->SpeechCountAndAccuracyStatistics());
  ASSERT_EQ(speech->size(), 2u);
  EXPECT_NE((*speech)[0], (*speech)[1]);
}

// Covers what the two week selectors share and what they do not: each has its own picker, while
// both pickers take rows from one pool.
TEST_F(RootWidgetsTest, BothDatePickersShareOneItemPoolAndEachWeekSelectorHasItsPicker) {
  auto home = root->HomeDateRange();
  auto speech = root->SpeechAnalysisDateRange();
  ASSERT_NE(home, nullptr);
  ASSERT_NE(speech, nullptr);
  EXPECT_NE(home, speech);
  EXPECT_EQ(home, root->HomeDateRange());
  EXPECT_EQ(home->DatePicker(), root->DateRangePicker());
  EXPECT_EQ(speech->DatePicker(), root->SpeechAnalysisDateRangePicker());
  EXPECT_NE(root->DateRangePicker(), root->SpeechAnalysisDateRangePicker());

  // Shows the shared pool at work: a row taken from the home picker and recycled there is the very
  // one the speech picker hands out next. With a pool for each picker, the last comparison would
  // fail.
  auto row = root->DateRangePicker()->ItemAtIndex(0);
  ASSERT_NE(std::dynamic_pointer_cast<DateRangeItemPresenter>(row), nullptr);
  root->DateRangePicker()->RecycleItem(row);
  EXPECT_EQ(root->SpeechAnalysisDateRangePicker()->ItemAtIndex(0), row);

  // A tap on a week selector opens its own picker.
  speech->Show();
  dynamic_cast<DateRangeView*>(speech->View())->selectDateButton->onClick.Invoke();
  EXPECT_EQ(Modal(), root->SpeechAnalysisDateRangePicker());
}

// Separates the filters, which are new at each call, from their picker, which is one object for
// the whole root.
TEST_F(RootWidgetsTest, EveryFilterIsNewAndAllShareTheOneFilterPicker) {
  auto picker = root->FilterPicker();
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(ContractOf(picker), "filter");
  // Both filters are kept in locals so that they exist together; otherwise different addresses
  // would prove little.
  auto first = root->MakeProgramFilter();
  auto second = root->MakeProgramFilter();
  EXPECT_NE(first, second);
  first->OpenPeriodPicker();
  EXPECT_EQ(Modal(), picker);
  // Navigates elsewhere between two openings. Without this the picker could still be the modal
  // from the filter before, and the next check would pass without the new filter having done
  // anything.
  root->NavigateToDeliverablesInfo();
  second->OpenPeriodPicker();
  EXPECT_EQ(Modal(), picker);
  root->NavigateToDeliverablesInfo();
  auto proficiency = root->MakeProficiencyFilter();  // the picker keeps its row callbacks
  proficiency->Open();
  EXPECT_EQ(Modal(), picker);
  EXPECT_EQ(root->MakeHandwritingFilter()->Picker(), picker);
  EXPECT_EQ(root->WritingPortfolioPage()->Filter()->Picker(), picker);
  // Its rows are labels over the "filter" template.
  auto row = picker->ItemAtIndex(0);
  EXPECT_NE(std::dynamic_pointer_cast<LabelPresenter>(row), nullptr);
  EXPECT_EQ(ContractOf(row), "filter");
}

TEST_F(RootWidgetsTest, ToggleGroupsHoldTheirTogglesInOrder) {
  // Joins each toggle's ID and view contract, so one comparison covers the order, the IDs and the
  // templates. A toggle with ID "all" over the template "all" reads "all/all".
  auto ids = [](const std::shared_ptr<ToggleGroupPresenter>& group) {
    std::vector<std::string> out;
    for (const auto& item : group->Items()) out.push_back(item->ID() + "/" + ContractOf(item));
    return out;
  };
  auto selector = root->MakeHandwritingDataSelector();
  EXPECT_NE(selector, root->MakeHandwritingDataSelector());
  // Both halves match because MakeHandwritingDataSelector uses one string for the ID and for the
  // template.
  EXPECT_EQ(ids(selector), (std::vector<std::string>{"all/all", "lines/lines", "letters/letters", "shapes/shapes",
                                                      "numbers/numbers", "keywords/keywords"}));
  for (const auto& item : selector->Items())
    EXPECT_NE(std::dynamic_pointer_cast<HandwritingTogglePresenter>(item), nullptr);
  EXPECT_EQ(ContractOf(selector), "");
  ASSERT_NE(root->PrewritingAnalysisPage()->DataSelector(), nullptr);
  EXPECT_EQ(root->PrewritingAnalysisPage()->DataSelector()->Items().size(), 6u);
  EXPECT_NE(root->PrewritingAnalysisPage()->Graph(), nullptr);

  std::vector<std::string> programs;
  // Program toggles use the unnamed template, so nothing follows the slash. A program without an
  // ID counts as an empty one.
  for (const auto& program : dashboard->programConfigRegistry->Entries())
    programs.push_back(program->ID().value_or("") + "/");
  // With no programs the comparisons below would hold for two empty lists and show nothing.
  ASSERT_FALSE(programs.empty());
  EXPECT_EQ(ids(root->MakeProgramSelector(false)), programs);
  // The all-programs toggle is expected in front. From here on programs is one longer than the
  // registry, which is why the last check subtracts 1.
  programs.insert(programs.begin(), "AllPrograms/");
  EXPECT_EQ(ids(root->MakeProgramSelector(true)), programs);
  auto schedule = root->SchedulePage()->ProgramSelector();
  ASSERT_NE(std::dynamic_pointer_cast<ProgramToggleGroupPresenter>(schedule), nullptr);
  EXPECT_EQ(schedule->Items().size(), programs.size() - 1);  // without the all-programs toggle
}

// A pool of the root: made once; it makes new items over views of the contract and gives back
// the last returned one.
template <class P>
void ExpectPool(const std::shared_ptr<DefaultPool<P>>& pool, const std::shared_ptr<DefaultPool<P>>& again,
                const std::string& contract) {
  // Borrows two items, returns them in the order a, b, and expects b and then a: the pool works as
  // a stack. Visibility is checked too, as a returned item has to hide and a borrowed one has to
  // show. The pool pointer is tested first because everything after it dereferences the pool.
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(pool, again);
  auto a = pool->Borrow();
  auto b = pool->Borrow();
  ASSERT_NE(a, nullptr);
  EXPECT_NE(a, b);
  // Separate presenters over one shared view would overwrite each other's content, so the views
  // must differ as well.
  EXPECT_NE(a->View(), b->View());
  EXPECT_EQ(ContractOf(a), contract);
  pool->Return(a);
  pool->Return(b);
  EXPECT_FALSE(a->IsVisible());
  EXPECT_EQ(pool->Borrow(), b);
  EXPECT_EQ(pool->Borrow(), a);
  EXPECT_TRUE(a->IsVisible());
}

// Puts each pool through the same check and then makes sure that the pages hold these very pools
// and not copies of their own.
TEST_F(RootWidgetsTest, TheFifteenItemPoolsReuseTheirRows) {
  auto* r = root;
// A macro instead of a loop, because each pool has its own item type and ExpectPool deduces it
// from the getter. It calls the getter twice to show that the pool is kept, and puts the getter's
// name into failure messages.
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
  // The root's getter returns the concrete pool while the page holds the interface, so the pointer
  // is converted first to let both sides be compared.
  EXPECT_EQ(std::shared_ptr<IPool<KeywordGroupListItemPresenter>>(root->KeywordGroupListItemPool()),
            root->SchedulePage()->GroupPool());
  EXPECT_EQ(std::shared_ptr<IPool<PhonemeItemPresenter>>(root->PhonemeItemPool()),
            root->PhonemeAnalysisPage()->ItemPool());
  EXPECT_EQ(std::shared_ptr<IPool<HandwritingPortfolioItemPresenter>>(root->HandwritingPortfolioItemPool()),
            root->WritingPortfolioPage()->ItemPool());
  EXPECT_EQ(root->VocabularySizePage()->Graph(), root->VocabularySizeGraph());
}

// Rows come from pools, but the popups they open have to be the root's single ones. Each block
// borrows a row, triggers its action and compares the active modal with the root's getter.
TEST_F(RootWidgetsTest, PooledItemsReachTheSharedPopups) {
  WordModels words{std::make_shared<Model::WordStatisticsModel>("cat", 3, 2, 1, 2, 1, true, 1, false)};
  auto group = root->KeywordGroupListItemPool()->Borrow();
  EXPECT_EQ(std::shared_ptr<IPool<LabelPresenter>>(root->LabelPool()), group->LabelPool());
  EXPECT_EQ(group->AddScheduler(), root->KeywordSchedulerAddPresenter());
  EXPECT_EQ(group->RemoveScheduler(), root->KeywordSchedulerRemovePresenter());
  // The flag picks the popup: true opens the scheduler for adding words, false, used below for a
  // single keyword, the one for removing them.
  group->Reschedule(words, true);
  EXPECT_EQ(Modal(), root->KeywordSchedulerAddPresenter());
  EXPECT_EQ(root->KeywordSchedulerAddPresenter()->Words().size(), 1u);

  // A keyword row and a group row have to lead to the same scheduler popups, although they come
  // from different pools.
  auto keyword = root->KeywordItemsPool()->Borrow();
  EXPECT_EQ(keyword->AddScheduler(), root->KeywordSchedulerAddPresenter());
  keyword->Reschedule(words, false);
  EXPECT_EQ(Modal(), root->KeywordSchedulerRemovePresenter());

  auto phoneme = root->PhonemeItemPool()->Borrow();
  EXPECT_EQ(phoneme->Information(), root->PhonemeInformationPopup());
  // The phoneme config is made through its Fields struct, and only the value needed for a model is
  // filled in. The row must have a model before its information is opened.
  Configuration::PhonemeConfig::Fields fields;
  fields.ipa = "a";
  phoneme->SetModel(std::make_shared<Model::PhonemeModel>(Configuration::PhonemeConfig::Construct(fields)));
  phoneme->OpenInformation();
  EXPECT_EQ(Modal(), root->PhonemeInformationPopup());

  // Playing a row has to hand its record to the shared player as well as open it, so the sentence
  // is compared too.
  auto speech = root->SpeechAnalysisItemPool()->Borrow();
  speech->SetModel(std::make_shared<Model::SpeechAnalysis::SpeechScoreModel>(Record()));
  speech->PlayButton_Clicked();
  EXPECT_EQ(Modal(), root->SpeechPlayer());
  // Fatal, as the next line dereferences the optional.
  ASSERT_TRUE(root->SpeechPlayer()->Record().has_value());
  EXPECT_EQ(root->SpeechPlayer()->Record()->Sentence, "I like cats.");

  auto photo = root->HandwritingGalleryItemPool()->Borrow();
  // A null photo still has to open the popup; the test is about which popup appears, not about its
  // picture.
  photo->ShowPhoto(nullptr);
  EXPECT_EQ(Modal(), root->PhotoPopup());
}

// The dialog and the player are each kept by the root, so repeated calls must give the same
// object.
TEST_F(RootWidgetsTest, DialogAndSpeechPlayerAreSlotsAndThePlayerHasTwoWaveforms) {
  auto dialogPopup = root->Dialog();
  ASSERT_NE(dialogPopup, nullptr);
  EXPECT_EQ(dialogPopup, root->Dialog());
  auto player = root->SpeechPlayer();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player, root->SpeechPlayer());
  ASSERT_NE(player->ModelWaveform(), nullptr);
  ASSERT_NE(player->ChildWaveform(), nullptr);
  // The player shows two waveforms at once, so each needs a view of its own.
  EXPECT_NE(player->ModelWaveform()->View(), player->ChildWaveform()->View());
  // Navigating twice in a row must reuse the player: the active modal is still the object fetched
  // at the start.
  root->NavigateToSpeechPlayer(Record());
  root->NavigateToSpeechPlayer(Record());
  EXPECT_EQ(Modal(), player);
}

// Walks the whole path: register an activity, open the portfolio, click an item, check the
// gallery, go back, then visit again with another item.
TEST_F(RootWidgetsTest, ThePortfolioOpensTheGalleryOfAnItemOverItselfAndBackReturns) {
  auto item = std::make_shared<Configuration::HandwritingItemConfig>();
  item->id = "letter_a";
  item->label = "HANDWRITING_LETTER_A";
  Configuration::HandwritingActivityConfig::Fields letters;
  letters.id = "letters";
  letters.items = {*item};
  // Replaces the registered activities before the portfolio is opened, so that the page works with
  // this one activity and its single item.
  dashboard->handwritingConfigRegistry->SetEntries({Configuration::HandwritingActivityConfig::Construct(letters)});
  root->NavigateToWritingPortfolio();
  Step();
  // The click passes only the item, yet the gallery has to end up with the activity "letters" as
  // well.
  root->WritingPortfolioPage()->Item_OnClick(item);
  // Lets the navigation finish before the gallery's state is read.
  Step();
  auto gallery = root->HandwritingGalleryPage();
  ASSERT_NE(gallery, nullptr);
  EXPECT_TRUE(gallery->IsVisible());
  EXPECT_EQ(gallery->ActivityID(), "letters");
  EXPECT_EQ(gallery->ItemID(), "letter_a");
  auto* galleryView = dynamic_cast<HandwritingGalleryView*>(gallery->View());
  ASSERT_NE(galleryView, nullptr);
  std::string description;
  // The expected text is built from the same localization entries as the page's, with the item's
  // translated label put into the description, so the check does not depend on the wording or the
  // language.
  StringExtensions::TryFormat(Localization::Localization::LT("HANDWRITING_GALLERY_DESCRIPTION_TEXT"), description,
                              Localization::Localization::LT("HANDWRITING_LETTER_A"));
  EXPECT_EQ(galleryView->descriptionText->text(), description);
  // The tile for taking a photo has a template of its own, "photo", unlike the pooled gallery
  // items, which use the unnamed one.
  EXPECT_EQ(ContractOf(gallery->TakePhotoItem()), "photo");
  EXPECT_EQ(std::shared_ptr<IPool<HandwritingGalleryItemPresenter>>(root->HandwritingGalleryItemPool()),
            gallery->ItemPool());
  EXPECT_EQ(gallery->Dialog(), root->Dialog());
  // Pushed: the navigation bar keeps the portfolio marked and the back button returns to it.
  EXPECT_EQ(Active(), root->WritingPortfolioPage());
  // Fatal, because a click on an inactive button would not stand for anything a user can do.
  ASSERT_TRUE(dashboard->backButton->gameObject()->activeSelf());
  dashboard->backButton->onClick.Invoke();
  Step();
  EXPECT_FALSE(gallery->IsVisible());
  EXPECT_TRUE(root->WritingPortfolioPage()->IsVisible());

  // A second visit is the same gallery with the new item.
  item->id = "letter_b";
  // The same item object is passed again after its id was changed, so ItemID must follow the item
  // given at this visit and not a value kept from the first.
  root->NavigateToHandwritingGalleryPage("letters", item);
  EXPECT_EQ(root->HandwritingGalleryPage(), gallery);
  EXPECT_EQ(gallery->ItemID(), "letter_b");
  // An item is required: null has to be reported by an exception instead of opening a gallery
  // without one.
  EXPECT_THROW(root->NavigateToHandwritingGalleryPage("letters", nullptr), Engine::ArgumentNullException);
}

}  // namespace
}  // namespace VazDashboard

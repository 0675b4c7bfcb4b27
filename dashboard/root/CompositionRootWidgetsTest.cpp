// The root widgets' fixture, and the root's date pickers, filters and toggle groups.
#include "dashboard/root/RootWidgetsTest.h"

#include "dashboard/analysis/handwriting/HandwritingAnalysis.h"
#include "dashboard/analysis/handwriting/HandwritingToggle.h"
#include "dashboard/analysis/reading/KeywordList.h"
#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/IPagePresenter.h"
#include "dashboard/core/LiveData.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/data/configuration/ProgramConfigRegistry.h"
#include "dashboard/data/speech/SpeechScoreModel.h"
#include "dashboard/root/AnalysisModule.h"
#include "dashboard/root/CompositionRoot.h"
#include "dashboard/root/HandwritingModule.h"
#include "dashboard/root/HomeModule.h"
#include "dashboard/root/ReportsModule.h"
#include "dashboard/root/RootContext.h"
#include "dashboard/root/RootModule.h"
#include "dashboard/root/SpeechModule.h"
#include "dashboard/root/VazDashboardInstance.h"
#include "dashboard/widgets/DateRange.h"
#include "dashboard/widgets/DateRangeSelector.h"
#include "dashboard/widgets/ItemPicker.h"
#include "dashboard/widgets/Label.h"
#include "dashboard/widgets/ProficiencyFilter.h"
#include "dashboard/widgets/ProgramFilter.h"
#include "dashboard/widgets/ProgramToggleGroup.h"
#include "dashboard/widgets/ToggleGroup.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/input/UIEvent.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Button.h"
#include "records/database/OfflineDataCollection.h"

namespace VazDashboard {

// Tells a view resolved without a contract, which gives "", from a missing one: a null presenter,
// a null view or a view that isn't a BaseView gives "<no view>".
std::string ContractOf(const std::shared_ptr<IPresenter>& presenter) {
  auto* view = presenter ? dynamic_cast<BaseView*>(presenter->View()) : nullptr;
  return view ? view->Contract() : "<no view>";
}

RootWidgetsTest::RootWidgetsTest() = default;
RootWidgetsTest::~RootWidgetsTest() = default;

// The host scene and the template have to be in place before Show, which brings up the dashboard
// from them. If no instance comes out, the fatal assertion leaves SetUp before root is read
// through a null pointer.
void RootWidgetsTest::SetUp() {
  DashboardTest::SetUp();
  OpenHostScene();
  VazDashboardInstance::RegisterTemplate();
  VazDashboardInstance::Show(nullptr, std::make_shared<::VeskData::OfflineDataCollection>(), nullptr, nullptr,
                             true);
  Step();
  dashboard = VazDashboardInstance::Instance();
  ASSERT_NE(dashboard, nullptr);
  // A plain pointer into what the dashboard owns, so it is valid only until TearDown destroys the
  // instance.
  root = dashboard->Root().get();
}
// Undoes SetUp in reverse: the dashboard goes while the base fixture it was built on is still up.
void RootWidgetsTest::TearDown() {
  VazDashboardInstance::Destroy();
  DashboardTest::TearDown();
}
// Asks the navigation service anew on each call, so a test can compare the result before and after
// a step.
std::shared_ptr<IPresenter> RootWidgetsTest::Modal() const { return dashboard->Navigation()->ActiveModal(); }
std::shared_ptr<IPagePresenter> RootWidgetsTest::Active() const {
  return dashboard->Navigation()->ActivePageLiveData()->Value();
}
Model::SpeechAnalysis::SpeechScoreModel RootWidgetsTest::Record() {
  return {"speech/p1/s1.wav", "I like cats.", 0.8f, 1700000000000, "P1", "S1", "talk", 3};
}

// Checks the wiring between the home and speech modules: two selectors, two pickers, one pool of
// rows.
TEST_F(RootWidgetsTest, BothDatePickersShareOneItemPoolAndEachWeekSelectorHasItsPicker) {
  auto home = root->Home().HomeDateRange();
  auto speech = root->Speech().SpeechAnalysisDateRange();
  ASSERT_NE(home, nullptr);
  ASSERT_NE(speech, nullptr);
  EXPECT_NE(home, speech);
  // Asking again gives the same selector, unlike the Make methods, which build a new object on
  // each call.
  EXPECT_EQ(home, root->Home().HomeDateRange());
  EXPECT_EQ(home->DatePicker(), root->Home().DateRangePicker());
  EXPECT_EQ(speech->DatePicker(), root->Speech().SpeechAnalysisDateRangePicker());
  EXPECT_NE(root->Home().DateRangePicker(), root->Speech().SpeechAnalysisDateRangePicker());

  // Proves the shared pool by passing a row through it: the home picker creates and recycles the
  // row, and the speech picker must then hand out that very object. With a pool for each picker it
  // would be a different one.
  auto row = root->Home().DateRangePicker()->ItemAtIndex(0);
  ASSERT_NE(std::dynamic_pointer_cast<DateRangeItemPresenter>(row), nullptr);
  root->Home().DateRangePicker()->RecycleItem(row);
  EXPECT_EQ(root->Speech().SpeechAnalysisDateRangePicker()->ItemAtIndex(0), row);

  // A tap on a week selector opens its own picker.
  speech->Show();
  dynamic_cast<DateRangeView*>(speech->View())->selectDateButton->onClick.Invoke();
  EXPECT_EQ(Modal(), root->Speech().SpeechAnalysisDateRangePicker());
}

// Opens or inspects each kind of filter and compares its picker by identity with the one the home
// module holds.
TEST_F(RootWidgetsTest, EveryFilterIsNewAndAllShareTheOneFilterPicker) {
  auto picker = root->Home().FilterPicker();
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(ContractOf(picker), "filter");
  auto first = root->Context().MakeProgramFilter();
  auto second = root->Context().MakeProgramFilter();
  EXPECT_NE(first, second);
  first->OpenPeriodPicker();
  EXPECT_EQ(Modal(), picker);
  // Moves on between two openings. If the second filter were opened straight away, the check after
  // it would pass on the picker left open by the first, even if the second did nothing.
  root->Analysis().NavigateToDeliverablesInfo();
  second->OpenPeriodPicker();
  EXPECT_EQ(Modal(), picker);
  root->Analysis().NavigateToDeliverablesInfo();
  auto proficiency = root->Analysis().MakeProficiencyFilter();  // the picker keeps its row callbacks
  proficiency->Open();
  EXPECT_EQ(Modal(), picker);
  // These two are only asked for their picker and never opened, so no row callbacks depend on them
  // and the first may be a temporary.
  EXPECT_EQ(root->Handwriting().MakeHandwritingFilter()->Picker(), picker);
  EXPECT_EQ(root->Handwriting().WritingPortfolioPage()->Filter()->Picker(), picker);
  // Its rows are labels over the "filter" template.
  auto row = picker->ItemAtIndex(0);
  EXPECT_NE(std::dynamic_pointer_cast<LabelPresenter>(row), nullptr);
  EXPECT_EQ(ContractOf(row), "filter");
}

TEST_F(RootWidgetsTest, ToggleGroupsHoldTheirTogglesInOrder) {
  // Joins ID and view contract into one string such as "lines/lines", so a single comparison pins
  // the order, the IDs and the views, and a failure prints them all.
  auto ids = [](const std::shared_ptr<ToggleGroupPresenter>& group) {
    std::vector<std::string> out;
    for (const auto& item : group->Items()) out.push_back(item->ID() + "/" + ContractOf(item));
    return out;
  };
  auto selector = root->Handwriting().MakeHandwritingDataSelector();
  EXPECT_NE(selector, root->Handwriting().MakeHandwritingDataSelector());
  EXPECT_EQ(ids(selector),
            (std::vector<std::string>{"all/all", "lines/lines", "letters/letters", "shapes/shapes",
                                      "numbers/numbers", "keywords/keywords"}));
  for (const auto& item : selector->Items())
    EXPECT_NE(std::dynamic_pointer_cast<HandwritingTogglePresenter>(item), nullptr);
  // The group's own view is resolved without a contract. An empty result still proves that there
  // is a view, as a missing one would read "<no view>".
  EXPECT_EQ(ContractOf(selector), "");
  ASSERT_NE(root->Handwriting().PrewritingAnalysisPage()->DataSelector(), nullptr);
  EXPECT_EQ(root->Handwriting().PrewritingAnalysisPage()->DataSelector()->Items().size(), 6u);
  EXPECT_NE(root->Handwriting().PrewritingAnalysisPage()->Graph(), nullptr);

  // The expected list is read from the dashboard's registry and not written out, so the test holds
  // when the configured programs change. Each entry ends in a bare "/" because program toggles use
  // views without a contract.
  std::vector<std::string> programs;
  for (const auto& program : dashboard->programConfigRegistry->Entries())
    programs.push_back(program->ID().value_or("") + "/");
  // With an empty registry the comparison below would match two empty lists and prove nothing.
  ASSERT_FALSE(programs.empty());
  EXPECT_EQ(ids(root->Analysis().MakeProgramSelector(false)), programs);
  // The all-programs toggle has to be first: programs a and b give "AllPrograms/", "a/", "b/".
  programs.insert(programs.begin(), "AllPrograms/");
  EXPECT_EQ(ids(root->Analysis().MakeProgramSelector(true)), programs);
  auto schedule = root->Analysis().SchedulePage()->ProgramSelector();
  ASSERT_NE(std::dynamic_pointer_cast<ProgramToggleGroupPresenter>(schedule), nullptr);
  // The list has held the extra entry since the insert above, hence the minus one: with three
  // programs it has four entries and the page must show three toggles.
  EXPECT_EQ(schedule->Items().size(), programs.size() - 1);  // without the all-programs toggle
}

}  // namespace VazDashboard

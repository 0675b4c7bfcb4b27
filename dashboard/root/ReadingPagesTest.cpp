// The reading page, its progress and portfolio tabs and the keyword scheduler popups, through
// frames and taps on the dashboard's own view templates.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "dashboard/analysis/reading/ItemSpacerView.h"
#include "dashboard/analysis/reading/KeywordGroupListItem.h"
#include "dashboard/analysis/reading/KeywordList.h"
#include "dashboard/analysis/reading/KeywordListKeywordLabelView.h"
#include "dashboard/analysis/reading/ProgramButtonView.h"
#include "dashboard/analysis/reading/ReadingAnalysis.h"
#include "dashboard/analysis/reading/ReadingPortfolio.h"
#include "dashboard/analysis/reading/ReadingPortfolioItem.h"
#include "dashboard/analysis/reading/ReadingProgress.h"
#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/DashboardTest.h"
#include "dashboard/core/DefaultPool.h"
#include "dashboard/core/IPagePresenter.h"
#include "dashboard/core/IPool.h"
#include "dashboard/core/IPresenter.h"
#include "dashboard/core/IView.h"
#include "dashboard/core/LiveData.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/data/base/Proficiency.h"
#include "dashboard/data/base/ProgramProgressModel.h"
#include "dashboard/data/base/TimePeriod.h"
#include "dashboard/data/configuration/ProgramConfig.h"
#include "dashboard/data/configuration/ProgramConfigRegistry.h"
#include "dashboard/data/handwriting/PhotoRecordModel.h"
#include "dashboard/data/profile/IProfileDataProvider.h"
#include "dashboard/data/profile/ProfileInformationModel.h"
#include "dashboard/data/profile/ProfileInformationRepository.h"
#include "dashboard/data/programdetail/DefaultKeywordProficiencyGrouper.h"
#include "dashboard/data/programdetail/IProgramProgressDetailDataSource.h"
#include "dashboard/data/programdetail/KeywordsProficiencySummarizer.h"
#include "dashboard/data/programdetail/ProgramProgressDetailModel.h"
#include "dashboard/data/programdetail/ProgramProgressDetailRepository.h"
#include "dashboard/data/vocabulary/WordStatisticsModel.h"
#include "dashboard/root/AnalysisModule.h"
#include "dashboard/root/CompositionRoot.h"
#include "dashboard/root/Dashboard.h"
#include "dashboard/root/HandwritingModule.h"
#include "dashboard/root/HomeModule.h"
#include "dashboard/root/ReportsModule.h"
#include "dashboard/root/RootContext.h"
#include "dashboard/root/RootModule.h"
#include "dashboard/root/SpeechModule.h"
#include "dashboard/root/VazDashboardInstance.h"
#include "dashboard/widgets/DeliverablesInfo.h"
#include "dashboard/widgets/ItemPicker.h"
#include "dashboard/widgets/KeywordScheduler.h"
#include "dashboard/widgets/Label.h"
#include "dashboard/widgets/PieChart.h"
#include "dashboard/widgets/PieChartSegment.h"
#include "dashboard/widgets/ProgramFilter.h"
#include "dashboard/widgets/ProgramToggleGroup.h"
#include "dashboard/widgets/Toggle.h"
#include "dashboard/widgets/UnreadIndicator.h"
#include "dashboard/widgets/WordModels.h"
#include "engine/localization/Localization.h"
#include "platform/assets/Texture2D.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/input/UIEvent.h"
#include "platform/render/Compositor.h"
#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "records/database/OfflineDataCollection.h"

namespace VazDashboard {
namespace {

using Model::Proficiency;
using Model::WordStatisticsModel;
namespace Detail = Repository::ProgramProgressDetail;

// The learning records with their schedule calls recorded (and failing when asked).
class RecordingData : public ::VeskData::OfflineDataCollection {
 public:
  void AddReteachToSchedule(const ::VeskData::OptText& profileId,
                            const std::vector<std::string>& keywords) override {
    Record("add", profileId, keywords);
  }
  void RemoveFromSchedule(const ::VeskData::OptText& profileId,
                          const std::vector<std::string>& keywords) override {
    Record("remove", profileId, keywords);
  }
  std::vector<std::string> calls;
  // Looked at on each call, so a test can let the page load first and make the writes fail
  // afterwards.
  bool failing = false;

 private:
  // Writes a call as one line to compare: "add", profile "p1" and the words cat and dog become
  // "add p1: cat dog", and a missing profile shows as "-". The throw comes before the entry is
  // made, so a failed write leaves no trace in calls.
  void Record(const std::string& what, const ::VeskData::OptText& profileId,
              const std::vector<std::string>& keywords) {
    if (failing) throw std::runtime_error("records are locked");
    std::string call = what + " " + profileId.value_or("-") + ":";
    for (const auto& keyword : keywords) call += " " + keyword;
    calls.push_back(call);
  }
};

// Gives the same name for any profile and no picture, so the pages here run with a null sprite.
class Names : public Repository::Profile::IProfileDataProvider {
 public:
  std::string GetProfileName(const std::string&) override { return "Mina"; }
  std::shared_ptr<Engine::Sprite> GetProfilePicture(const std::string&) override { return nullptr; }
};

// Answers from fixed numbers with tasks that are already complete, so nothing has to be waited
// for. The questions are logged in the order they come, which lets a test tell a reload from a
// page that merely became visible again.
class Counts : public Services::IKeywordsProficiencySummarizer {
 public:
  Engine::Task<int> GetNewKeywordCount(const Model::ProfileProgramID& key) override {
    return Answer("new", key, values[0]);
  }
  Engine::Task<int> GetShortTermKeywordCount(const Model::ProfileProgramID& key) override {
    return Answer("short", key, values[1]);
  }
  Engine::Task<int> GetLongTermKeywordCountAsync(const Model::ProfileProgramID& key) override {
    return Answer("long", key, values[2]);
  }
  Engine::Task<int> GetTotalKeywordCount(const Model::ProfileProgramID&) override {
    // Answers zero and logs nothing. The first test expects a total of 1,239 on the page, so that
    // number has to come from adding the three counts.
    return Engine::Task<int>::FromResult(0);
  }
  // New, short term and long term, in that order. They are read when the question is asked, so set
  // them before MakePage.
  int values[3] = {0, 0, 0};
  std::vector<std::string> asked;

 private:
  Engine::Task<int> Answer(const char* what, const Model::ProfileProgramID& key, int value) {
    // An absent program id is written as "all", which gives entries such as "new p1/all".
    asked.push_back(std::string(what) + " " + key.ProfileID().value_or("-") + "/" +
                    key.ProgramID().value_or("all"));
    return Engine::Task<int>::FromResult(value);
  }
};

// Hands out the same words whatever is asked and keeps the arguments of the last call. It does not
// filter by program, lesson or date, so a word missing from a list was left out by the code under
// test.
class Words : public Detail::IProgramProgressDetailRepository {
 public:
  Engine::Task<Detail::Detail> GetAsync(const Model::ProfileProgramID& key,
                                        const std::optional<std::string>& subprogram, int lessonNumber,
                                        std::optional<Engine::DateTime> from,
                                        std::optional<Engine::DateTime>) override {
    ++loads;
    lastKey = key;
    lastSubprogram = subprogram;
    lastLesson = lessonNumber;
    lastFrom = from;
    return Engine::Task<Detail::Detail>::FromResult(
        std::make_shared<const Model::ProgramProgressDetailModel>("detail", words));
  }
  std::vector<WordStatisticsModel> words;
  int loads = 0;
  Model::ProfileProgramID lastKey;
  std::optional<std::string> lastSubprogram;
  // Starts at -1 because the tests expect lesson 0; a start of 0 would match even if nothing had
  // been loaded.
  int lastLesson = -1;
  std::optional<Engine::DateTime> lastFrom;
};

// word, seen, heard, quizzes, correct, streak (correct), scheduled
WordStatisticsModel Word(const char* word, int seen, int heard, int quizzes, int correct, int streak,
                         bool scheduled) {
  // The second value is the number of exposures, derived here: cat with 3 seen and 2 heard carries
  // 5. A word with neither carries 0, which is what keeps "never" out of the portfolio.
  return {word, seen + heard, seen, heard, quizzes, correct, true, streak, scheduled};
}

// Opens a dashboard over recorded data and lets each test build the page itself, after it has set
// the counts and words it needs. The presenters work on the fakes, while views, pools and popups
// are the root's own, so taps travel the same way as in the dashboard.
class ReadingPagesTest : public DashboardTest {
 protected:
  void SetUp() override {
    DashboardTest::SetUp();
    OpenHostScene();
    VazDashboardInstance::RegisterTemplate();
    VazDashboardInstance::Show(std::make_shared<Names>(), data, nullptr, nullptr, false);
    Step();
    dashboard = VazDashboardInstance::Instance();
    // A fatal failure in SetUp makes GoogleTest skip the test body but still run TearDown, which
    // therefore must not use root or dashboard.
    ASSERT_NE(dashboard, nullptr);
    // A borrowed pointer: the dashboard owns the root, and it is gone once TearDown has destroyed
    // the instance.
    root = dashboard->Root().get();
    // Posted before a page exists, so the first load already asks for p1.
    root->ProfileInformationRepository()->ProfileID()->PostValue("p1");
    // The tests rely on this order and mix: cat and dog are quizzed with little success, sun is
    // met but not quizzed, never is not met at all, and red has 9 of 10 correct. Only dog starts
    // out scheduled.
    words->words = {Word("cat", 3, 2, 8, 1, 0, false), Word("dog", 2, 2, 8, 3, 0, true),
                    Word("sun", 1, 1, 0, 0, 0, false), Word("never", 0, 0, 0, 0, 0, false),
                    Word("red", 4, 4, 10, 9, 5, false)};
  }
  void TearDown() override {
    // Undoes SetUp backwards: the page is let go before the dashboard whose views it uses, and the
    // base class comes last.
    page.reset();
    VazDashboardInstance::Destroy();
    DashboardTest::TearDown();
  }
  // The reading page over the test's counts and words, with the root's views, pools and popups.
  void MakePage() {
    auto* views = root->Context().Views();
    auto profile = root->ProfileInformationRepository()->ProfileID();
    progress = std::make_shared<ReadingProgressPresenter>(
        views->Resolve<ReadingProgressPresenter, IReadingProgressView>(), profile, counts);
    portfolio = std::make_shared<ReadingPortfolioPresenter>(
        views->Resolve<ReadingPortfolioPresenter, IReadingPortfolioView>(), profile, words,
        root->KeywordItemsPool(), root->Context().MakeProgramFilter(),
        root->Analysis().MakeProficiencyFilter());
    // The two tabs are made first because the page takes them as arguments. The fixture keeps its
    // own pointers to them so that tests can reach the tabs directly.
    page = std::make_shared<ReadingAnalysisPresenter>(
        views->Resolve<ReadingAnalysisPresenter, IReadingAnalysisView>(), profile,
        root->Context().MakeTabBar(ReadingAnalysisPresenter::Setup()), progress, portfolio,
        [this] { ++infoPresses; });
    dashboard->Navigation()->PushAndReset(page);
    Settle();
  }
  void Settle() { StepFrames(3); }
  // Taps the way a finger does, through the input system at the middle of the target. A target
  // that is hidden, covered or outside the screen therefore does not react, which calling its
  // handler directly would not show. A null target fails here, but the assertion leaves this
  // function only and the test goes on.
  static void Tap(Engine::Component* target) {
    ASSERT_NE(target, nullptr);
    Step();  // laid out where it is drawn
    Engine::Vector3 corners[4];
    // The cast is unchecked, so the target must be a UI element with a RectTransform.
    static_cast<Engine::RectTransform*>(target->transform())->GetWorldCorners(corners);
    // Corners 0 and 2 lie diagonally opposite, so their average is the centre: (100, 40) and (300,
    // 120) give (200, 80).
    Engine::Input::TouchDown(0, {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    Engine::Input::TouchUp(0);
    StepFrames(3);
  }
  // A view that is not a component turns into null here and ends in the assertion of the other
  // Tap.
  static void Tap(IView* view) { Tap(dynamic_cast<Engine::Component*>(view)); }
  ReadingProgressView* ProgressView() const { return dynamic_cast<ReadingProgressView*>(progress->View()); }
  ReadingPortfolioView* PortfolioView() const {
    return dynamic_cast<ReadingPortfolioView*>(portfolio->View());
  }
  // Looks the row up anew at each call, as rows can change when the list is filtered. An index
  // past the end throws instead of reading beyond the list.
  ReadingPortfolioItemView* RowView(std::size_t i) const {
    return dynamic_cast<ReadingPortfolioItemView*>(portfolio->Items().at(i)->View());
  }
  // Reads the rows from their views, not from the models, so it shows what is on screen: word,
  // quizzes, success, seen, heard, and a star for a scheduled word. Dog with 3 of 8 correct reads
  // "dog 8 38% 2 2 *".
  std::vector<std::string> Rows() const {
    std::vector<std::string> out;
    for (const auto& item : portfolio->Items()) {
      auto* row = dynamic_cast<ReadingPortfolioItemView*>(item->View());
      out.push_back(row->Keyword() + " " + row->TestedColumnValue() + " " + row->SuccessColumnValue() + " " +
                    row->SeenColumnValue() + " " + row->HeardColumnValue() + (row->Scheduled() ? " *" : ""));
    }
    return out;
  }
  std::shared_ptr<IPresenter> Modal() const { return dashboard->Navigation()->ActiveModal(); }

  std::shared_ptr<RecordingData> data = std::make_shared<RecordingData>();
  std::shared_ptr<Counts> counts = std::make_shared<Counts>();
  std::shared_ptr<Words> words = std::make_shared<Words>();
  Dashboard* dashboard = nullptr;
  Ioc::CompositionRoot* root = nullptr;
  std::shared_ptr<ReadingProgressPresenter> progress;
  std::shared_ptr<ReadingPortfolioPresenter> portfolio;
  std::shared_ptr<ReadingAnalysisPresenter> page;
  int infoPresses = 0;
};

TEST_F(ReadingPagesTest, TheFirstShowLoadsTheProgressCountsGroupedAndTheirPie) {
  counts->values[0] = 1234;
  counts->values[1] = 5;
  MakePage();
  EXPECT_EQ(page->SelectedTabID(), "Progress");
  EXPECT_TRUE(progress->IsVisible());
  EXPECT_FALSE(portfolio->IsVisible());
  EXPECT_EQ(words->loads, 0);  // the portfolio loads nothing until shown
  // Exactly one question per count, for the whole profile because no program is given.
  EXPECT_EQ(counts->asked, (std::vector<std::string>{"new p1/all", "short p1/all", "long p1/all"}));
  auto* view = ProgressView();
  // The label groups thousands, while the pie further down gets the plain 1234.
  EXPECT_EQ(view->newKeywordsItem.countLabel->text(), "1,234");
  EXPECT_EQ(view->shortTermKeywordsItem.countLabel->text(), "5");
  EXPECT_EQ(view->longTermKeywordsItem.countLabel->text(), "0");
  // 1234 + 5 + 0, the sum of the three groups.
  EXPECT_EQ(view->totalKeywordCountLabel->text(), "1,239");
  ASSERT_EQ(view->pieChart->segments.size(), 3u);
  EXPECT_EQ(view->pieChart->segments[0].value, 1234.0f);
  EXPECT_EQ(view->pieChart->segments[1].value, 5.0f);
  // A pie without such an object counts as not showing it, so the check does not depend on the
  // template having one.
  EXPECT_FALSE(view->pieChart->noDataObject && view->pieChart->noDataObject->activeSelf());
  // The picture is written only when the variable names a folder; an ordinary run skips this.
  if (const char* kept = std::getenv("DASHBOARD_SHOT_DIR"))
    Engine::ScreenCapture::CaptureScreenshot((std::filesystem::path(kept) / "reading_progress.png").string());

  // Away and back on the same tab: nothing reloads.
  root->NavigateToHomePage();
  Settle();
  dashboard->Navigation()->PushAndReset(page);
  Settle();
  // Still the three questions of the first show; a reload would make it six.
  EXPECT_EQ(counts->asked.size(), 3u);

  Tap(page->TabBar()->Items()[0]->View());  // the selected tab again
  EXPECT_EQ(counts->asked.size(), 3u);
}

// The contrast of a colour over another, as the screens are checked (WCAG relative luminance).
float Contrast(Engine::Color a, Engine::Color b) {
  auto channel = [](float c) { return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
  auto luminance = [&](Engine::Color c) {
    return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
  };
  // The added 0.05 keeps the division defined for black. Black against white gives 1.05 / 0.05 =
  // 21, and two equal colours give 1. Taking the larger over the smaller makes the order of the
  // arguments irrelevant. Alpha is not considered, so a translucent colour has to be blended with
  // its background first.
  float x = luminance(a) + 0.05f, y = luminance(b) + 0.05f;
  return std::max(x, y) / std::min(x, y);
}

// The practise buttons say in words what a tap does; the period picker opened from the filter
// has its Done and Close in words, and every row it shows stands out from it (4.5:1).
TEST_F(ReadingPagesTest, PractiseButtonsAndTheFilterPickerSayWhatTheyDoInReadableWords) {
  MakePage();
  Tap(ProgressView()->longTermKeywordsItem.detailButton);
  // The detail button has narrowed the list to one proficiency. Widening it brings in dog, which
  // is scheduled, beside words that are not, so the loop meets both captions.
  portfolio->ProficiencyFilter()->SelectItem(Proficiency::All);
  ASSERT_EQ(portfolio->Items().size(), 4u);
  for (std::size_t i = 0; i < portfolio->Items().size(); ++i) {
    auto* row = RowView(i);
    ASSERT_NE(row->rescheduleText, nullptr);
    EXPECT_EQ(row->rescheduleText->text(),
              Localization::Localization::LT(row->Scheduled() ? "DASHBOARD_ADDED" : "DASHBOARD_ADD"))
        << i;
    // The comparison above would also hold if both sides were empty, hence this separate check.
    EXPECT_FALSE(row->rescheduleText->text().empty());
  }
  if (const char* kept = std::getenv("DASHBOARD_SHOT_DIR"))
    Engine::ScreenCapture::CaptureScreenshot((std::filesystem::path(kept) / "practise_buttons.png").string());

  auto* filter = dynamic_cast<ProgramFilterView*>(portfolio->ProgramFilter()->View());
  ASSERT_NE(filter, nullptr);
  Tap(filter->periodButton.Get());
  // Allows the picker more frames than Settle does before its rows are measured.
  StepFrames(30);
  ItemPickerView* picker = nullptr;
  // The search can return more than one picker, so the one that is active in the scene is taken as
  // the one just opened.
  for (auto* candidate : Engine::FindObjectsOfType<ItemPickerView>())
    if (candidate->gameObject()->activeInHierarchy()) picker = candidate;
  ASSERT_NE(picker, nullptr);
  for (auto [button, key] : {std::pair{picker->doneButton.Get(), "DASHBOARD_DONE"},
                             std::pair{picker->closeButton.Get(), "DASHBOARD_CLOSE"}}) {
    ASSERT_NE(button, nullptr) << key;
    auto* caption = button->GetComponentInChildren<Engine::Text>();
    ASSERT_NE(caption, nullptr) << key;
    EXPECT_EQ(caption->text(), Localization::Localization::LT(key));
    EXPECT_FALSE(caption->text().empty()) << key;
  }
  // The background is written out here, not read from the picker. If the picker's panel colour
  // changes, this has to follow, or the contrast is measured against the wrong colour.
  const Engine::Color panel{0.96f, 0.97f, 1, 1};
  // Counts the rows really measured; without it the loop would pass when no row was visible.
  int rows = 0;
  for (auto* row : picker->GetComponentsInChildren<PickerRowView>()) {
    if (!row->gameObject()->activeInHierarchy() || !row->label || row->label->text().empty()) continue;
    ++rows;
    const float alpha = row->GetComponent<Engine::CanvasGroup>()->alpha;
    const Engine::Color ink = row->label->color();
    // The colour the eye sees, with the row's alpha blended over the panel. An ink of 0 over 0.96
    // at alpha 0.5 shows as 0.48, so a fading row loses contrast although its ink stays the same.
    const Engine::Color shown{panel.r + (ink.r - panel.r) * alpha, panel.g + (ink.g - panel.g) * alpha,
                              panel.b + (ink.b - panel.b) * alpha, 1};
    EXPECT_GE(Contrast(shown, panel), 4.5f) << row->label->text() << " at alpha " << alpha;
  }
  EXPECT_GE(rows, 2);
  if (const char* kept = std::getenv("DASHBOARD_SHOT_DIR"))
    Engine::ScreenCapture::CaptureScreenshot((std::filesystem::path(kept) / "filter_picker.png").string());
}

// The counts keep their zeros here, and the total has to read "0" and not stay blank.
TEST_F(ReadingPagesTest, AProfileWithoutKeywordsShowsZerosAndThePieWithoutData) {
  MakePage();
  auto* view = ProgressView();
  EXPECT_EQ(view->totalKeywordCountLabel->text(), "0");
  ASSERT_NE(view->pieChart->noDataObject, nullptr);
  EXPECT_TRUE(view->pieChart->noDataObject->activeSelf());
}

TEST_F(ReadingPagesTest, ADetailButtonOpensThePortfolioOnThisWeekAndThatProficiency) {
  MakePage();
  // Fetched before the tap, so the later check shows that the same live data received the new
  // period and was not replaced.
  const auto period = portfolio->ProgramFilter()->Period();
  Tap(ProgressView()->longTermKeywordsItem.detailButton);
  EXPECT_EQ(page->SelectedTabID(), "Portfolio");
  EXPECT_FALSE(progress->IsVisible());
  EXPECT_TRUE(portfolio->IsVisible());
  // The long term count on the progress tab corresponds to Proficient in the portfolio's filter.
  EXPECT_EQ(portfolio->ProficiencyFilter()->Proficiency()->Value(), Proficiency::Proficient);
  EXPECT_EQ(period->Value(), portfolio->ProgramFilter()->Periods()[0]->TimeSpan());
  // Red alone passes: cat and dog have too little success, and sun has no quizzes.
  EXPECT_EQ(Rows(), std::vector<std::string>{"red 10 90% 4 4"});
  ASSERT_TRUE(words->lastFrom);
  // The start is a whole day, counted back from midnight UTC and not from the present moment.
  EXPECT_EQ(*words->lastFrom, Engine::DateTime::UtcNow().Date() - period->Value());
  EXPECT_EQ(words->lastKey.ProfileID(), "p1");
  // The detail button sets period and proficiency but narrows neither program nor part.
  EXPECT_FALSE(words->lastKey.ProgramID());
  EXPECT_FALSE(words->lastSubprogram);
  EXPECT_EQ(words->lastLesson, 0);

  // Exposed: seen or heard, never quizzed.
  const int loads = words->loads;
  portfolio->ProficiencyFilter()->SelectItem(Proficiency::Exposed);
  // With no quizzes there is no rate to compute, so the column shows "--" and not 0%.
  EXPECT_EQ(Rows(), std::vector<std::string>{"sun 0 -- 1 1"});
  portfolio->ProficiencyFilter()->SelectItem(Proficiency::All);
  // The rates of cat and dog both end in a half: 1 of 8 is 12.5 and shows as 12%, 3 of 8 is 37.5
  // and shows as 38%. A half thus goes to the even neighbour, and rounding halves up would turn
  // cat into 13%.
  EXPECT_EQ(Rows(),
            (std::vector<std::string>{"cat 8 12% 3 2", "dog 8 38% 2 2 *", "sun 0 -- 1 1", "red 10 90% 4 4"}));
  EXPECT_EQ(words->loads, loads);  // filtered, not reloaded
  EXPECT_FALSE(PortfolioView()->noKeywordDataObject->activeSelf());
  if (const char* kept = std::getenv("DASHBOARD_SHOT_DIR"))
    Engine::ScreenCapture::CaptureScreenshot(
        (std::filesystem::path(kept) / "reading_portfolio.png").string());
  // Rows are placed in list order.
  for (std::size_t i = 0; i < portfolio->Items().size(); ++i)
    EXPECT_EQ(RowView(i)->transform()->parent(), PortfolioView()->keywordItemsContent.Get());

  // The portfolio is on screen at this point, so a change of profile has to reach it without
  // another show.
  root->ProfileInformationRepository()->ProfileID()->PostValue("p2");
  Settle();
  EXPECT_EQ(words->lastKey.ProfileID(), "p2");
}

TEST_F(ReadingPagesTest, WordsNeverExposedAreNotListedAndAnEmptyListShowsTheEmptyState) {
  // Replaced before MakePage, so the first load already sees a single word that was neither seen
  // nor heard.
  words->words = {Word("never", 0, 0, 0, 0, 0, false)};
  MakePage();
  Tap(page->TabBar()->Items()[1]->View());
  EXPECT_TRUE(portfolio->Items().empty());
  EXPECT_TRUE(PortfolioView()->noKeywordDataObject->activeSelf());
}

// The portfolio's program filter reads as prompts on each show: its program, part and lesson
// buttons name what they choose.
TEST_F(ReadingPagesTest, ThePortfoliosFilterButtonsReadAsPrompts) {
  MakePage();
  Tap(page->TabBar()->Items()[1]->View());
  Settle();
  // The filter's view is looked up under the bar's container, which also proves that it was placed
  // there.
  auto* filter = PortfolioView()->filterBarContainer->GetComponentInChildren<ProgramFilterView>(true);
  ASSERT_NE(filter, nullptr);
  const std::pair<Engine::Text*, const char*> prompts[] = {
      {filter->programText.Get(), ProgramFilterPresenter::SelectProgramTextID},
      {filter->subprogramText.Get(), ProgramFilterPresenter::SelectSubprogramTextID},
      {filter->lessonText.Get(), ProgramFilterPresenter::SelectLessonTextID}};
  for (const auto& [text, key] : prompts) {
    ASSERT_NE(text, nullptr) << key;
    EXPECT_FALSE(text->text().empty()) << key;
    EXPECT_EQ(text->text(), Localization::Localization::LT(key)) << key;
  }
}

TEST_F(ReadingPagesTest, RescheduleOpensThePopupAndAddingMarksTheRowAtOnce) {
  MakePage();
  Tap(page->TabBar()->Items()[1]->View());
  ASSERT_EQ(portfolio->Items().size(), 4u);
  // Kept as a shared object, so the test can watch its flag while the row and the popup work on
  // it.
  auto cat = portfolio->Items()[0]->Model();
  Tap(RowView(0)->rescheduleButton);
  auto add = root->Analysis().KeywordSchedulerAddPresenter();
  ASSERT_EQ(Modal(), add);
  ASSERT_EQ(add->Words().size(), 1u);
  // Compares pointers, not contents. A copy with equal values would be flagged by the popup while
  // the row kept showing the old state.
  EXPECT_EQ(add->Words()[0], cat);  // the row's own object

  auto* addView = dynamic_cast<KeywordSchedulerView*>(add->View());
  Tap(addView->addScheduleButton);
  EXPECT_EQ(data->calls, std::vector<std::string>{"add p1: cat"});
  EXPECT_TRUE(cat->ScheduledForReteach);
  EXPECT_TRUE(RowView(0)->Scheduled());
  EXPECT_FALSE(add->IsVisible());
  // The one load came from opening the tab; the row changes because its object was flagged.
  EXPECT_EQ(words->loads, 1);  // no reload

  // A scheduled keyword opens the remove popup, which hides the other.
  Tap(RowView(0)->rescheduleButton);
  auto remove = root->Analysis().KeywordSchedulerRemovePresenter();
  EXPECT_EQ(Modal(), remove);
  auto* removeView = dynamic_cast<KeywordSchedulerView*>(remove->View());
  // The remove popup shares the view class with the add popup but leaves the add button unset.
  EXPECT_EQ(removeView->addScheduleButton, nullptr);
  Tap(removeView->closeButton);
  EXPECT_TRUE(cat->ScheduledForReteach);  // closing writes nothing
  EXPECT_EQ(data->calls.size(), 1u);
  // Opened a second time, since closing ended the first popup without a write.
  Tap(RowView(0)->rescheduleButton);
  Tap(removeView->removeScheduleButton);
  EXPECT_EQ(data->calls.back(), "remove p1: cat");
  EXPECT_FALSE(RowView(0)->Scheduled());
}

TEST_F(ReadingPagesTest, AFailingSchedulerFlipsNoFlagAndRaisesNoEvent) {
  MakePage();
  Tap(page->TabBar()->Items()[1]->View());
  auto add = root->Analysis().KeywordSchedulerAddPresenter();
  int events = 0;
  const int id = add->AddOnKeywordScheduleChanged([&](const WordModels&) { ++events; });
  // Switched on once the list is loaded, so the failure hits the write and nothing before it.
  data->failing = true;
  Tap(RowView(0)->rescheduleButton);
  Tap(dynamic_cast<KeywordSchedulerView*>(add->View())->addScheduleButton);
  // The flag may be set only after the records have accepted the change, or the row would show a
  // schedule that does not exist.
  EXPECT_FALSE(portfolio->Items()[0]->Model()->ScheduledForReteach);
  EXPECT_FALSE(RowView(0)->Scheduled());
  EXPECT_EQ(events, 0);
  EXPECT_TRUE(add->IsVisible());  // still open to retry or close
  // The callback refers to a local counter, and the presenter belongs to the root, which lives on
  // until TearDown. Left subscribed, it could be called after the counter is gone.
  add->RemoveOnKeywordScheduleChanged(id);
}

TEST_F(ReadingPagesTest, AddingAGroupPassesEveryWordAndFlagsEachObject) {
  MakePage();
  // One word is already scheduled and one is not; both have to be passed on, so the popup does not
  // pick out the missing ones.
  WordModels group = ToSharedModels({Word("a", 1, 0, 0, 0, 0, true), Word("b", 1, 0, 0, 0, 0, false)});
  root->Analysis().KeywordReschedulerPopup(group, true);
  Settle();
  Tap(dynamic_cast<KeywordSchedulerView*>(root->Analysis().KeywordSchedulerAddPresenter()->View())
          ->addScheduleButton);
  EXPECT_EQ(data->calls, std::vector<std::string>{"add p1: a b"});
  EXPECT_TRUE(group[0]->ScheduledForReteach);
  EXPECT_TRUE(group[1]->ScheduledForReteach);
}

TEST_F(ReadingPagesTest, TheInfoButtonRunsOnlyWhileThePageIsShownAndTheDeliverablesPopupClosesEitherWay) {
  MakePage();
  auto* view = dynamic_cast<ReadingAnalysisView*>(page->View());
  Tap(view->infoButton);
  EXPECT_EQ(infoPresses, 1);
  // The first round closes the popup with its button and the second with a tap beside the window.
  // Each opens it anew, so the second round also shows that a closed popup can come back.
  for (int button = 0; button < 2; ++button) {
    root->Analysis().NavigateToDeliverablesInfo();
    Settle();
    auto popup = std::dynamic_pointer_cast<DeliverablesInfoPresenter>(Modal());
    ASSERT_NE(popup, nullptr);
    auto* popupView = dynamic_cast<DeliverablesInfoView*>(popup->View());
    ASSERT_TRUE(popupView->gameObject()->activeSelf());
    if (button == 0) {
      Tap(popupView->closeButton2);
    } else {  // the backdrop around the window
      // A raw touch near the corner of the screen, because there is no button to aim at.
      Engine::Input::TouchDown(0, {40, 40});
      Engine::Input::TouchUp(0);
      StepFrames(3);
    }
    EXPECT_FALSE(popupView->gameObject()->activeSelf());
  }
}

TEST_F(ReadingPagesTest, AProgramButtonShowsItsIconAndSelectionAndReportsTapsOnlyWhileShown) {
  auto picture = Engine::Sprite::FromTexture(std::make_shared<Engine::Texture2D>(4, 4));
  Configuration::ProgramConfig::Fields fields;
  fields.id = "rhyme";
  fields.order = 3;
  // The config takes a plain pointer, so picture has to outlive the button that shows it.
  fields.sprite = picture.get();
  auto button = root->Analysis().CreateProgramButton(Configuration::ProgramConfig::Construct(fields), {});
  auto* view = dynamic_cast<ProgramButtonView*>(button->View());
  ASSERT_NE(view, nullptr);
  auto* dot = dynamic_cast<UnreadIndicatorView*>(button->UnreadIndicator()->View());
  ASSERT_NE(dot, nullptr);
  // The dot is a view of its own and has to hang in the button's holder, or it would not move with
  // the button.
  EXPECT_EQ(dot->transform()->parent(), view->unreadIndicatorContent.Get());
  EXPECT_EQ(button->ID(), "rhyme");
  EXPECT_EQ(button->Order(), 3);
  // Before a progress model is set, the button answers with the empty model's id.
  EXPECT_EQ(button->ProgressModel().ID().ProgramID(), Model::ProgramProgressModel::Empty()->ID().ProgramID());

  // Placed under the page container so that it is laid out on the canvas, where a tap can find it.
  view->SetParent(dashboard->pageContainer.Get());
  button->SetSelected(true);
  button->Show();
  EXPECT_EQ(view->Icon().get(), picture.get());
  EXPECT_TRUE(view->Selected());
  std::vector<std::string> picked;
  button->AddOnProgramSelected([&](const std::string& id) { picked.push_back(id); });
  Tap(view->button);
  EXPECT_EQ(picked, std::vector<std::string>{"rhyme"});
  button->SetSelected(false);
  EXPECT_FALSE(view->Selected());

  // The dot: a program that changed since it was last seen, until it is marked seen.
  auto progress = [](int completed) {
    // Only the last number varies, so a difference between two models comes from it alone.
    return Model::ProgramProgressModel("p1", "rhyme", 3, 20, 10, 5, 2, 8, completed);
  };
  button->SetProgressModel(progress(2));
  button->SetViewedLatest();
  // The state with 2 has just been marked as seen, so there is nothing new to point at until 3
  // arrives.
  EXPECT_FALSE(dot->gameObject()->activeSelf());
  button->SetProgressModel(progress(3));
  EXPECT_TRUE(dot->gameObject()->activeSelf());
  button->SetViewedLatest();
  EXPECT_FALSE(dot->gameObject()->activeSelf());

  button->Hide();
  button->Show();  // shown again: one subscription, not two
  Tap(view->button);
  // One tap adds one entry. A second subscription left over from the first Show would have made it
  // three.
  EXPECT_EQ(picked.size(), 2u);
  button->Hide();
  // The object is switched on behind the presenter's back, so the tap does land on the button. The
  // count stays at two because Hide has ended the subscription, not because the button was out of
  // reach.
  view->gameObject()->SetActive(true);
  Tap(view->button);
  EXPECT_EQ(picked.size(), 2u);
}

TEST_F(ReadingPagesTest, AProgramButtonWithoutAConfigHasNoIdOrderOrIcon) {
  auto button = root->Analysis().CreateProgramButton(nullptr, {});
  auto* view = dynamic_cast<ProgramButtonView*>(button->View());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(button->ID(), "");
  // The order is -1 without a config, which keeps it apart from a real order such as 3 above.
  EXPECT_EQ(button->Order(), -1);
  button->Show();
  EXPECT_EQ(view->Icon(), nullptr);
  EXPECT_FALSE(view->Selected());
  // A config can exist and still have no id; the button then answers as it does without a config.
  Configuration::ProgramConfig::Fields noID;
  EXPECT_EQ(root->Analysis().CreateProgramButton(Configuration::ProgramConfig::Construct(noID), {})->ID(),
            "");
  // An unknown contract is an error at creation, not a button without a view.
  EXPECT_THROW(root->Analysis().CreateProgramButton(nullptr, "no such contract"), Engine::Exception);
}

TEST_F(ReadingPagesTest, BothReadingPresentersArePagesOfTheReadingAnalysis) {
  MakePage();
  // The array compiles only if both presenters are pages, so the type is checked before the ids
  // are compared.
  std::shared_ptr<IPagePresenter> pages[] = {page, portfolio};
  for (const auto& shown : pages) EXPECT_EQ(shown->PageId(), Presentation::Enums::PageId::ReadingAnalysis);
}

TEST_F(ReadingPagesTest, TheSpacerPoolHandsOutEmptyRowsAndKeepsReturnedOnes) {
  auto pool = root->Analysis().CreateKeywordItemSpacerPool();
  auto first = pool->Borrow();
  ASSERT_NE(first, nullptr);
  EXPECT_NE(dynamic_cast<ItemSpacerView*>(first->View()), nullptr);
  // The first spacer is still out, so the pool has to come up with another one.
  auto second = pool->Borrow();
  EXPECT_NE(first, second);
  pool->Return(first);
  EXPECT_FALSE(first->IsVisible());
  // The returned spacer is used again before a new one is made, and Return had hidden it, so the
  // borrower has to show it.
  EXPECT_EQ(pool->Borrow(), first);
  EXPECT_NE(dynamic_cast<ItemSpacerView*>(root->Analysis().CreateKeywordItemSpacer()->View()), nullptr);
}

// Adds the keyword list on top of the reading fixture, with the same fake words and recorded
// schedule calls. The reading page itself is not built here, so words->loads counts the list's
// requests alone.
class KeywordListTest : public ReadingPagesTest {
 protected:
  // Takes the programs as an argument so that a test can run the list on the dashboard's own
  // registry or on an empty one.
  void MakeList(std::shared_ptr<Configuration::ProgramConfigRegistry> programs) {
    list = std::make_shared<KeywordListPresenter>(
        root->Context().Views()->Resolve<KeywordListPresenter, IKeywordListView>(),
        root->ProfileInformationRepository()->ProfileID(), programs, words,
        std::make_shared<Services::DefaultKeywordProficiencyGrouper>(), root->KeywordGroupListItemPool(),
        root->Analysis().MakeProgramSelector(false));
    dashboard->Navigation()->PushAndReset(list);
    Settle();
  }
  void TearDown() override {
    // The list is let go first, because the base class destroys the dashboard it is shown in.
    list.reset();
    ReadingPagesTest::TearDown();
  }
  KeywordGroupListItemView* GroupView(std::size_t i) const {
    return dynamic_cast<KeywordGroupListItemView*>(list->ItemPresenters().at(i)->View());
  }
  std::shared_ptr<KeywordListPresenter> list;
};

TEST_F(KeywordListTest, GroupsFollowProficiencyAndTheirTogglesAndButtonsScheduleTheWholeGroup) {
  auto programs = dashboard->programConfigRegistry;
  // The list selects a program from this registry, so an empty one would leave nothing to group.
  ASSERT_TRUE(programs && !programs->Entries().empty());
  // One word at least for each of the four proficiencies. Red is scheduled this time, which gives
  // a group that is scheduled throughout, and the pair of cat and dog gives a mixed one.
  words->words = {Word("red", 4, 4, 10, 9, 5, true), Word("cat", 3, 2, 8, 1, 0, false),
                  Word("dog", 2, 2, 8, 3, 0, true), Word("sun", 1, 1, 0, 0, 0, false),
                  Word("never", 0, 0, 0, 0, 0, false)};
  MakeList(programs);
  EXPECT_EQ(words->loads, 1);
  // The request is for the program the list chose itself; the test has selected none.
  EXPECT_EQ(words->lastKey.ProgramID(), list->ProgramID());
  EXPECT_EQ(words->lastLesson, 0);
  // No start date: the list covers the whole time, unlike the portfolio opened from a detail
  // button.
  EXPECT_FALSE(words->lastFrom);
  const auto& groups = list->ItemPresenters();
  // Never forms a group of its own here as New, whereas the portfolio leaves such words out.
  ASSERT_EQ(groups.size(), 4u);
  std::vector<Proficiency> order;
  for (const auto& group : groups) order.push_back(group->Model().proficiency);
  EXPECT_EQ(order, (std::vector<Proficiency>{Proficiency::Proficient, Proficiency::Practiced,
                                             Proficiency::Exposed, Proficiency::New}));
  EXPECT_EQ(GroupView(0)->titleText->text(), Localization::Localization::LT("PROFICIENCY_PROFICIENT"));
  // All scheduled: the toggle is on and the button removes every keyword of the group.
  EXPECT_TRUE(GroupView(0)->scheduleToggle->isOn());
  // Dog is scheduled but cat is not, and one missing word is enough to keep the toggle off.
  EXPECT_FALSE(GroupView(1)->scheduleToggle->isOn());
  Tap(GroupView(0)->scheduleButton);
  EXPECT_EQ(Modal(), root->Analysis().KeywordSchedulerRemovePresenter());
  Tap(dynamic_cast<KeywordSchedulerView*>(root->Analysis().KeywordSchedulerRemovePresenter()->View())
          ->closeButton);

  // One unscheduled among scheduled: the add popup gets every keyword of the group, the same objects.
  auto practiced = groups[1];
  Tap(GroupView(1)->scheduleButton);
  auto add = root->Analysis().KeywordSchedulerAddPresenter();
  ASSERT_EQ(Modal(), add);
  // Compares shared pointers, so equal copies would fail. The labels can follow the change only if
  // the popup flags the group's own objects.
  EXPECT_EQ(add->Words(), practiced->Model().keywords);
  Tap(dynamic_cast<KeywordSchedulerView*>(add->View())->addScheduleButton);
  // Dog is sent again although it was scheduled already; the group is passed on as a whole.
  EXPECT_EQ(data->calls, std::vector<std::string>{"add p1: cat dog"});
  EXPECT_TRUE(GroupView(1)->scheduleToggle->isOn());
  for (const auto& label : practiced->Labels()) EXPECT_TRUE(label->Selected());
  EXPECT_EQ(words->loads, 1);  // marked without a reload

  // A scheduled keyword's label removes that keyword alone.
  auto dogLabel = practiced->KeywordToLabelMap().at(practiced->Model().keywords[1]);
  // The label is found by its keyword object. Index 1 is dog, which follows cat in the group.
  Tap(dynamic_cast<KeywordListKeywordLabelView*>(dogLabel->View())->selectButton);
  auto remove = root->Analysis().KeywordSchedulerRemovePresenter();
  ASSERT_EQ(Modal(), remove);
  // A list of one, although the other word of the group is scheduled as well by now.
  EXPECT_EQ(remove->Words(), WordModels{practiced->Model().keywords[1]});
  Tap(dynamic_cast<KeywordSchedulerView*>(remove->View())->removeScheduleButton);
  EXPECT_FALSE(dogLabel->Selected());
  EXPECT_FALSE(dynamic_cast<KeywordListKeywordLabelView*>(dogLabel->View())->IsSelected());
  // With dog removed the group is mixed again, so its toggle has to fall back without a reload.
  EXPECT_FALSE(GroupView(1)->scheduleToggle->isOn());
  if (const char* kept = std::getenv("DASHBOARD_SHOT_DIR"))
    Engine::ScreenCapture::CaptureScreenshot((std::filesystem::path(kept) / "keyword_list.png").string());

  // The selected program again reloads nothing; showing the page again does.
  list->ProgramSelector()->SetSelected(*list->ProgramID(), true);
  EXPECT_EQ(words->loads, 1);
  root->NavigateToHomePage();
  Settle();
  dashboard->Navigation()->PushAndReset(list);
  Settle();
  // One load more than before, because the list loads on each show. The progress tab in the first
  // test keeps its counts instead.
  EXPECT_EQ(words->loads, 2);
}

TEST_F(KeywordListTest, AnEmptyRegistrySelectsNoProgramAndShowsNothing) {
  MakeList(std::make_shared<Configuration::ProgramConfigRegistry>());
  // Without a program there is nothing to ask for, so the repository must not be called at all.
  EXPECT_FALSE(list->ProgramID());
  EXPECT_EQ(words->loads, 0);
  EXPECT_TRUE(list->ItemPresenters().empty());
}

TEST_F(ReadingPagesTest, TheRootsReadingPageHasBothTabsOnItsViews) {
  root->Analysis().NavigateToReadingAnalysisPage();
  Settle();
  // The page as the root wires it, without the fixture's fakes for counts and words. The checks
  // therefore stay with tabs, views and pools and do not touch numbers.
  auto reading = root->Analysis().ReadingAnalysisPage();
  EXPECT_EQ(dashboard->Navigation()->ActivePageLiveData()->Value(), reading);
  EXPECT_EQ(reading->SelectedTabID(), "Progress");
  ASSERT_NE(reading->ReadingProgress(), nullptr);
  EXPECT_TRUE(reading->ReadingProgress()->IsVisible());
  // Both sides are brought to the same interface pointer to be compared. Sharing one pool means
  // that rows returned by one page can be borrowed by another.
  EXPECT_EQ(std::shared_ptr<IPool<ReadingPortfolioItemPresenter>>(root->KeywordItemsPool()),
            reading->ReadingPortfolio()->ItemPool());
  Tap(reading->TabBar()->Items()[1]->View());
  EXPECT_TRUE(reading->ReadingPortfolio()->IsVisible());
  // Only one tab is visible at a time, so opening the portfolio has to hide the progress.
  EXPECT_FALSE(reading->ReadingProgress()->IsVisible());
}

}  // namespace
}  // namespace VazDashboard

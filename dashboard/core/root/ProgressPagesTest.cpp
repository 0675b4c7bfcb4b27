// The overall progress, achievements, vocabulary size and partner sync pages and the details home
// on the dashboard's own view templates: what they show, their taps, and answers that arrive late
// or for a child no longer selected.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>

#include "dashboard/analysis/details/DetailsHome.h"
#include "dashboard/analysis/details/KeywordsProgress.h"
#include "dashboard/core/DefaultPool.h"
#include "dashboard/core/LiveData.h"
#include "dashboard/core/root/HomeTestKit.h"
#include "dashboard/data/MilestonesSummary.h"
#include "dashboard/data/ProfileInformation.h"
#include "dashboard/data/ProgramConfigRegistry.h"
#include "dashboard/data/ProgramProgress.h"
#include "dashboard/data/ProgressModels.h"
#include "dashboard/data/UnreadContentService.h"
#include "dashboard/data/WordStatistics.h"
#include "dashboard/home/Achievements.h"
#include "dashboard/home/LearningPath.h"
#include "dashboard/home/PartnerSync.h"
#include "dashboard/home/VocabularySize.h"
#include "dashboard/widgets/Graph.h"
#include "dashboard/widgets/Labels.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace VazDashboard {
namespace {

using Model::ProfileProgressModel;
using Model::ProgramProgressModel;
using ProfileID = std::shared_ptr<Model::Data::MutableLiveData<std::string>>;

// Answers stay open until the test gives them, per key.
template <class R>
class Pending {
 public:
  Engine::Task<R> Ask(const std::string& key) {
    asked.push_back(key);
    sources[key].emplace_back();
    return sources[key].back().Task();
  }
  void Answer(const std::string& key, R value) {
    for (auto& source : sources[key]) source.TrySetResult(value);
    sources[key].clear();
  }
  std::vector<std::string> asked;

 private:
  std::map<std::string, std::vector<Engine::TaskCompletionSource<R>>> sources;
};

using Progress = std::shared_ptr<const ProfileProgressModel>;
class ProgressAnswers : public Repository::ProgramProgress::IProfileProgressRepository, public Pending<Progress> {
 public:
  Engine::Task<Progress> GetAsync(const std::string& profileID, bool) override { return Ask(profileID); }
};

using Settings = std::shared_ptr<Model::ProfileSettingsModel>;
class SettingsAnswers : public Repository::Profile::IProfileSettingsRepository, public Pending<Settings> {
 public:
  Engine::Task<Settings> GetProfileSettings(const std::string& profileID) override { return Ask(profileID); }
  Engine::Task<> SaveProfileSettings(const Model::ProfileSettingsModel& model) override {
    saved.emplace_back(model.ID(), model.HoplarkSync());
    return Engine::Task<>::CompletedTask();
  }
  std::vector<std::pair<std::string, bool>> saved;
};

using Vocabulary = std::shared_ptr<const Model::VocabularySizeModel>;
class VocabularyAnswers : public Repository::VocabularySize::IVocabularySizeRepository, public Pending<Vocabulary> {
 public:
  Engine::Task<Vocabulary> GetVocabulary(const std::string& profileID) override { return Ask(profileID); }
};

using Summary = std::shared_ptr<const Model::MilestonesSummaryModel>;
class SummaryAnswers : public Repository::MilestonesSummary::IMilestonesSummaryRepository, public Pending<Summary> {
 public:
  Repository::MilestonesSummary::SummaryTask GetAsync(const Model::ProfileProgramID& id, bool) override {
    return Ask(id.ToString());
  }
};

// Programs seen since they last changed, by program id.
class Unread : public Services::IUnreadContentService<ProgramProgressModel> {
 public:
  bool IsUnread(const ProgramProgressModel& item) override { return !seen.count(item.ID().ProgramID().value_or("")); }
  void SetAsLatest(const ProgramProgressModel& item) override { seen.insert(item.ID().ProgramID().value_or("")); }
  std::set<std::string> seen;
};

Progress ProgressOf(const std::string& profile, std::vector<ProgramProgressModel> programs) {
  return std::make_shared<const ProfileProgressModel>(profile, std::move(programs));
}

ProgramProgressModel Program(const std::string& profile, const std::string& program, int order, int activities,
                             int completed) {
  return ProgramProgressModel(profile, program, order, 0, 0, 0, 0, activities, completed);
}

class ProgressPagesTest : public HomeTestKit::OpenDashboardTest {
 protected:
  void SetUp() override {
    OpenDashboardTest::SetUp();
    texts->SetLocalized("DATE_FORMAT", "yyyy-MM-dd");
    texts->SetLocalized("DASHBOARD_PROGRAM_RHYME", "Rhyme Time");
    texts->SetLocalized("MILESTONE_ONE", "First words");
    texts->SetLocalized("MILESTONE_TWO", "Ten words");
    Open();
    ASSERT_FALSE(HasFatalFailure());
    profileID = root->ProfileInformationRepository()->ProfileID();
    profileID->SetValue("p1");
    Settle();
  }
  static void Tap(Engine::Component* component) {
    ASSERT_NE(component, nullptr);
    Engine::Vector3 corners[4];
    static_cast<Engine::RectTransform*>(component->transform())->GetWorldCorners(corners);
    Engine::Input::TouchDown(0, {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    Engine::Input::TouchUp(0);
    StepFrames(2);
  }
  template <class P, class I, class V>
  V* Resolve(const std::string& contract = {}) {
    auto* view = dynamic_cast<V*>(root->Views()->Resolve<P, I>(contract));
    EXPECT_NE(view, nullptr);
    return view;
  }
  std::shared_ptr<Configuration::ProgramConfig> Config(const std::string& id) { return root->Programs()->Get(id); }

  ProfileID profileID;
};

std::vector<std::string> PercentTexts(const LearningPathPresenter& path) {
  std::vector<std::string> shown;
  for (const auto& bar : path.ProgressBars())
    shown.push_back(dynamic_cast<LearningPathProgressBarView*>(bar->View())->completionPercentLabel->text());
  return shown;
}

TEST_F(ProgressPagesTest, TheOverallProgressPageOpensOnTheLearningPathAndABarOpensThatProgramsAchievements) {
  root->NavigateToOverallProgressPage();
  Settle();
  auto page = root->OverallProgressPage();
  auto path = page->LearningPath();
  ASSERT_EQ(path->ProgressBars().size(), root->Programs()->Entries().size());
  EXPECT_TRUE(path->IsVisible());
  // The sample progress: rhyme 2 of 10, no sound, zentri 5 of 10.
  EXPECT_EQ(PercentTexts(*path), (std::vector<std::string>{"20%", "0%", "50%"}));
  auto* first = dynamic_cast<LearningPathProgressBarView*>(path->ProgressBars()[0]->View());
  EXPECT_EQ(first->programLabel->label->text(), "Rhyme Time");

  auto* view = dynamic_cast<OverallProgressView*>(page->TypedView());
  Tap(view->timeButton.Get());
  EXPECT_FALSE(path->IsVisible());
  Tap(view->milestonesButton.Get());
  EXPECT_TRUE(path->IsVisible());

  Tap(first);
  Settle();
  auto achievements = root->AchievementsPage();
  ASSERT_TRUE(achievements->ProgramConfig);
  EXPECT_EQ(achievements->ProgramConfig->ID(), std::optional<std::string>("rhyme"));
  EXPECT_TRUE(achievements->IsVisible());
  EXPECT_EQ(achievements->MilestoneTable()->Items().size(), achievements->ProgramConfig->Milestones().size());
}

TEST_F(ProgressPagesTest, BarsShowFlooredPercentsDropAnswersForAnotherChildAndFillAgainEachTimeTheyAppear) {
  struct Case {
    int activities, completed;  // no model when activities < 0
    const char* text;
    bool noProgress;
  } cases[] = {{-1, 0, "0%", true},       {0, 0, "0%", true},          {1000, 999, "99%", false},
               {1000, 9, "0%", true},     {100, 29, "29%", false},     {100, 53, "53%", false},
               {100, 57, "57%", false},   {3, 2, "66%", false}};
  auto answers = std::make_shared<ProgressAnswers>();
  const Engine::Color programColor{0.9f, 0.3f, 0.1f, 1};
  LearningPathPresenter::Bars bars;
  std::vector<LearningPathProgressBarView*> views;
  std::vector<ProgramProgressModel> programs, complete;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    Configuration::ProgramConfig::Fields fields;
    fields.id = "program" + std::to_string(i);
    fields.color = programColor;
    auto* view = Resolve<LearningPathProgressBarPresenter, ILearningPathProgressBarView, LearningPathProgressBarView>(
        "Level" + std::to_string(i % 3 + 1));
    views.push_back(view);
    bars.push_back(std::make_shared<LearningPathProgressBarPresenter>(view, Configuration::ProgramConfig::Construct(fields)));
    if (cases[i].activities >= 0) programs.push_back(Program("p2", *fields.id, 0, cases[i].activities, cases[i].completed));
    complete.push_back(Program("p1", *fields.id, 0, 10, 10));
  }
  std::vector<std::string> opened;
  auto path = std::make_shared<LearningPathPresenter>(
      Resolve<LearningPathPresenter, ILearningPathView, LearningPathView>(), answers, bars, profileID,
      [&](std::shared_ptr<Configuration::ProgramConfig> program) { opened.push_back(*program->ID()); });
  path->Show();
  path->Show();  // already shown: no second refresh
  Settle();
  EXPECT_EQ(answers->asked, (std::vector<std::string>{"p1"}));

  profileID->SetValue("p2");
  Settle();
  answers->Answer("p1", ProgressOf("p1", complete));  // for the child no longer selected
  Settle();
  for (const auto* view : views) EXPECT_NE(view->completionPercentLabel->text(), "100%");
  answers->Answer("p2", ProgressOf("p2", programs));
  StepFrames(60);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].text);
    auto* view = views[i];
    EXPECT_EQ(view->completionPercentLabel->text(), cases[i].text);
    const Engine::Color mark = cases[i].noProgress ? view->noProgressColor : programColor;
    EXPECT_EQ(view->completionPercentLabel->color(), mark);
    EXPECT_EQ(view->arrowGraphic->color(), mark);
    EXPECT_EQ(view->fillGraphic->color(), programColor);
    const float share = cases[i].activities > 0 ? float(cases[i].completed) / float(cases[i].activities) : 0.0f;
    EXPECT_FLOAT_EQ(view->CurrentFilledPercentage(), share);
    const float height = static_cast<Engine::RectTransform*>(view->fillRt->parent())->rect().height;
    EXPECT_NEAR(view->fillRt->rect().height, height * share, 0.01f);
  }

  // An absent answer keeps what the bars show.
  profileID->SetValue("p3");
  Settle();
  answers->Answer("p3", nullptr);
  Settle();
  EXPECT_EQ(views[2]->completionPercentLabel->text(), "99%");

  // Leaving and coming back: the bars fill up again from the bottom.
  path->Hide();
  Step();
  path->Show();
  EXPECT_EQ(views[2]->CurrentFilledPercentage(), 0.0f);
  EXPECT_NEAR(views[2]->fillRt->rect().height, 0.0f, 0.01f);
  Step();
  EXPECT_LT(views[2]->CurrentFilledPercentage(), 0.5f);
  StepFrames(60);
  EXPECT_FLOAT_EQ(views[2]->CurrentFilledPercentage(), 0.999f);

  views[4]->button->onClick.Invoke();
  EXPECT_EQ(opened, (std::vector<std::string>{"program4"}));
}

Summary SummaryOf(const std::string& key, std::vector<std::pair<std::string, Model::Medal>> milestones) {
  std::vector<std::shared_ptr<const Model::MilestoneModel>> rows;
  for (const auto& [title, medal] : milestones)
    rows.push_back(std::make_shared<const Model::MilestoneModel>(title, Engine::DateTime(2026, 3, 4), medal, nullptr));
  (void)key;
  return std::make_shared<const Model::MilestonesSummaryModel>(Model::ProfileProgramID(), std::move(rows));
}

TEST_F(ProgressPagesTest, AchievementsShowTheProgramsMilestonesAndOnlyTheLastRefreshFillsTheTable) {
  auto summaries = std::make_shared<SummaryAnswers>();
  auto pool = std::make_shared<DefaultPool<MilestoneTableItemPresenter>>([this] {
    return std::make_shared<MilestoneTableItemPresenter>(
        Resolve<MilestoneTableItemPresenter, IMilestoneTableItemView, MilestoneTableItemView>());
  });
  auto table = std::make_shared<MilestoneTablePresenter>(
      Resolve<MilestoneTablePresenter, IMilestoneTableView, MilestoneTableView>(), summaries, pool);
  auto* view = Resolve<AchievementsPresenter, IAchievementsView, AchievementsView>();
  auto page = std::make_shared<AchievementsPresenter>(view, profileID, table);
  auto row = [&](std::size_t i) { return dynamic_cast<MilestoneTableItemView*>(table->Items()[i]->View()); };

  page->ProgramConfig = Config("rhyme");
  page->Show();
  Settle();
  EXPECT_EQ(view->programNameLabel->text(), "rhyme");
  summaries->Answer("p1-rhyme", SummaryOf("", {{"MILESTONE_ONE", Model::Medal::Gold}, {"MILESTONE_TWO", Model::Medal::None}}));
  Settle();
  ASSERT_EQ(table->Items().size(), 2u);
  EXPECT_EQ(row(0)->titleLabel->text(), "First words");
  EXPECT_EQ(row(0)->dateLabel->text(), "2026-03-04");
  EXPECT_TRUE(row(0)->achievedObject->activeSelf());
  EXPECT_EQ(row(1)->titleLabel->text(), "Ten words");
  EXPECT_FALSE(row(1)->achievedObject->activeSelf());
  const std::set<MilestoneTableItemPresenter*> first{table->Items()[0].get(), table->Items()[1].get()};

  // Program B leaves only B's rows, on A's row presenters.
  page->Hide();
  page->ProgramConfig = Config("zentri");
  page->Show();
  EXPECT_TRUE(table->Items().empty());
  summaries->Answer("p1-zentri", SummaryOf("", {{"MILESTONE_TWO", Model::Medal::Bronze}}));
  Settle();
  ASSERT_EQ(table->Items().size(), 1u);
  EXPECT_TRUE(first.count(table->Items()[0].get()));
  EXPECT_EQ(row(0)->titleLabel->text(), "Ten words");

  // Two quick switches: the first child's late summary is dropped.
  profileID->SetValue("p2");
  profileID->SetValue("p3");
  Settle();
  summaries->Answer("p2-zentri", SummaryOf("", {{"MILESTONE_ONE", Model::Medal::Gold}, {"MILESTONE_TWO", Model::Medal::Gold}}));
  Settle();
  EXPECT_TRUE(table->Items().empty());
  summaries->Answer("p3-zentri", nullptr);  // absent: an empty table
  Settle();
  EXPECT_TRUE(table->Items().empty());

  // Without a program the key has none and the name stays.
  page->Hide();
  page->ProgramConfig = nullptr;
  page->Show();
  Settle();
  EXPECT_EQ(summaries->asked.back(), "p3-");
  EXPECT_EQ(view->programNameLabel->text(), "zentri");

  // Without a date pattern a row shows no date rather than the pattern's key as one.
  texts->SetLocalized("DATE_FORMAT", "");
  auto item = pool->Borrow();
  item->SetModel(SummaryOf("", {{"MILESTONE_ONE", Model::Medal::Gold}})->Milestones()[0]);
  EXPECT_EQ(dynamic_cast<MilestoneTableItemView*>(item->View())->dateLabel->text(), "");
}

TEST_F(ProgressPagesTest, VocabularySizeDrawsTheCurrentChildsCountsAndItsInfoButtonOpensThePopup) {
  auto answers = std::make_shared<VocabularyAnswers>();
  auto graph = root->VocabularySizeGraph();
  auto page = std::make_shared<VocabularySizePresenter>(
      Resolve<VocabularySizePresenter, IVocabularySizeView, VocabularySizeView>(), profileID, answers, graph, [] {});
  page->Show();
  profileID->SetValue("p2");
  Settle();
  EXPECT_EQ(answers->asked, (std::vector<std::string>{"p1", "p2"}));
  answers->Answer("p1", std::make_shared<const Model::VocabularySizeModel>("p1", std::vector<int64_t>(10, 50)));
  Settle();
  EXPECT_TRUE(graph->GraphData().empty());
  const std::vector<int64_t> counts{40, 31, 25, 20, 12, 9, 5, 3, 1, 0};
  answers->Answer("p2", std::make_shared<const Model::VocabularySizeModel>("p2", counts));
  Settle();
  ASSERT_EQ(graph->GraphData().size(), 1u);
  const auto& series = graph->GraphData()[0];
  EXPECT_EQ(series.DataPoints, (std::vector<float>{40, 31, 25, 20, 12, 9, 5, 3, 1, 0}));
  EXPECT_EQ(series.HighlightPoints, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(series.ColumnCount, 10);
  EXPECT_EQ(series.StartAtColumnIndex, 0);
  EXPECT_FALSE(series.PreviousValue || series.NextValue);
  std::vector<std::string> labels;
  for (const auto& label : graph->HorizontalLabels()) labels.push_back(label->Text());
  EXPECT_EQ(labels, (std::vector<std::string>{"Short Term Memory", " ", " ", " ", " ", " ", " ", "Long Term Memory"}));
  page->Hide();

  root->NavigateToVocabularySizePage();
  Settle();
  auto* view = dynamic_cast<VocabularySizeView*>(root->VocabularySizePage()->TypedView());
  Tap(view->infoButton.Get());
  auto popup = std::dynamic_pointer_cast<VocabularySizeInfoPresenter>(dashboard->Navigation()->ActiveModal());
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->IsVisible());
  Tap(dynamic_cast<VocabularySizeInfoView*>(popup->TypedView())->closeButton2.Get());
  EXPECT_FALSE(popup->IsVisible());
}

TEST_F(ProgressPagesTest, PartnerSyncStoresTheSwitchForTheSelectedChildAndShowsItOnReopening) {
  root->NavigateToHoplarkSync();
  Settle();
  auto sync = std::dynamic_pointer_cast<HoplarkSyncPresenter>(dashboard->Navigation()->ActiveModal());
  ASSERT_NE(sync, nullptr);
  auto* view = dynamic_cast<HoplarkSyncView*>(sync->TypedView());
  EXPECT_FALSE(view->syncToggle->isOn());
  Tap(view->syncToggle.Get());
  Settle();
  auto stored = root->ProfileSettingsRepository()->GetProfileSettings("p1");
  ASSERT_TRUE(StepUntilDone([&] { return stored.IsCompleted(); }));
  EXPECT_TRUE(stored.Result()->HoplarkSync());
  Tap(view->closeButton1.Get());
  EXPECT_FALSE(view->gameObject()->activeSelf());

  root->NavigateToHoplarkSync();
  Settle();
  auto again = std::dynamic_pointer_cast<HoplarkSyncPresenter>(dashboard->Navigation()->ActiveModal());
  ASSERT_NE(again, nullptr);
  ASSERT_NE(again, sync);
  EXPECT_TRUE(dynamic_cast<HoplarkSyncView*>(again->TypedView())->syncToggle->isOn());
}

TEST_F(ProgressPagesTest, PartnerSyncAcrossASwitchMidLoadSavesForTheChildWhoseFlagItShows) {
  auto settings = std::make_shared<SettingsAnswers>();
  auto* view = Resolve<HoplarkSyncPresenter, IHoplarkSyncView, HoplarkSyncView>();
  auto sync = std::make_shared<HoplarkSyncPresenter>(view, profileID, settings);
  sync->Show();
  Settle();
  profileID->SetValue("p2");
  Settle();
  EXPECT_EQ(settings->asked, (std::vector<std::string>{"p1", "p2"}));
  auto on = [](const std::string& id) {
    auto model = std::make_shared<Model::ProfileSettingsModel>(id);
    model->SetHoplarkSync(true);
    return model;
  };
  settings->Answer("p1", on("p1"));  // late: p2 is selected now
  Settle();
  EXPECT_FALSE(view->syncToggle->isOn());
  EXPECT_TRUE(settings->saved.empty());

  settings->Answer("p2", on("p2"));
  Settle();
  EXPECT_TRUE(view->syncToggle->isOn());
  // The loaded flag moving the switch is stored again, same child, same value.
  EXPECT_EQ(settings->saved, (std::vector<std::pair<std::string, bool>>{{"p2", true}}));

  profileID->SetValue("p3");
  Settle();
  view->syncToggle->SetIsOn(false);  // while p3's flag is still loading
  EXPECT_EQ(settings->saved.back(), (std::pair<std::string, bool>{"p2", false}));
  settings->Answer("p3", nullptr);  // nothing stored reads as off
  Settle();
  EXPECT_FALSE(view->syncToggle->isOn());
  view->syncToggle->SetIsOn(true);
  EXPECT_EQ(settings->saved.back(), (std::pair<std::string, bool>{"p3", true}));

  sync->Hide();
  view->syncToggle->SetIsOn(false);
  EXPECT_EQ(settings->saved.size(), 3u);
}

TEST_F(ProgressPagesTest, DetailsHomeListsProgramsInOrderAndReportsTheirTaps) {
  auto answers = std::make_shared<ProgressAnswers>();
  auto unread = std::make_shared<Unread>();
  auto pool = std::make_shared<DefaultPool<KeywordsProgressPresenter>>([this, unread] {
    return std::make_shared<KeywordsProgressPresenter>(
        Resolve<KeywordsProgressPresenter, IKeywordsProgressView, KeywordsProgressView>(),
        std::make_shared<UnreadIndicatorPresenter>(
            Resolve<UnreadIndicatorPresenter, IUnreadIndicatorView, UnreadIndicatorView>(), unread));
  });
  std::vector<std::string> lists, deliverables;
  int infos = 0;
  auto* view = Resolve<DetailsHomePresenter, IDetailsHomeView, DetailsHomeView>();
  auto home = std::make_shared<DetailsHomePresenter>(
      view, "p1", answers, pool, root->Programs(), [&](const std::string& id) { lists.push_back(id); },
      [&](const std::string& id) { deliverables.push_back(id); }, [&] { ++infos; });
  EXPECT_THROW(DetailsHomePresenter(view, "p1", answers, pool, root->Programs(), nullptr, [](const std::string&) {},
                                    [] {}),
               Engine::ArgumentNullException);

  home->Show();
  Settle();
  answers->Answer("p1", ProgressOf("p1", {Program("p1", "zentri", 3, 3, 2), Program("p1", "rhyme", 1, 0, 0),
                                          Program("p1", "sound", 2, 10, 10)}));
  Settle();
  ASSERT_EQ(home->ItemPresenters().size(), 3u);
  struct Row {
    const char* program;
    const char* text;
    bool progress;
    float share;
  } rows[] = {{"rhyme", "0<size=40>%</size>", false, 0}, {"sound", "100<size=40>%</size>", true, 1},
              {"zentri", "66<size=40>%</size>", true, 2.0f / 3}};
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(rows[i].program);
    const auto& item = home->ItemPresenters()[i];
    auto* row = dynamic_cast<KeywordsProgressView*>(item->View());
    EXPECT_EQ(item->Model().ID().ProgramID(), std::optional<std::string>(rows[i].program));
    EXPECT_EQ(row->completionPercentText->text(), rows[i].text);
    EXPECT_EQ(row->completionPercentText->color(), rows[i].progress ? row->hasProgressTextColor : row->noProgressTextColor);
    const float width = static_cast<Engine::RectTransform*>(row->fillRt->parent())->rect().width;
    EXPECT_NEAR(row->fillRt->rect().width, width * rows[i].share, 0.01f);
    EXPECT_TRUE(item->UnreadIndicator()->Visible);
  }

  auto& zentri = home->ItemPresenters()[2];
  auto* zentriRow = dynamic_cast<KeywordsProgressView*>(zentri->View());
  zentriRow->barButton->onClick.Invoke();
  EXPECT_EQ(lists, (std::vector<std::string>{"zentri"}));
  EXPECT_TRUE(zentri->UnreadIndicator()->Visible);
  zentriRow->programButton->onClick.Invoke();
  EXPECT_EQ(deliverables, (std::vector<std::string>{"zentri"}));
  EXPECT_FALSE(zentri->UnreadIndicator()->Visible);
  view->infoButton->onClick.Invoke();
  EXPECT_EQ(infos, 1);

  // Hidden: every row back in the pool, and a new show lists them again on the same rows.
  auto shown = home->ItemPresenters();
  home->Hide();
  EXPECT_TRUE(home->ItemPresenters().empty());
  for (const auto& item : shown) EXPECT_FALSE(item->IsVisible());
  home->SetProfileID("p2");
  home->Show();
  Settle();
  answers->Answer("p2", ProgressOf("p2", {}));
  Settle();
  EXPECT_TRUE(home->ItemPresenters().empty());
  zentriRow->barButton->onClick.Invoke();
  EXPECT_EQ(lists.size(), 1u);
}

TEST_F(ProgressPagesTest, TheRootsKeywordsProgressPoolMakesRowsWithTheirOwnUnreadDots) {
  auto pool = root->KeywordsProgressListItemPool();
  ASSERT_EQ(pool, root->KeywordsProgressListItemPool());
  auto a = pool->Borrow(), b = pool->Borrow();
  ASSERT_NE(a->UnreadIndicator(), b->UnreadIndicator());
  EXPECT_NE(dynamic_cast<KeywordsProgressView*>(a->View()), nullptr);
  EXPECT_NE(a->UnreadIndicator()->View(), nullptr);
  a->UnreadIndicator()->SetAsLatest(Program("p1", "rhyme", 1, 4, 0));  // seen before one more was done
  a->SetModel(Program("p1", "rhyme", 1, 4, 1));
  a->Show();
  EXPECT_TRUE(a->UnreadIndicator()->Visible);
  EXPECT_FALSE(b->UnreadIndicator()->Visible);
  pool->Return(a);
  EXPECT_EQ(pool->Borrow(), a);
}

}  // namespace
}  // namespace VazDashboard

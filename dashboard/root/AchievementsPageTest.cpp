// The achievements page: the program's milestones, filled by the last refresh only.
#include "dashboard/root/ProgressPagesTest.h"

#include "dashboard/home/Achievements.h"
#include "dashboard/home/MilestoneTable.h"
#include "dashboard/home/MilestoneTableItem.h"
#include "platform/ui/Image.h"

namespace VazDashboard {

Summary SummaryOf(const std::string& key, std::vector<std::pair<std::string, Model::Medal>> milestones) {
  std::vector<std::shared_ptr<const Model::MilestoneModel>> rows;
  for (const auto& [title, medal] : milestones)
    rows.push_back(
        std::make_shared<const Model::MilestoneModel>(title, Engine::DateTime(2026, 3, 4), medal, nullptr));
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
  // The program by its name as the other pages write it.
  EXPECT_EQ(view->programNameLabel->text(), "Rhyme");
  summaries->Answer("p1-rhyme", SummaryOf("", {{"MILESTONE_ONE", Model::Medal::Gold},
                                               {"MILESTONE_TWO", Model::Medal::None}}));
  Settle();
  ASSERT_EQ(table->Items().size(), 2u);
  EXPECT_EQ(row(0)->titleLabel->text(), "First words");
  EXPECT_EQ(row(0)->dateLabel->text(), "2026-03-04");
  EXPECT_TRUE(row(0)->achievedObject->activeSelf());
  EXPECT_EQ(row(1)->titleLabel->text(), "Ten words");
  EXPECT_FALSE(row(1)->achievedObject->activeSelf());
  // A milestone not reached has no date (its model's is a default), and a picture in its medal's place.
  EXPECT_EQ(row(1)->dateLabel->text(), "");
  EXPECT_NE(row(1)->medalImage->sprite(), nullptr);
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
  summaries->Answer("p2-zentri", SummaryOf("", {{"MILESTONE_ONE", Model::Medal::Gold},
                                                {"MILESTONE_TWO", Model::Medal::Gold}}));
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
  EXPECT_EQ(view->programNameLabel->text(), "Zentri");

  // Without a date pattern a row shows no date rather than the pattern's key as one.
  texts->SetLocalized("DATE_FORMAT", "");
  auto item = pool->Borrow();
  item->SetModel(SummaryOf("", {{"MILESTONE_ONE", Model::Medal::Gold}})->Milestones()[0]);
  EXPECT_EQ(dynamic_cast<MilestoneTableItemView*>(item->View())->dateLabel->text(), "");
}

}  // namespace VazDashboard

// The home page's skills widget, its chart and percent, and the analysis pages its items open.
#include "dashboard/home/Home.h"
#include "dashboard/root/AnalysisModule.h"
#include "dashboard/root/CompositionRoot.h"
#include "dashboard/root/HandwritingModule.h"
#include "dashboard/root/HomeModule.h"
#include "dashboard/root/HomeWidgetsTest.h"
#include "dashboard/root/ReportsModule.h"
#include "dashboard/root/RootContext.h"
#include "dashboard/root/RootModule.h"
#include "dashboard/root/SpeechModule.h"
#include "dashboard/widgets/PieChart.h"

namespace VazDashboard {

// The presenter under test is built here over the root's own skills view, with a FixedSkills that
// hands out set scores and a Pages that notes which page was asked for. No real scores or
// navigation take part.
TEST_F(HomeWidgetsTest, SkillsShowTheirChildsScoresAlsoAfterASwitchAndTapsOpenTheirPagesOnce) {
  ASSERT_NE(skillsView, nullptr);
  // The root's own presenter was given this same view, so it is hidden first; otherwise two
  // presenters would write to the same labels and charts.
  root->Home().HomePage()->SkillsProgress()->Hide();
  auto summarizer = std::make_shared<FixedSkills>();
  Pages pages;
  skillsPresenter =
      std::make_shared<SkillsProgressWidgetPresenter>(skillsView, profileID, summarizer, &pages);
  skillsPresenter->Show();
  Settle();
  EXPECT_EQ(summarizer->asked.back(), Model::ProfileProgramID::GetForProfile("p1"));
  struct Shown {
    SkillsProgressWidgetitem* item;
    float chart;
    const char* text;
  };
  // The chart keeps the raw score while the label rounds to a whole percent: 0.506 stays 0.506 in
  // the ring but reads "51", where cutting off the fraction would give "50".
  const Shown shown[] = {{&skillsView->listeningItem, 0, "0"},
                         {&skillsView->readingItem, 0.25f, "25"},
                         {&skillsView->speakingItem, 1, "100"},
                         {&skillsView->writingItem, 0.506f, "51"}};
  for (const auto& s : shown) {
    EXPECT_FLOAT_EQ(s.item->progressBar->segments[0].value, s.chart);
    EXPECT_EQ(s.item->percentageLabel->text(), s.text);
  }
  EXPECT_FLOAT_EQ(skillsView->readingItem.progressBar->segments[0].fillImage->fillAmount(), 0.25f);

  // Another child while shown: that child's scores at once, never the last child's.
  summarizer->scores[0] = 0.5f;
  // The score is changed before the profile, so the questions asked for p2 already find 0.5 and
  // the label reads "50".
  profileID->SetValue("p2");
  Step();
  EXPECT_EQ(summarizer->asked.back(), Model::ProfileProgramID::GetForProfile("p2"));
  EXPECT_EQ(skillsView->listeningItem.percentageLabel->text(), "50");
  // Hidden, a switch is shown at the next show.
  skillsPresenter->Hide();
  const auto asks = summarizer->asked.size();
  profileID->SetValue("p1");
  Step();
  EXPECT_EQ(summarizer->asked.size(), asks);
  skillsPresenter->Show();
  Settle();
  EXPECT_EQ(summarizer->asked.back(), Model::ProfileProgramID::GetForProfile("p1"));
  // Tapped in the order listening, reading, speaking, writing; the expected list has the same
  // order, and a tap handled twice would show up as an extra entry.
  for (auto* item : {&skillsView->listeningItem, &skillsView->readingItem, &skillsView->speakingItem,
                     &skillsView->writingItem})
    Tap(item->button.Get());
  EXPECT_EQ(pages.opened, (std::vector<std::string>{"phoneme", "reading", "speech", "prewriting"}));
}

TEST_F(HomeWidgetsTest, TheRootsSkillsItemsOpenTheFourAnalysisPages) {
  ASSERT_NE(skillsView, nullptr);
  Settle();
  struct Case {
    SkillsProgressWidgetitem* item;
    const char* page;
  };
  const Case cases[] = {{&skillsView->listeningItem, "PhonemeAnalysisPresenter"},
                        {&skillsView->readingItem, "ReadingAnalysisPresenter"},
                        {&skillsView->speakingItem, "SpeechAnalysisPresenter"},
                        {&skillsView->writingItem, "WritingAnalysisPresenter"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    root->NavigateToHomePage();
    Settle();
    Tap(c.item->button.Get());
    auto active = dashboard->Navigation()->ActivePageLiveData()->Value();
    ASSERT_NE(active, nullptr);
    // typeid gives the presenter's real class only through a reference to the object; on the
    // pointer it would name the pointer type.
    const IPagePresenter& shown = *active;
    EXPECT_EQ(SimpleTypeName(typeid(shown)), c.page);
  }
}

}  // namespace VazDashboard

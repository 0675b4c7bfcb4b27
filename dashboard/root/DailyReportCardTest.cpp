// The home page's daily card and its popup: the card's level, lesson and study time, the kept
// card shown by a tap, and the popup's messages by the category table.
#include "dashboard/root/InboxWidgetTest.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/TaskExtensions.h"
#include "dashboard/home/DailyReport.h"
#include "dashboard/home/HoplarkSync.h"
#include "dashboard/home/InboxWidget.h"
#include "dashboard/home/LearningPathProgressBar.h"
#include "dashboard/home/MilestoneTableItem.h"
#include "dashboard/home/ProgramsProgressWidget.h"
#include "dashboard/home/SkillsProgressWidgetitem.h"
#include "dashboard/home/VocabularySize.h"
#include "dashboard/widgets/NavigationBar.h"
#include "dashboard/widgets/PlaceholderPage.h"
#include "dashboard/widgets/ViewPlacement.h"
#include "engine/localization/Localization.h"
#include "platform/input/UIEvent.h"
#include "platform/render/Compositor.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace VazDashboard {
namespace {

using Model::CategorizedStatistic;

// One statistic for each of the five known categories, with a count of zero and no date. With no
// dates to tell them apart, the popup test expects the messages in just this order.
std::vector<CategorizedStatistic> AllCategories() {
  const std::optional<Engine::DateTime> never;
  return {CategorizedStatistic(0, CategorizedStatistic::LearnedSongCountTextID, never),
          CategorizedStatistic(0, CategorizedStatistic::LearnedKeywordCountTextID, never),
          CategorizedStatistic(0, CategorizedStatistic::CompletedActivityCountTextID, never),
          CategorizedStatistic(0, CategorizedStatistic::ReadBookCountTextID, never),
          CategorizedStatistic(0, CategorizedStatistic::SpokenSentenceCountTextID, never)};
}

// Copies the labels' texts in order, so that a test can compare the whole popup with one list.
std::vector<std::string> Texts(const std::vector<Engine::Ref<Engine::Text>>& labels) {
  std::vector<std::string> texts;
  for (const auto& label : labels) texts.push_back(label->text());
  return texts;
}

}  // namespace

TEST_F(InboxWidgetTest, TheDailyCardShowsLevelLessonAndStudyTimeInHoursAndMinutes) {
  struct Case {
    Engine::TimeSpan study;
    const char* shown;
  };
  // The hours are the total and not the hour of the day: 25 hours stay "25h" and don't wrap round
  // to "01h". 95 minutes split into 1 hour and 35 minutes, and 59 stay below the first hour.
  // MinValue must read as zero and not as a huge negative time.
  const std::vector<Case> cases = {
      {Engine::TimeSpan::Zero(), "Study time: 00h 00m"},
      {Engine::TimeSpan::FromMinutes(95), "Study time: 01h 35m"},
      {Engine::TimeSpan::FromHours(25), "Study time: 25h 00m"},
      {Engine::TimeSpan::FromMinutes(59), "Study time: 00h 59m"},
      {Engine::TimeSpan::MinValue(), "Study time: 00h 00m"},  // no study time known
  };
  auto& inbox = Inbox();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    // The preview is made straight from a card, with no need to show the widget. Level 2 and
    // lesson 7 are the same in each case, so only the study time varies.
    auto preview = inbox.CreateDailyReportPreview(Card("d", 2, 7, c.study));
    EXPECT_EQ(preview.studyDuration, c.shown);
    EXPECT_EQ(preview.currentLevelName, "Level 2");
    EXPECT_EQ(preview.currentLessonName, "Lesson 7");
  }
}

// Follows the daily button through the widget's life: before a card has come, after one, after a
// hide and show, and while hidden.
TEST_F(InboxWidgetTest, TheDailyTapPresentsTheKeptCardOnceAfterHideAndShow) {
  auto& inbox = Inbox();
  profiles->Select("p1", "Mia");
  inbox.Show();
  Settle();
  view->dailyReportButton->onClick.Invoke();  // before any card: the all-zero card
  ASSERT_EQ(daily->displayed.size(), 1u);
  EXPECT_EQ(daily->displayed[0].Level(), 0);
  EXPECT_EQ(daily->displayed[0].StudyDuration(), Engine::TimeSpan::Zero());

  // Answers for the profile selected above, so the widget takes the card as its own and fills the
  // section's labels.
  daily->Answer("p1", Card("d1", 3, 4, Engine::TimeSpan::FromMinutes(95)));
  Settle();
  EXPECT_EQ(view->dailyReportSection.studyDurationLabel->text(), "Study time: 01h 35m");
  EXPECT_EQ(view->dailyReportSection.levelNameLabel->text(), "Level 3");
  // Hiding and showing again must leave exactly one handler on the button and keep the card. A
  // handler left behind by Hide would make the next tap display the card twice and bring the count
  // to three.
  inbox.Hide();
  inbox.Show();
  Settle();
  view->dailyReportButton->onClick.Invoke();
  // Two in all: the zero card from the first tap and "d1" from this one.
  ASSERT_EQ(daily->displayed.size(), 2u);
  EXPECT_EQ(daily->displayed[1].ID(), "d1");
  // The weekly button hands over the profile's ID, where the daily one hands over a whole card.
  view->weeklyReportButton->onClick.Invoke();
  EXPECT_EQ(weekly->displayed, (std::vector<std::string>{"p1"}));
  inbox.Hide();
  view->dailyReportButton->onClick.Invoke();  // hidden: no handler
  EXPECT_EQ(daily->displayed.size(), 2u);
}

TEST_F(InboxWidgetTest, TheDailyPopupShowsTheCardsLevelDateAndSixMessagesAndClosesThreeWays) {
  // Closing ends the popup, so each of the three buttons needs a full round with a popup of its
  // own.
  for (const char* close : {"closeButton1", "closeButton2", "closeButton3"}) {
    SCOPED_TRACE(close);
    // The five category totals at the end are zero too, and "nobody" matches no profile, which
    // brings out the fallback name.
    auto card = DailyReportCardModel("nobody", 3, 5, Engine::TimeSpan::FromMinutes(20), AllCategories(), 0, 0,
                                     0, 0, 0);
    root->DailyReportPopup(card);
    auto popup = std::dynamic_pointer_cast<DailyReportPresenter>(dashboard->Navigation()->ActiveModal());
    ASSERT_NE(popup, nullptr);
    auto* v = dynamic_cast<DailyReportView*>(popup->TypedView());
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->gameObject()->name(), "DailyReport");
    EXPECT_TRUE(popup->IsVisible());
    EXPECT_EQ(v->levelText->text(), "Now at level 3");
    // The date is shown in local time. Near midnight that can be another day than the stored one,
    // so the expected text goes through the same conversion.
    EXPECT_EQ(v->subtitleText->text(), card.GeneratedDate().ToLocalTime().ToString("yyyy-MM-dd"));
    // Counts of 0 still get their messages, most recent category first; no such child is "Learner".
    const std::vector<std::string> expected = {
        "Learner: level 3, lesson 5.",    "Learner sang 0 songs.", "Learner learned 0 words.",
        "Learner finished 0 activities.", "Learner read 0 books.", "Learner spoke 0 sentences."};
    // The messages may arrive some frames after the popup opens, so the test steps until the whole
    // list matches. On a timeout it prints the first label.
    EXPECT_TRUE(StepUntilDone([&] { return Texts(v->reportTexts) == expected; })) << Texts(v->reportTexts)[0];
    Settle();
    EXPECT_FALSE(v->previousButton->gameObject()->activeSelf());
    EXPECT_TRUE(v->nextButton->gameObject()->activeSelf());
    // A framed window over a dimmed page that takes the taps around it.
    auto* backdrop = v->transform()->Find("Backdrop");
    ASSERT_NE(backdrop, nullptr);
    auto* dim = backdrop->GetComponent<Engine::Image>();
    ASSERT_NE(dim, nullptr);
    // The dimming must be clearly visible, and raycastTarget makes the backdrop catch taps that
    // would otherwise reach the page behind it.
    EXPECT_GE(dim->color().a, 0.4f);
    EXPECT_TRUE(dim->raycastTarget);
    ASSERT_NE(v->transform()->Find("Window"), nullptr);
    EXPECT_EQ(v->levelText->transform()->parent(), v->transform()->Find("Window"));
    // Takes a picture only if the environment variable names a folder, and only in the first
    // round, since the popup looks the same in the others and would overwrite the file.
    if (const char* kept = std::getenv("DASHBOARD_SHOT_DIR"); kept && std::string(close) == "closeButton1")
      Engine::ScreenCapture::CaptureScreenshot((std::filesystem::path(kept) / "daily_report.png").string());

    // The level changing meanwhile leaves the card's level.
    root->ProfileInformationRepository()->Level()->SetValue(9);
    EXPECT_EQ(v->levelText->text(), "Now at level 3");

    Engine::Ref<Engine::Button> button = std::string(close) == "closeButton1"   ? v->closeButton1
                                         : std::string(close) == "closeButton2" ? v->closeButton2
                                                                                : v->closeButton3;
    // Closing may destroy the view, so from here on it is looked at only through this reference,
    // which can be tested, and no longer through v.
    Engine::Ref<DailyReportView> alive(v);
    button->onClick.Invoke();
    Step();
    EXPECT_FALSE(popup->IsVisible());
    // Either outcome counts as closed: the view is gone, or it is still there but not active in
    // the scene.
    EXPECT_TRUE(!alive || !alive->gameObject()->activeInHierarchy());
  }
}

// First checks the message list on its own, then the same card in a popup, where three messages
// meet six labels.
TEST_F(InboxWidgetTest, DailyMessagesFollowTheCategoryTableAndFillOnlyTheLabelsThereAre) {
  const std::optional<Engine::DateTime> never;
  // The numbers in the messages come from the card's totals and not from the statistics: each
  // statistic has a count of 1, but the texts say 11 books and 7 activities. The statistics decide
  // which messages appear and in what order, and one with an unknown ID adds none.
  auto card = DailyReportCardModel(
      "p1", 2, 4, Engine::TimeSpan::Zero(),
      {CategorizedStatistic(1, CategorizedStatistic::ReadBookCountTextID, never),
       CategorizedStatistic(1, "SOMETHING_ELSE", never),
       CategorizedStatistic(1, CategorizedStatistic::CompletedActivityCountTextID, never)},
      7, 8, 9, 10, 11);
  EXPECT_EQ(DailyReportPresenter::CreateReportTextList(card, "Mia"),
            (std::vector<std::string>{"Mia: level 2, lesson 4.", "Mia read 11 books.",
                                      "Mia finished 7 activities."}));
  // A text that asks for an argument it isn't given yields an empty message, and the list keeps
  // its length. The proper text is put back right after, as the popup below needs it.
  db->SetLocalized("DAILY_REPORT_CARD_TXT_12", "{0} read {7} books.");
  EXPECT_EQ(DailyReportPresenter::CreateReportTextList(card, "Mia")[1], "");
  db->SetLocalized("DAILY_REPORT_CARD_TXT_12", "{0} read {1} books.");

  // The popup over a profile of the test's: its name, three messages, the other labels untouched.
  root->DailyReportPopup(Card("p0", 1, 1, Engine::TimeSpan::Zero()));
  auto shown = std::dynamic_pointer_cast<DailyReportPresenter>(dashboard->Navigation()->ActiveModal());
  ASSERT_NE(shown, nullptr);
  auto* v = dynamic_cast<DailyReportView*>(shown->TypedView());
  shown->Hide();
  // Marks each label, so one that was never written can be told from one that was written as
  // empty.
  for (auto& label : v->reportTexts) label->SetText("-");
  profiles->Select("p1", "Mia");
  DailyReportPresenter popup(v, profiles, profiles->level);
  popup.Show();
  popup.SetModel(card);
  // Waits for the first label to change and then compares all six: three messages, and three marks
  // still in place.
  ASSERT_TRUE(StepUntilDone([&] { return v->reportTexts[0]->text() != "-"; }));
  EXPECT_EQ(Texts(v->reportTexts), (std::vector<std::string>{"Mia: level 2, lesson 4.", "Mia read 11 books.",
                                                             "Mia finished 7 activities.", "-", "-", "-"}));
  popup.Hide();
}

}  // namespace VazDashboard

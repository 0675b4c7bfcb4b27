// The inbox's weekly messages: the level message first, the others in an order drawn from the
// seed, blank and ill-formed texts, and a nameless child.
#include "dashboard/root/InboxWidgetTest.h"

#include <algorithm>
#include <set>

#include "dashboard/data/profile/ProfileInformationModel.h"
#include "dashboard/data/profile/ProfileInformationRepository.h"
#include "dashboard/home/InboxWidget.h"
#include "dashboard/home/WeeklyReportMessages.h"
#include "dashboard/widgets/NavigationBar.h"
#include "dashboard/widgets/PlaceholderPage.h"
#include "engine/localization/Localization.h"
#include "platform/runtime/Random.h"
#include "platform/ui/Text.h"

namespace VazDashboard {

TEST_F(InboxWidgetTest, TheLevelMessageComesFirstAndTheOthersInAnOrderDrawnFromTheSeed) {
  auto& inbox = Inbox();
  profiles->Select("p1", "Mia");
  inbox.Show();
  Settle();
  Engine::Random::InitState(7);
  weekly->Answer("p1", WeeklyReport("3"));
  Settle();
  const auto shown = Messages();
  ASSERT_EQ(shown.size(), 5u);
  EXPECT_EQ(shown[0], "Mia is studying level 3.");
  std::vector<std::string> rest(shown.begin() + 1, shown.end()),
      expected = {"4 activities Mia chose, 12 words.", "Mia was tested on 20 words, 17 right.",
                  "Mia did 6 suggested activities, 30 words.", "Mia will test 8 and review 9."};
  std::sort(rest.begin(), rest.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(rest, expected);

  // The same seed draws the same order; the builder gives the popup the same messages.
  Engine::Random::InitState(7);
  EXPECT_EQ(WeeklyReportMessages::Create(*WeeklyReport("3"), "Mia"), shown);
  std::set<std::vector<std::string>> orders;
  for (int seed = 0; seed < 20; ++seed) {
    Engine::Random::InitState(seed);
    orders.insert(InboxWidgetPresenter::CreateWeeklyReportTextList(*WeeklyReport("3"), "Mia"));
  }
  EXPECT_GT(orders.size(), 1u);
}

TEST_F(InboxWidgetTest, BlankTextsAreLeftOutIllFormedOnesAreEmptyAndANamelessChildIsLearner) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> texts;  // over the fixture's texts
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"first blank",
       {{"WEEKLY_REPORT_CARD_TXT_01", "  "},
        {"WEEKLY_REPORT_CARD_TXT_02", " "},
        {"WEEKLY_REPORT_CARD_TXT_03", " "},
        {"WEEKLY_REPORT_CARD_TXT_04", "\t"},
        {"WEEKLY_REPORT_CARD_TXT_05", " "}},
       {""}},
      {"only the first",
       {{"WEEKLY_REPORT_CARD_TXT_02", " "},
        {"WEEKLY_REPORT_CARD_TXT_03", " "},
        {"WEEKLY_REPORT_CARD_TXT_04", " "},
        {"WEEKLY_REPORT_CARD_TXT_05", " "}},
       {"Learner is studying level 3."}},
      {"ill-formed",
       {{"WEEKLY_REPORT_CARD_TXT_01", "{0} {5}"},
        {"WEEKLY_REPORT_CARD_TXT_02", "{0"},
        {"WEEKLY_REPORT_CARD_TXT_03", " "},
        {"WEEKLY_REPORT_CARD_TXT_04", " "},
        {"WEEKLY_REPORT_CARD_TXT_05", " "}},
       {"", ""}},
      // A missing text comes back as its key in braces: not blank, so its message is kept, and
      // as a format it is ill-formed.
      {"missing", {}, {"", "", "", "", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto texts = std::make_shared<Localization::Internal::LocalizationDatabase>();
    if (c.texts.empty()) {
      Localization::Localization::SetDB(texts);
    } else {
      SetUpTexts(texts);
      for (const auto& [key, text] : c.texts) texts->SetLocalized(key, text);
      Localization::Localization::SetDB(texts);
    }
    EXPECT_EQ(WeeklyReportMessages::Create(*WeeklyReport("3"), "Learner"), c.expected);
  }
  Localization::Localization::SetDB(db);

  // No profile yet, then a profile without a name: "Learner" in every message.
  auto& inbox = Inbox();
  profiles->id->SetValue("p1");
  EXPECT_EQ(inbox.ProfileName(), "Learner");
  profiles->profile->SetValue(std::make_shared<ProfileInformationModel>("p1", "", nullptr));
  EXPECT_EQ(inbox.ProfileName(), "Learner");
  inbox.Show();
  Settle();
  weekly->Answer("p1", WeeklyReport("2"));
  Settle();
  for (const auto& text : Messages()) EXPECT_NE(text.find("Learner"), std::string::npos) << text;
}

}  // namespace VazDashboard

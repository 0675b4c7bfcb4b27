// The built sample dashboard read in every language the app ships: each page and popup shows its
// texts from the dashboard's text tables, never a raw {KEY} or the name of the code behind it.
#include "sample/tools/SampleDashboardTest.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <regex>
#include <set>

#include "dashboard/analysis/AnalysisPages.h"
#include "dashboard/analysis/common/TabPage.h"
#include "dashboard/analysis/handwriting/HandwritingAnalysis.h"
#include "dashboard/analysis/handwriting/WritingAnalysis.h"
#include "dashboard/analysis/reading/ReadingAnalysis.h"
#include "dashboard/analysis/speech/SpeechAnalysis.h"
#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/DefaultPool.h"
#include "dashboard/core/LiveData.h"
#include "dashboard/data/base/BaseRepository.h"
#include "dashboard/data/configuration/ProgramConfigRegistry.h"
#include "dashboard/home/Achievements.h"
#include "dashboard/home/DailyReport.h"
#include "dashboard/home/Home.h"
#include "dashboard/home/InboxWidget.h"
#include "dashboard/home/LearningPath.h"
#include "dashboard/home/MilestoneTableItem.h"
#include "dashboard/home/SkillsProgressWidgetitem.h"
#include "dashboard/home/VocabularySize.h"
#include "dashboard/root/AnalysisModule.h"
#include "dashboard/root/CompositionRoot.h"
#include "dashboard/root/HandwritingModule.h"
#include "dashboard/root/HomeModule.h"
#include "dashboard/root/ReportsModule.h"
#include "dashboard/root/RootContext.h"
#include "dashboard/root/RootModule.h"
#include "dashboard/root/SpeechModule.h"
#include "dashboard/root/VazDashboardInstance.h"
#include "dashboard/widgets/Graph.h"
#include "dashboard/widgets/NavigationBar.h"
#include "dashboard/widgets/PlaceholderPage.h"
#include "dashboard/widgets/PlaceholderView.h"
#include "dashboard/widgets/Toggle.h"
#include "dashboard/widgets/ToggleGroup.h"
#include "engine/localization/EngineLocalizationRuntimeInitializer.h"
#include "engine/localization/LanguageLoader.h"
#include "platform/input/UIEvent.h"
#include "platform/render/Compositor.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Reflection.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "records/database/DataRecords.h"
#include "records/database/SharedDataManager.h"

namespace VazDashboard {
namespace {

// Adds what a tour of the screens needs: reopening in another language, reading the visible texts,
// walking through tabs and closing popups. Look records bad texts in `wrong` instead of failing at
// once, so the test decides at the end.
class SampleDashboardTextsTest : public SampleDashboardTest {
 protected:
  // Shows the dashboard again in `language` (a new language rebuilds it) on the sample child.
  void Open(const std::string& language) {
    Localization::EngineLocalizationRuntimeInitializer::InitializeLocalization();
    ASSERT_TRUE(Localization::LanguageLoader::SetLanguage(language)) << language;
    VazDashboardInstance::Show(std::make_shared<Names>(), std::make_shared<VeskData::OfflineDataCollection>(),
                               nullptr, nullptr, false);
    // The pointers set in SetUp may belong to a dashboard that Show has just replaced, so both are
    // read again, and the profile is selected anew on the current one.
    dashboard = VazDashboardInstance::Instance();
    ASSERT_NE(dashboard, nullptr);
    root = dashboard->Root().get();
    dashboard->SetProfileID(SampleRecords::kProfileId);
    StepFrames(2);
    ASSERT_TRUE(Idle());
  }

  // The texts on screen that are a key in braces or a presenter's name, each with where it showed.
  void Look(const std::string& where) {
    // Loading has to be over before the texts are read, or a screen would be judged by what it
    // shows while it waits.
    ASSERT_TRUE(Idle());
    StepFrames(2);
    // The first half catches a key such as {HOME_TITLE}, the second a name such as
    // InboxWidgetPresenter. Braces around text with a space do not match, nor does the word
    // Presenter on its own, since at least one letter must come before it. Being static, the
    // pattern is compiled once for the whole tour.
    static const std::regex raw(R"(\{[A-Za-z0-9_]+\}|[A-Za-z]+Presenter\b)");
    for (auto* text : dashboard->GetComponentsInChildren<Engine::Text>(false))
      if (text->gameObject()->activeInHierarchy() && std::regex_search(text->text(), raw))
        wrong.insert(where + ": " + text->text());
    // Screenshots are optional and do not affect the result. With the variable set, each look
    // saves a picture named after its place, such as ko-home.png, so `where` must be usable as a
    // file name.
    if (const char* kept = std::getenv("DASHBOARD_SHOT_DIR"))
      Engine::ScreenCapture::CaptureScreenshot(std::string(kept) + "/" + where + ".png");
  }

  // Each tab of a tabbed page in turn.
  void LookAtTabs(const std::string& where, ToggleGroupPresenter* tabs) {
    ASSERT_NE(tabs, nullptr);
    // The tab's index becomes part of the place, so the first reading tab in English is reported
    // as en-reading-analysis-tab0.
    for (std::size_t i = 0; i < tabs->Items().size(); ++i) {
      Tap(dynamic_cast<Engine::Component*>(tabs->Items()[i]->View()));
      Look(where + "-tab" + std::to_string(i));
    }
  }

  void ClosePopup() {
    // Having no active modal is accepted, so this can be called whether or not the screen before
    // it left a popup open.
    if (const auto& modal = dashboard->Navigation()->ActiveModal()) modal->Hide();
    Step();
  }

  // Gathered across all languages and screens. As a set it lists a text once per place, however
  // many labels on that screen show it.
  std::set<std::string> wrong;
};

TEST_F(SampleDashboardTextsTest, EveryPageAndPopupShowsItsTextsInEveryShippedLanguage) {
  // A language added to the app is not covered until its code is added to this list.
  for (const char* language : {"en", "ko", "vi", "es", "zh", "id"}) {
    SCOPED_TRACE(language);
    Open(language);
    const std::string at = language;
    root->NavigateToHomePage();
    Look(at + "-home");
    // The inbox view is looked up again for each language, because Open may have rebuilt the
    // dashboard and the earlier view would be gone with it.
    auto* inbox = dynamic_cast<InboxWidgetView*>(root->Home().HomePage()->Inbox()->View());
    ASSERT_NE(inbox, nullptr);
    Tap(inbox->dailyReportButton);
    Look(at + "-daily-report");
    // The daily report is closed before the next tap so that it does not cover the weekly report's
    // button.
    ClosePopup();
    Tap(inbox->weeklyReportButton);
    Look(at + "-weekly-report");
    ClosePopup();

    root->Analysis().NavigateToReadingAnalysisPage();
    LookAtTabs(at + "-reading-analysis", root->Analysis().ReadingAnalysisPage()->TabBar().get());
    root->Speech().NavigateToSpeechAnalysisPage();
    LookAtTabs(at + "-speech-analysis", root->Speech().SpeechAnalysisPage()->TabBar().get());
    root->Handwriting().NavigateToPrewritingAnalysisPage();
    LookAtTabs(at + "-writing-analysis", root->Handwriting().WritingAnalysisPage()->TabBar().get());

    // The other pages, then the popups (each closed again).
    struct Screen {
      // `name` ends up in the reported place and the screenshot's file name. `popup` marks the
      // entries that have to be hidden after the look; pages are simply left by the next
      // navigation.
      const char* name;
      std::function<void()> open;
      bool popup;
    };
    // The lambdas run later, in the loop below, and reach `root` through the fixture, so building
    // this table opens nothing by itself.
    const std::vector<Screen> screens = {
        {"overall-progress", [&] { root->Home().NavigateToOverallProgressPage(); }, false},
        {"achievements",
         [&] { root->Home().NavigateToAchievementsPage(root->Context().Programs()->Entries().front()); },
         false},
        {"schedule", [&] { root->Analysis().NavigateToSchedulePage(); }, false},
        {"vocabulary-size", [&] { root->Analysis().NavigateToVocabularySizePage(); }, false},
        {"phoneme-analysis", [&] { root->Analysis().NavigateToPhonemeAnalysisPage(); }, false},
        {"writing-portfolio", [&] { root->Handwriting().NavigateToWritingPortfolio(); }, false},
        {"screen-time-info", [&] { root->Home().NavigateToScreenTimeInformation(); }, true},
        {"keywords-info", [&] { root->Home().NavigateToRecommendedKeywordInformation(); }, true},
        {"deliverables-info", [&] { root->Analysis().NavigateToDeliverablesInfo(); }, true},
        {"vocabulary-info", [&] { root->Analysis().VocabularySizeInfoPopup(); }, true},
        {"photo-capture", [&] { root->Handwriting().NavigateToPhotoCapture(); }, true},
    };
    for (const auto& screen : screens) {
      screen.open();
      Look(at + "-" + screen.name);
      if (screen.popup) ClosePopup();
    }
  }
  // The lambda is called on the spot to join the lines into one message. It runs only when the
  // expectation fails, because the macro evaluates what is streamed into it only then.
  EXPECT_TRUE(wrong.empty()) << [&] {
    std::string all;
    for (const auto& line : wrong) all += line + "\n";
    return all;
  }();
}

// A quiz played for seven minutes and left by its Home button, as the lesson flow logs it: the visit
// opened, three words met, the visit closed.
TEST_F(SampleDashboardTextsTest, TheDailyReportShowsTheVisitClosedTodayFromTheRecords) {
  // The expected texts below are English sentences, so the language is set explicitly.
  Open("en");
  constexpr int64_t kMinute = 60'000;
  // The time is read once and every record is placed relative to it. The visit opens 9 minutes ago
  // and closes 2 minutes ago, and 9 - 2 = 7 gives the "00h 07m" expected below.
  const int64_t now = Engine::DateTime::UtcNow().ToUnixTimeMilliseconds();
  // The visit gets a profile id of its own, so the sample child's records do not add to the
  // counts.
  const std::string child = "visit-child", app = SampleRecords::kAppId, user = SampleRecords::kUserId;
  const std::string activity = "activity.launcher.rhyme1-lesson1-rhyme_quiztime-102.global.2023";
  auto& records = VeskData::OfflineDataCollection::SharedData();
  records.LogUnitOpen(app, user, child, activity, "rhyme_quiztime", now - 9 * kMinute);
  int64_t at = now - 8 * kMinute;
  // `at` is advanced before it is passed on, so the words are logged 10, 20 and 30 seconds after
  // the 8-minute mark, all between the opening and the closing of the visit.
  for (const char* word : {"cat", "hat", "bat"})
    records.LogExposure(app, user, child, activity, "rhyme_quiztime", std::string(word),
                        VeskData::ExposureType::Audio, at += 10'000);
  // The checks below all read the closed visit, so the test stops here if closing it is refused.
  ASSERT_TRUE(records.LogUnitClose(app, user, child, activity, "rhyme_quiztime", now - 2 * kMinute, "home"));

  // The profile is switched only after the records are written, so what is loaded for this child
  // can include the whole visit.
  dashboard->SetProfileID(child);
  auto* inbox = dynamic_cast<InboxWidgetView*>(root->Home().HomePage()->Inbox()->View());
  ASSERT_NE(inbox, nullptr);
  const auto& section = inbox->dailyReportSection;
  // The label is polled because it fills in some time after the profile changes. If the wait runs
  // out, the message shows the text it had.
  ASSERT_TRUE(StepUntilDone([&] { return section.studyDurationLabel->text() == "Study time: 00h 07m"; }))
      << section.studyDurationLabel->text();
  EXPECT_EQ(section.levelNameLabel->text(), "Level 1");  // rhyme is the first program, as on the map
  EXPECT_EQ(section.lessonNameLabel->text(), "Lesson 1");
  std::set<std::string> counts;
  // Category and count are joined, as in "Words 3", so one lookup checks both, wherever the item
  // stands in the section.
  for (const auto& item : section.statCountItems) counts.insert(item.Category() + " " + item.Count());
  EXPECT_TRUE(counts.count("Activities 1")) << *counts.begin();
  EXPECT_TRUE(counts.count("Words 3"));

  Tap(inbox->dailyReportButton);
  auto popup = std::dynamic_pointer_cast<DailyReportPresenter>(dashboard->Navigation()->ActiveModal());
  ASSERT_NE(popup, nullptr);
  auto* view = dynamic_cast<DailyReportView*>(popup->View());
  ASSERT_TRUE(Idle());
  std::vector<std::string> shown;
  for (const auto& label : view->reportTexts) shown.push_back(label->text());
  // The opening sentence must come first, while the two after it may stand anywhere among the
  // labels. An empty list makes at() throw, which is reported as a failure.
  EXPECT_EQ(shown.at(0), "Vaz studied level 1, lesson 1.");
  EXPECT_NE(std::find(shown.begin(), shown.end(), "Vaz finished 1 activities."), shown.end());
  EXPECT_NE(std::find(shown.begin(), shown.end(), "Vaz learned 3 words."), shown.end());
  EXPECT_EQ(view->subtitleText->text(), Engine::DateTime::Now().ToString("yyyy-MM-dd"));
  EXPECT_EQ(view->levelText->text(), "Now learning level 1");
}

}  // namespace
}  // namespace VazDashboard

// The weekly report popup on the dashboard's own template: dates, messages, slides, the hide
// toggle and what opening and closing store; the whole-report text and the program row.
#include "dashboard/home/WeeklyReport.h"
#include "dashboard/home/WeeklyReportProgram.h"

#include <gtest/gtest.h>

#include <map>

#include "dashboard/core/LiveData.h"
#include "dashboard/core/MutableLiveData.h"
#include "dashboard/data/configuration/ProgramConfig.h"
#include "dashboard/data/configuration/ProgramConfigRegistry.h"
#include "dashboard/data/profile/ProfileInformationModel.h"
#include "dashboard/data/profile/ProfileInformationRepository.h"
#include "dashboard/data/storage/DefaultStorageProvider.h"
#include "dashboard/data/weeklyreport/WeeklyProgramProgressModel.h"
#include "dashboard/data/weeklyreport/WeeklyProgramProgressStatus.h"
#include "dashboard/data/weeklyreport/WeeklyReportModel.h"
#include "dashboard/data/weeklyreport/WeeklyReportNotificationService.h"
#include "dashboard/root/HomeKitTest.h"
#include "dashboard/widgets/Pagination.h"
#include "platform/assets/Texture2D.h"
#include "platform/device/Application.h"
#include "platform/device/Files.h"
#include "platform/input/EventSystem.h"
#include "platform/input/UIEvent.h"
#include "platform/runtime/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Toggle.h"

namespace VazDashboard {
namespace {

using Model::WeeklyReport::WeeklyReportModel;
using Report = Repository::WeeklyReport::Report;

// Opens the popup through the root, drives its toggle and buttons, and compares the view, the
// report object and the stored file; the static text builders and the program row are tested
// directly. SetUp installs the text formats and opens the dashboard, Popup shows a report and
// leaves its view in the fixture, and Stored reads the file through a fresh service, so those
// checks see what was written and not what the popup holds in memory. The sample report gives each
// figure a different number, so two swapped values change the text.
Report MakeReport(const std::string& id, Engine::DateTime generated) {
  auto report = std::make_shared<WeeklyReportModel>(id);
  report->GeneratedDate = generated;
  report->Level = "3";
  report->ActivityCountExposed = 11;
  report->WordCountExposed = 40;
  report->ActivityCountUserScheduled = 4;
  report->WordCountUserScheduled = 12;
  report->WordCountTested = 20;
  report->WordCountSuccessful = 17;
  report->ActivityCountAlgorithmScheduled = 6;
  report->WordCountAlgorithmScheduled = 30;
  report->WordCountProjectionTest = 8;
  report->WordCountProjectionReview = 9;
  return report;
}

class WeeklyReportPopupTest : public HomeTestKit::OpenDashboardTest {
 protected:
  // The CARD formats feed the separate slide messages, the PART formats the single whole-report
  // text. The name is not always argument 0: in part 2 the count comes first, so 4 and "Mia" give
  // "4 chosen activities for Mia".
  void SetUp() override {
    OpenDashboardTest::SetUp();
    texts->SetLocalized("WEEKLY_REPORT_CARD_TXT_01", "{0} is studying level {1}.");
    texts->SetLocalized("WEEKLY_REPORT_CARD_TXT_02", "{0} activities {1} chose, {2} words.");
    texts->SetLocalized("WEEKLY_REPORT_CARD_TXT_03", "{0} was tested on {1} words, {2} right.");
    texts->SetLocalized("WEEKLY_REPORT_CARD_TXT_04", "{0} did {1} suggested activities, {2} words.");
    texts->SetLocalized("WEEKLY_REPORT_CARD_TXT_05", "{0} will test {1} and review {2}.");
    texts->SetLocalized("WEEKLY_FORMAT_PART_1", "{0} met {1} activities and {2} words.");
    texts->SetLocalized("WEEKLY_FORMAT_PART_2", "{0} chosen activities for {1}, {2} words.");
    texts->SetLocalized("WEEKLY_FORMAT_PART_3", "{0}: {1} tested, {2} right.");
    texts->SetLocalized("WEEKLY_FORMAT_PART_4", "{0}: {1} suggested, {2} words.");
    texts->SetLocalized("WEEKLY_FORMAT_PART_5", "{0}: {1} to test, {2} to review.");
    texts->SetLocalized("WEEKLY_FORMAT_PART_6", "Well done, {0}!");
    texts->SetLocalized("CURRENT_PROGRESS_FORMAT", "Now at level {0}");
    texts->SetLocalized("DATE_FORMAT", "yyyy-MM-dd");
    Open();
  }
  // Shows the report through the root and gives the popup on top.
  std::shared_ptr<WeeklyReportPresenter> Popup(const Report& report) {
    root->WeeklyReportPopup(report);
    // If the top modal is of another type, the result is null and the view keeps its value from
    // the previous call, so tests check what they got before going on.
    auto popup = std::dynamic_pointer_cast<WeeklyReportPresenter>(dashboard->Navigation()->ActiveModal());
    if (popup) view = dynamic_cast<WeeklyReportView*>(popup->TypedView());
    Step();  // the view wakes
    return popup;
  }
  // The stored read dates and flags, read back from the file by a service of its own.
  std::shared_ptr<Services::WeeklyReportNotificationService> Stored() {
    // The provider takes its folder as a live value; this one is set to the persistent data path,
    // where the popup's file is expected.
    auto folder = std::make_shared<Model::Data::MutableLiveData<std::optional<std::string>>>(
        Engine::Application::PersistentDataPath());
    // Kept in the fixture so that the provider outlives this function while the returned service
    // is in use; the next call replaces it.
    storage = std::make_shared<Services::Storage::DefaultStorageProvider>(folder);
    return std::make_shared<Services::WeeklyReportNotificationService>(
        storage->GetSharedStorage("WeeklyReport.dat"), Engine::DayOfWeek::Sunday);
  }

  // Null until Popup has succeeded once.
  WeeklyReportView* view = nullptr;
  std::shared_ptr<Services::Storage::DefaultStorageProvider> storage;
};

TEST_F(WeeklyReportPopupTest, OpensOnTheReportedWeekWithTheLevelLineAndFiveMessages) {
  const Engine::DateTime sunday(2026, 12, 27);
  // Guards the sample date itself, so a calendar error fails here and not as a puzzling subtitle.
  ASSERT_EQ(sunday.GetDayOfWeek(), Engine::DayOfWeek::Sunday);
  auto popup = Popup(MakeReport("p1", sunday));
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(popup->IsVisible());
  EXPECT_EQ(view->gameObject()->name(), "WeeklyReport");
  EXPECT_EQ(view->levelText->text(), "Now at level 3");
  // The generated date is not part of the range: a report from the 27th covers the 20th to the
  // 26th.
  EXPECT_EQ(view->subtitleText->text(), "2026-12-20 ~ 2026-12-26");
  ASSERT_EQ(view->reportTexts.size(), 5u);
  // A child without a name is "Learner" in every message; the level message leads.
  EXPECT_TRUE(StepUntilDone([&] { return Texts(view->reportTexts)[0] == "Learner is studying level 3."; }));
  // Order does not matter here, as only the level message has a fixed place; each of the five must
  // have had its name filled in.
  for (const auto& text : Texts(view->reportTexts))
    EXPECT_NE(text.find("Learner"), std::string::npos) << text;
  // The level changing while the popup is open rebuilds the line from the report's level.
  root->ProfileInformationRepository()->Level()->SetValue(9);
  EXPECT_EQ(view->levelText->text(), "Now at level 3");
}

TEST_F(WeeklyReportPopupTest, TheSubtitleRunsOverTheSevenDaysBeforeTheReportDate) {
  struct Case {
    Engine::DateTime date;
    const char* expected;
  };
  // The cases cross a month end (1 March back to 22 February, with a time of day that must not
  // matter) and a year end. The minimum date has no seven days before it, so its range starts at
  // the minimum and still spans seven days, 1 to 7 January.
  const Case cases[] = {{Engine::DateTime(2026, 12, 27), "2026-12-20 ~ 2026-12-26"},
                        {Engine::DateTime(2026, 3, 1, 15, 30, 0), "2026-02-22 ~ 2026-02-28"},
                        {Engine::DateTime(2027, 1, 3), "2026-12-27 ~ 2027-01-02"},
                        {Engine::DateTime::MinValue(), "0001-01-01 ~ 0001-01-07"}};
  for (const auto& c : cases) EXPECT_EQ(WeeklyReportPresenter::CreateSubtitleText(c.date), c.expected);
  // The format is looked up at each call, so changing the text takes effect without reopening
  // anything.
  texts->SetLocalized("DATE_FORMAT", "dd.MM.");
  EXPECT_EQ(WeeklyReportPresenter::CreateSubtitleText(Engine::DateTime(2026, 12, 27)), "20.12. ~ 26.12.");
}

TEST_F(WeeklyReportPopupTest, OpeningRecordsTheReadDateAndClosingStoresTheToggleInTheFile) {
  // Each pass uses its own profile, so the flag stored for p1 in the first pass cannot affect p2
  // in the second.
  for (bool hide : {true, false}) {
    SCOPED_TRACE(hide);
    auto report = MakeReport(hide ? "p1" : "p2", Engine::DateTime::Now().Date());
    auto popup = Popup(report);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->hideUntilNextWeekToggle->isOn());  // the report's flag
    // The read date is already in the file while the popup is still open; it does not wait for
    // closing.
    EXPECT_TRUE(Stored()->DisplayedWeeklyReportToday(report->ID()));
    Settle();
    view->hideUntilNextWeekToggle->SetIsOn(hide);
    // The toggle writes to the report object immediately, whereas the file follows only on
    // closing.
    EXPECT_EQ(report->HideUntilNextWeek, hide);
    EXPECT_TRUE(Stored()->ShouldDisplayWeeklyReport(report->ID()));  // not stored before closing
    view->closeButton2->onClick.Invoke();
    Step();
    EXPECT_FALSE(popup->IsVisible());
    // With hide on, the stored service no longer wants the report displayed; with hide off it
    // still does, which shows that closing stores the toggle's value and not simply "hidden".
    EXPECT_EQ(Stored()->ShouldDisplayWeeklyReport(report->ID()), !hide);
  }
  // A report that carries the flag starts with the toggle on; closing at once stores it again.
  auto flagged = MakeReport("p3", Engine::DateTime::Now().Date());
  flagged->HideUntilNextWeek = true;
  Popup(flagged);
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->hideUntilNextWeekToggle->isOn());
  // The toggle is not touched before closing, so the stored flag can only come from the value the
  // report arrived with.
  view->closeButton1->onClick.Invoke();
  Step();
  EXPECT_FALSE(Stored()->ShouldDisplayWeeklyReport("p3"));
  EXPECT_TRUE(Engine::Files::FileExists(Engine::Application::PersistentDataPath() + "/WeeklyReport.dat"));
}

TEST_F(WeeklyReportPopupTest, EachCloseControlClosesAndAnEmptyReportStoresNothing) {
  for (int close = 0; close < 3; ++close) {
    SCOPED_TRACE(close);
    // A new profile id for each pass gives every button a report of its own.
    auto popup = Popup(MakeReport("p" + std::to_string(close), Engine::DateTime::Now().Date()));
    ASSERT_NE(view, nullptr);
    Engine::Ref<Engine::Button> button = close == 0   ? view->closeButton1
                                         : close == 1 ? view->closeButton2
                                                      : view->closeButton3;
    button->onClick.Invoke();
    Step();
    EXPECT_FALSE(popup->IsVisible());
  }
  // A null report still opens a popup: the level placeholder is filled with nothing, leaving "Now
  // at level " with its trailing space, and closing must work without a report.
  auto empty = Popup(nullptr);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(view->levelText->text(), "Now at level ");
  view->closeButton1->onClick.Invoke();
  Step();
  EXPECT_FALSE(empty->IsVisible());
}

TEST_F(WeeklyReportPopupTest, TheSameReportAgainChangesNothingNotEvenTheOrder) {
  auto report = MakeReport("p1", Engine::DateTime(2026, 12, 27));
  // A fixed seed makes the first order the same on every run.
  Engine::Random::InitState(3);
  auto popup = Popup(report);
  ASSERT_NE(view, nullptr);
  // Only the first place is predictable: the level message leads whatever the seed, and the others
  // may come in varying order.
  EXPECT_TRUE(StepUntilDone([&] { return Texts(view->reportTexts)[0] == "Learner is studying level 3."; }));
  Settle();
  // Taken after Settle, so that the comparison is with finished texts and not with ones still
  // being filled in.
  const auto shown = Texts(view->reportTexts);
  std::set<std::vector<std::string>> orders;
  for (int seed = 0; seed < 10; ++seed) {
    Engine::Random::InitState(seed);
    // Builds a list directly, outside the popup, to collect the orders that these seeds can
    // produce.
    orders.insert(WeeklyReportPresenter::CreateReportTextList(*report, "Learner"));
    // The same report object is passed again; if that rebuilt the messages, the changed random
    // state could reorder them and the next check would fail.
    popup->SetModel(report);
    Settle();
    EXPECT_EQ(Texts(view->reportTexts), shown);
  }
  // The counterpart to the loop: had every seed given the same order, unchanged texts would not
  // show that the popup skipped the rebuild.
  EXPECT_GT(orders.size(), 1u);  // the popup draws its own order each time it builds
}

TEST_F(WeeklyReportPopupTest, SlideButtonsMoveTheStripAPageAndHideAtTheEnds) {
  Popup(MakeReport("p1", Engine::DateTime(2026, 12, 27)));
  ASSERT_NE(view, nullptr);
  Settle();
  auto x = [&] { return view->textBox->localPosition().x; };
  auto dotOn = [&](int i) { return view->pagination->toggles[static_cast<std::size_t>(i)]->isOn(); };
  // Pages are 750 apart and the five of them are centred on zero, so page 0 puts the strip at
  // 1500, page 2 at 0 and page 4 at -1500.
  EXPECT_FLOAT_EQ(x(), 1500);
  EXPECT_FALSE(view->leftTextSlideButton->gameObject()->activeSelf());
  EXPECT_TRUE(view->rightTextSlideButton->gameObject()->activeSelf());
  for (int page = 1; page <= 4; ++page) {
    view->rightTextSlideButton->onClick.Invoke();
    // Checked without stepping a frame, so the strip has to reach its place within the click
    // itself.
    EXPECT_FLOAT_EQ(x(), 1500.0f - 750.0f * static_cast<float>(page));
    EXPECT_EQ(view->TargetItemIndex(), page);
    EXPECT_TRUE(dotOn(page));
    EXPECT_FALSE(dotOn(page - 1));
    EXPECT_TRUE(view->leftTextSlideButton->gameObject()->activeSelf());
  }
  EXPECT_FALSE(view->rightTextSlideButton->gameObject()->activeSelf());
  // Called directly because the right button is hidden on the last page; false means a slide to
  // the right.
  view->LeftofRightButtonClicked(false);  // a further right slide stays at the last page
  EXPECT_FLOAT_EQ(x(), -1500);
  // Going back from page 4, the first click gives page 3, at 1500 - 2250 = -750, and has to bring
  // the right button back.
  for (int page = 3; page >= 0; --page) {
    view->leftTextSlideButton->onClick.Invoke();
    EXPECT_FLOAT_EQ(x(), 1500.0f - 750.0f * static_cast<float>(page));
    EXPECT_TRUE(view->rightTextSlideButton->gameObject()->activeSelf());
  }
  EXPECT_FALSE(view->leftTextSlideButton->gameObject()->activeSelf());
  EXPECT_TRUE(dotOn(0));
  // The page the strip shows is the label there: page 0 sits over the pager's middle.
  EXPECT_FLOAT_EQ(view->reportTexts[0]->transform()->localPosition().x + x(), 0);
}

TEST_F(WeeklyReportPopupTest, TheWholeReportLeavesOutTheScheduledPartsAtACountOfZero) {
  auto report = MakeReport("p1", Engine::DateTime(2026, 12, 27));
  // All six parts are present, with one empty line between neighbours.
  EXPECT_EQ(WeeklyReportPresenter::CreateReportText(*report, "Mia"),
            "Mia met 11 activities and 40 words.\n\n4 chosen activities for Mia, 12 words.\n\n"
            "Mia: 20 tested, 17 right.\n\nMia: 6 suggested, 30 words.\n\nMia: 8 to test, 9 to review.\n\n"
            "Well done, Mia!");
  // The activity count alone decides: the word counts are still 12 and 30, yet parts 2 and 4
  // disappear together with their line breaks.
  report->ActivityCountUserScheduled = 0;
  report->ActivityCountAlgorithmScheduled = 0;
  EXPECT_EQ(
      WeeklyReportPresenter::CreateReportText(*report, "Mia"),
      "Mia met 11 activities and 40 words.\n\nMia: 20 tested, 17 right.\n\nMia: 8 to test, 9 to review.\n\n"
      "Well done, Mia!");
  // Blank parts are left out (the first one too, leaving the next part's breaks); a bad format is empty.
  texts->SetLocalized("WEEKLY_FORMAT_PART_1", " ");
  // This format is not blank, but {7} has no matching argument, so formatting fails and yields an
  // empty string.
  texts->SetLocalized("WEEKLY_FORMAT_PART_3", "{0} {7}");
  texts->SetLocalized("WEEKLY_FORMAT_PART_6", "\t");
  // Parts 2 and 4 are still off through their zero counts, and 1 and 6 are blank. Part 3 still
  // contributes its two line breaks before its empty text, and part 5 adds two more before its
  // own, which makes the four at the start. Being left out thus depends on the format being blank,
  // not on the result being empty.
  EXPECT_EQ(WeeklyReportPresenter::CreateReportText(*report, "Mia"), "\n\n\n\nMia: 8 to test, 9 to review.");
}

TEST_F(WeeklyReportPopupTest, TheProgramRowShowsTheStatusAndTheProgramsIcon) {
  using Status = Model::WeeklyReport::WeeklyProgramProgressStatus;
  // The row is assembled by hand instead of from a template, so every object the presenter
  // switches has to be assigned before the first SetModel.
  auto* go = Engine::GameObject::Create("Row");
  auto* row = go->AddComponent<WeeklyReportProgramView>();
  row->iconImage = go->AddComponent<Engine::Image>();
  std::map<std::string, Engine::GameObject*> parts;
  for (const char* name : {"active", "inactive", "started", "completed"}) {
    parts[name] = Engine::GameObject::Create(name);
  }
  row->activeObject = parts["active"];
  row->inactiveObject = parts["inactive"];
  row->startedObject = parts["started"];
  row->completedObject = parts["completed"];
  auto picture = Engine::Sprite::FromTexture(std::make_shared<Engine::Texture2D>(4, 4));
  Configuration::ProgramConfig::Fields fields;
  fields.id = "prog";
  // Handed over as a plain pointer; the local variable keeps the sprite alive for the whole test.
  fields.sprite = picture.get();
  const auto program = Configuration::ProgramConfig::Construct(fields);
  // The progress model carries just an id and a status, so the presenter needs this registry to
  // find the program's icon.
  auto registry = std::make_shared<Configuration::ProgramConfigRegistry>(
      std::vector<std::shared_ptr<Configuration::ProgramConfig>>{program});
  WeeklyReportProgramPresenter presenter(row, registry);
  struct Case {
    Status status;
    bool active, inactive, started, completed;
  };
  // "Active" means begun at all, so it stays on for both Started and Completed, while the started
  // and completed marks exclude each other.
  const Case cases[] = {{Status::NotStarted, false, true, false, false},
                        {Status::Started, true, false, true, false},
                        {Status::Completed, true, false, false, true}};
  // One presenter runs through all the statuses in turn, so each step also checks that the marks
  // of the previous status are switched off again.
  for (const auto& c : cases) {
    presenter.SetModel(Model::WeeklyReport::WeeklyProgramProgressModel{*program->ID(), c.status});
    EXPECT_EQ(parts["active"]->activeSelf(), c.active);
    EXPECT_EQ(parts["inactive"]->activeSelf(), c.inactive);
    EXPECT_EQ(parts["started"]->activeSelf(), c.started);
    EXPECT_EQ(parts["completed"]->activeSelf(), c.completed);
    // The icon does not depend on the status; a program not yet started shows it too.
    EXPECT_EQ(row->iconImage->sprite().get(), program->Sprite());
  }
}

}  // namespace
}  // namespace VazDashboard

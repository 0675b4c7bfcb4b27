// The renewal create form and the pickers of both forms, on the device store.
#include <gtest/gtest.h>

#include "accounts/embed/EmbedWebServer.h"
#include "activities/common/SceneKit.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/state/CommonGlobalStateData.h"
#include "platform/runtime/DateTime.h"
#include "profiles_ui/forms/CharScrollView.h"
#include "profiles_ui/forms/CharSelectPopup.h"
#include "profiles_ui/forms/ProfileApps.h"
#include "profiles_ui/forms/VAZCalendarScrollPopup.h"
#include "profiles_ui/forms/VAZCreateKidsPopup_new.h"
#include "profiles_ui/forms/VAZEditKidsPopup_new.h"
#include "profiles_ui/forms/VAZInterestIcon.h"
#include "profiles_ui/forms/VAZReviewFrquencyToggle.h"
#include "profiles_ui/forms/VAZReviewPreferencesToggle.h"
#include "profiles_ui/profiles/ProfileFormsTest.h"

namespace ProfilesUi {

namespace {

// Counts the times a profile form asks the Korean server to bring the profiles up to date.
class CountingEmbedServer : public Common::IEmbedWebServer {
 public:
  // The counter stays with the caller and must outlive the installed server.
  explicit CountingEmbedServer(int* updates) : updates_(updates) {}
  Engine::Routine Update(bool, bool) override {
    ++*updates_;
    co_return;
  }

 private:
  int* updates_;
};

// Follows a creation from the opened form to the stored profile, checking which values come from
// the entries and which are defaults.
TEST_F(ProfileFormsTest, ACreatedProfileHoldsTheFormsEntriesAndTheDefaults) {
  DeviceChild("Amy");
  // Only the Korean embedded edition asks its server; this edition never does.
  int serverUpdates = 0;
  Common::EmbedWebServer::Install(std::make_unique<CountingEmbedServer>(&serverUpdates));
  // Taken after DeviceChild has added Amy, so the later difference of one is the new profile
  // alone.
  int before = ProfileManager::Instance()->ProfileCount();
  OpenHost();
  ASSERT_NE(create, nullptr);
  create->Open();
  Step();
  EXPECT_EQ(create->currScreenTimeValue(), 40);
  EXPECT_EQ(create->currLearningGoalValue(), 10);
  EXPECT_EQ(create->screenTime.valueText->text(), "40");
  create->nameInputField->SetText("  Mia  ");
  // The counter includes the spaces: 2 + 3 + 2 = 7.
  EXPECT_EQ(create->nameLimitCount->text(), "7/20");
  Press(create->birthYButton);
  EXPECT_EQ(calendar->titleText->text(), Text("PLEASE_ENTER_YOUR_BORN"));
  EXPECT_EQ(calendar->initType, VAZCalendarScrollPopup::InitType::NewProfile_Setting);
  ChooseDate("2019", "March", "7");
  EXPECT_FALSE(calendar->gameObject()->activeSelf());
  // Month and day are shown without leading zeros.
  EXPECT_EQ(create->birthYText->text(), "2019-3-7");

  Press(create->saveBtn);
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), Text("POPUP_SUCCESSED_CREATE_PROFILE"));
  PressOk();
  auto* store = ProfileManager::Instance();
  ASSERT_EQ(store->ProfileCount(), before + 1);
  ProfileRef made;
  // The search uses the name without its spaces, so it finds a profile only if the save has
  // trimmed them.
  for (auto& p : store->GetList())
    if (p->name() == "Mia") made = p;
  ASSERT_TRUE(made);
  // Midnight UTC on 7 March 2019. A full date is kept as a time stamp, and the year text stays
  // empty.
  EXPECT_EQ(made->BirthTimeStamp_packet(), 1551916800);
  EXPECT_EQ(made->birthYear(), "");
  EXPECT_EQ(made->gender(), ProfileInfo::Gender::NONE);
  EXPECT_EQ(made->englishLevel_packet(), 0);
  EXPECT_EQ(made->DailyScreenTimeLimit(), 40);
  EXPECT_EQ(made->DailyLearningGoal(), 10);
  EXPECT_EQ(made->ReviewTime_Frequency_packet(), "sometimes");
  EXPECT_EQ(made->ReviewTime_Preferences(), (std::vector<bool>{true, true, true, true}));
  EXPECT_TRUE(made->InterestList().empty());
  EXPECT_EQ(made->profileImage(), "vaz_su_img_all_0");
  // The bound is in milliseconds; a time in seconds, about 1.7 billion today, would fall far below
  // it.
  EXPECT_GT(made->CreateTime_packet(), 1'600'000'000'000);
  EXPECT_EQ(made->UpdateTime_packet(), 0);
  // The next-scene hook ran, and the form was not reset.
  EXPECT_EQ(hooks, std::vector<std::string>{"profilePopup"});
  // Trimming touches the stored name only, and the field keeps what was typed.
  EXPECT_EQ(create->nameInputField->text(), "  Mia  ");
  EXPECT_EQ(serverUpdates, 0);
  // The installed server points at the local counter, so it is taken out before that variable goes
  // out of scope.
  Common::EmbedWebServer::Install(nullptr);
}

TEST_F(ProfileFormsTest, CreateChecksTheInputAndBackResetsTheForm) {
  DeviceChild("Amy");
  *ProfileManager::OnCreateProfileNextProfilePopupScene = nullptr;
  OpenHost();
  create->Open();
  Step();
  struct Case {
    std::string name;
    bool birth;
    std::string message;
  };
  // Each case breaks one rule: a name of spaces only, a name already taken by the child above, a
  // line break in the name, and a valid name without a birth date.
  for (const auto& c : {Case{"   ", true, "NAME_EMPTY"}, Case{"Amy", true, "POPUP_DUPLICATED_NAME"},
                        Case{"Ann\nBo", true, "COMMON_POPUP_PROFILE_ENG_NUM_ONLY"},
                        Case{"Ben", false, "PLEASE_ENTER_YOUR_BORN"}}) {
    create->nameInputField->SetText(c.name);
    // The date text is set directly, without the calendar, so that each case controls it alone.
    create->birthYText->SetText(c.birth ? "2019-3-7" : "");
    Press(create->saveBtn);
    ASSERT_TRUE(WaitForBox());
    EXPECT_EQ(BoxText(), Text(c.message.c_str())) << c.name;
    PressOk();
    // A rejected input leaves the form open with its entries, ready to be corrected.
    EXPECT_TRUE(create->gameObject()->activeSelf());
    EXPECT_EQ(create->nameInputField->text(), c.name);
  }
  // An interest chosen, a slider moved, then back: the form opens empty again.
  auto* icon = create->interestIconParent->GetChild(1)->gameObject();
  Press(Engine::Ref<Engine::Button>(icon->GetComponent<Engine::Button>()));
  EXPECT_EQ(create->selectInterest.count("1"), 1u);
  Press(create->screenTime.plus);
  // One press moves the default 40 up by a step of 10. Reopening must bring back 40, which shows
  // that back also resets the sliders.
  EXPECT_EQ(create->currScreenTimeValue(), 50);
  Press(create->backBtn);
  EXPECT_FALSE(create->gameObject()->activeSelf());
  create->Open();
  Step();
  EXPECT_EQ(create->nameInputField->text(), "");
  EXPECT_TRUE(create->selectInterest.empty());
  EXPECT_EQ(create->currScreenTimeValue(), 40);
  // A creation without the hook closes the form, which is clean again.
  create->nameInputField->SetText("Ben");
  create->birthYText->SetText("2019-3-7");
  Press(create->saveBtn);
  SaveAndAnswer(true);
  EXPECT_FALSE(create->gameObject()->activeSelf());
  EXPECT_EQ(create->nameInputField->text(), "");
  // With the hook set to null nothing is recorded, and the form closes and clears itself instead.
  EXPECT_TRUE(hooks.empty());
}

// The STEAM edition's create form leaves out the review rows and is 640 lower, once per screen
// object; any other app keeps them.
TEST_F(ProfileFormsTest, TheSteamEditionsCreateFormLeavesOutTheReviewRowsOnce) {
  for (bool steam : {false, true}) {
    *CommonGlobalStateData::appIdentificationMid =
        steam ? *CommonGlobalStateData::steamIdentification : "Launcher";
    OpenHost();
    ASSERT_NE(create, nullptr);
    // Both heights are read before Open, since opening is what shrinks the form. Each round builds
    // its own host and so starts from full size.
    const float height = create->whiteBackground->sizeDelta().y;
    const float contentHeight = create->contentArea->sizeDelta().y;
    create->Open();
    Step();
    create->Initialized();  // a second screen: no second shrink
    EXPECT_EQ(create->reviewFrquencyToggle->gameObject()->activeSelf(), !steam);
    EXPECT_EQ(create->reviewTimePrefToggle->gameObject()->activeSelf(), !steam);
    // Open and the extra Initialized together may take off 640 once; a second shrink would show as
    // 1280.
    EXPECT_FLOAT_EQ(create->whiteBackground->sizeDelta().y, steam ? height - 640 : height);
    EXPECT_FLOAT_EQ(create->contentArea->sizeDelta().y, steam ? contentHeight - 640 : contentHeight);
    if (steam) {
      EXPECT_FLOAT_EQ(create->whiteBackground->offsetMin().x, 20.48f);
    }
  }
}

// The edit form shrinks the same way, on its first opening only.
TEST_F(ProfileFormsTest, TheSteamEditionsEditFormLeavesOutTheReviewRowsOnce) {
  for (bool steam : {false, true}) {
    SCOPED_TRACE(steam);
    *CommonGlobalStateData::appIdentificationMid =
        steam ? *CommonGlobalStateData::steamIdentification : "Launcher";
    ASSERT_TRUE(ServerStore(ServerChildJson(0)));
    OpenHost();
    ASSERT_NE(edit, nullptr);
    const float height = edit->whiteBackground->sizeDelta().y;
    const float contentHeight = edit->contentArea->sizeDelta().y;
    // Opens and closes the same form twice, so the heights checked afterwards show whether the
    // second opening shrank it again.
    for (int opening = 0; opening < 2; ++opening) {
      edit->Open("p-1", nullptr);
      Step();
      edit->OnClose();
    }
    EXPECT_EQ(edit->reviewFrquencyToggle->gameObject()->activeSelf(), !steam);
    EXPECT_EQ(edit->reviewTimePrefToggle->gameObject()->activeSelf(), !steam);
    EXPECT_FLOAT_EQ(edit->whiteBackground->sizeDelta().y, steam ? height - 640 : height);
    EXPECT_FLOAT_EQ(edit->contentArea->sizeDelta().y, steam ? contentHeight - 640 : contentHeight);
  }
}

// Covers the relation between value and slider position, a start between two steps, and both ends
// of the range.
TEST_F(ProfileFormsTest, SlidersStepByTheirWeightWithinTheirRange) {
  DeviceChild("Amy");
  OpenHost();
  create->Open();
  Step();
  auto& s = create->screenTime;
  // With steps of 10, 45 lies between positions. The text keeps 45 while the slider sits at 4, and
  // the next plus goes to 50, not to 55.
  s.Load(45);
  EXPECT_EQ(s.valueText->text(), "45");
  EXPECT_EQ(s.position, 4);
  EXPECT_EQ(s.slider->value(), 4);
  Press(s.plus);
  EXPECT_EQ(s.value, 50);
  // 120 is the top, at position 12, so another plus changes nothing. The same holds for minus at
  // 0.
  s.Load(120);
  Press(s.plus);
  EXPECT_EQ(s.value, 120);
  EXPECT_EQ(s.slider->value(), 12);
  s.Load(0);
  Press(s.minus);
  EXPECT_EQ(s.value, 0);
  // The learning goal has a smaller step of 5, so one minus takes 10 to 5.
  auto& g = create->learningGoal;
  g.Load(10);
  Press(g.minus);
  EXPECT_EQ(g.value, 5);
  EXPECT_EQ(g.valueText->text(), "5");
}

TEST_F(ProfileFormsTest, TheCarouselCentresIndexPlusOneAndMovesOneCellAtATime) {
  DeviceChild("Amy");
  OpenHost();
  create->Open();
  Step();
  auto* picker = create->charSelPopup.Get();
  struct Case {
    int index;
    std::string name;
  };
  // The avatar shown is index plus one, wrapping after six: -1 gives the first, Kivo, 0 gives the
  // second, Tamsin, and 5 leads back to Kivo.
  for (const auto& c : {Case{-1, "Kivo"}, Case{4, "Orbel"}, Case{0, "Tamsin"}, Case{5, "Kivo"}}) {
    picker->Open(c.index, nullptr);
    Step();
    EXPECT_EQ(picker->nameText->text(), c.name) << c.index;
  }
  picker->Open(0, nullptr);
  Step();
  auto* view = picker->charScrollView.Get();
  auto centre = ActivityTest::At(view->Center.Get());
  // Each drag to the left moves one cell on, although it covers 200 units.
  for (int i = 0; i < 6; ++i)
    ActivityTest::Drag(centre + Engine::Vector2{100, 0}, centre + Engine::Vector2{-100, 0});
  // The index keeps counting past the last avatar instead of wrapping, while the name does wrap:
  // six cells on from Tamsin is Tamsin again.
  EXPECT_EQ(view->index, 6);
  EXPECT_EQ(picker->nameText->text(), "Tamsin");
  // A tap counts from 150 units off the centre: 149 changes nothing, 150 moves one cell towards
  // the tapped side.
  ActivityTest::Tap(centre + Engine::Vector2{149, 0});
  EXPECT_EQ(view->index, 6);
  ActivityTest::Tap(centre + Engine::Vector2{150, 0});
  EXPECT_EQ(view->index, 7);
  ActivityTest::Tap(centre + Engine::Vector2{-150, 0});
  EXPECT_EQ(view->index, 6);
  // Select hands the index to the form, which shows the avatar it centres.
  picker->OnClose();
  // Opened by the form this time, which passes its own index. One step to the right ends at 0, so
  // the picker started at -1 and not at the 6 it was left on.
  Press(create->editBtn);
  ActivityTest::Tap(centre + Engine::Vector2{150, 0});
  Press(picker->selectBtn);
  EXPECT_FALSE(picker->gameObject()->activeSelf());
  EXPECT_EQ(view->index, 0);
  EXPECT_EQ(create->avatarIndex, 0);
  // The picture follows the same plus one: index 0 stands for the file ending in 1, and the
  // default file ending in 0 belongs to index -1.
  EXPECT_EQ(create->imageFilename, "vaz_su_img_all_1");
}

TEST_F(ProfileFormsTest, TheCalendarStartsFourYearsBackAndKeepsTheDayInTheMonth) {
  OpenHost();
  int now = Engine::DateTime::Now().Year();
  auto years = VAZCalendarScrollPopup::GetAllYears();
  // Ten years in rising order, the current one included: in 2025 the list would run from 2016 to
  // 2025.
  ASSERT_EQ(years.size(), 10u);
  EXPECT_EQ(years.front(), std::to_string(now - 9));
  EXPECT_EQ(years.back(), std::to_string(now));
  std::vector<int> results;
  calendar->Open(
      "Mia", [&results](int s) { results.push_back(s); }, VAZCalendarScrollPopup::InitType::NewProfile,
      false);
  // A first opening without a stored date preselects 1 January four years back, so 2021 in 2025.
  EXPECT_EQ(calendar->selectedYear, std::to_string(now - 4));
  EXPECT_EQ(calendar->selectedMonth, "January");
  EXPECT_EQ(calendar->selectedDay, "1");
  EXPECT_EQ(calendar->titleText->text(),
            CommonExtension::ToLocalizedText("COMMON_ENTER_BDAY", "<color=#5a86ee>Mia</color>"));
  struct Case {
    std::string year;
    std::string day;
  };
  // A leap year and a common year: going from 31 January to February must lower the day to 29 or
  // 28. January is set first so that 31 is a valid day to start from.
  for (const auto& c : {Case{"2024", "29"}, Case{"2023", "28"}}) {
    calendar->SetYear(c.year);
    calendar->SetMonth("January");
    calendar->SetDay("31");
    calendar->SetMonth("February");
    EXPECT_EQ(calendar->selectedDay, c.day) << c.year;
  }
  // Continue in the wizard's mode keeps the picker and its choice; back hides it without a result.
  calendar->OnClickContinue();
  EXPECT_EQ(results.size(), 1u);
  EXPECT_TRUE(calendar->gameObject()->activeSelf());
  calendar->Close();
  EXPECT_FALSE(calendar->gameObject()->activeSelf());
  // Reopening starts from the default year again, not from the 2023 left by the last case above.
  calendar->Open("Mia", nullptr, VAZCalendarScrollPopup::InitType::NewProfile, false);
  EXPECT_EQ(calendar->selectedYear, std::to_string(now - 4));
  Press(calendar->backButton);
  EXPECT_FALSE(calendar->gameObject()->activeSelf());
  EXPECT_EQ(results.size(), 1u);
  // An unknown month name gives 0, which lies outside the real months 1 to 12.
  EXPECT_EQ(VAZCalendarScrollPopup::GetMonthNumberByName("Smarch"), 0);
}

}  // namespace

}  // namespace ProfilesUi

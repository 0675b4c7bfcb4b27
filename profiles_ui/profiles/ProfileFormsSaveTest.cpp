// The renewal edit form on the server: what a save writes and what a refusal leaves.
#include <gtest/gtest.h>

#include "engine/popups/MessageBoxPopup.h"
#include "profiles_ui/forms/VAZReviewPreferencesToggle.h"
#include "profiles_ui/profiles/ProfileFormsTest.h"

namespace ProfilesUi {

namespace {

// Follows one save through the calendar, the interests and the preferences, then compares the
// stored record with what was sent to the server.
TEST_F(ProfileFormsTest, EditWritesTheDateThePreferencesAndKeepsInterestsLeftEmpty) {
  auto record = ServerStore(ServerChildJson(0, JsonText(R"({"birthYear": 2018, "interests": [1]})")));
  ASSERT_TRUE(record);
  OpenHost();
  edit->Open("p-1", nullptr);
  Step();
  EXPECT_EQ(edit->birthYText->text(), "2018");
  // The record's interest is the number 1, while the form keys its selection by the text "1".
  EXPECT_EQ(edit->selectInterest.count("1"), 1u);
  // The year alone opens the calendar on 1 January.
  Press(edit->birthYButton);
  EXPECT_EQ(calendar->initType, VAZCalendarScrollPopup::InitType::EditProfile);
  EXPECT_EQ(calendar->selectedYear, "2018");
  EXPECT_EQ(calendar->selectedMonth, "January");
  EXPECT_EQ(calendar->selectedDay, "1");
  ChooseDate("2017", "May", "5");
  EXPECT_EQ(edit->birthYText->text(), "2017-5-5");
  // Every interest deselected, writing flipped.
  auto preferences = record->ReviewTime_Preferences();
  // The copy holds the expected result. Index 3 is writing, the same entry that the toggle flips
  // below.
  preferences[3] = !preferences[3];
  edit->selectInterest.clear();
  edit->reviewTimePrefToggle->OnClickButton(VAZReviewPreferencesToggle::writing);
  Press(edit->saveBtn);
  ASSERT_TRUE(StepUntil([] { return MessageBoxPopup::IsShowing(); }));
  PressOk();
  ASSERT_TRUE(StepUntil([&] { return !edit->gameObject()->activeSelf(); }));
  auto stored = ProfileManager::Instance()->GetProfileUUID("p-1");
  // Midnight UTC on 5 May 2017, the date chosen in the calendar.
  EXPECT_EQ(stored->BirthTimeStamp_packet(), 1493942400);
  // The chosen date goes into the time stamp alone; the older year text stays at 2018 although the
  // date is now in 2017.
  EXPECT_EQ(stored->birthYear(), "2018");
  // An empty selection does not erase the interests: the stored 1 survives the clear above.
  EXPECT_EQ(stored->InterestList(), std::vector<int32_t>{1});
  EXPECT_EQ(stored->ReviewTime_Preferences(), preferences);
  EXPECT_EQ(SentOf(peer, 1325).back()["reviewPreferences"]["writing"], preferences[3]);
}

TEST_F(ProfileFormsTest, ARefusedEditLeavesTheRecordAndTheFormWithTheChildsEntries) {
  auto record = ServerStore(ServerChildJson(0));
  ASSERT_TRUE(record);
  OpenHost();
  edit->Open("p-1", nullptr);
  Step();
  edit->nameInputField->SetText("Mira");
  // Set before the save is pressed, so the edit message, type 1325, is answered with code 1309.
  peer.Inject({.kind = Peers::MessageServerPeer::FaultKind::Code, .value = 1309, .msgType = 1325});
  Press(edit->saveBtn);
  ASSERT_TRUE(StepUntil([] { return MessageBoxPopup::IsShowing(); }));
  PressOk();  // do you want to edit
  ASSERT_TRUE(WaitForBox());
  PressOk();  // the code's message
  EXPECT_EQ(ProfileManager::Instance()->GetProfileUUID("p-1")->name(), "Mia");
  // The reference taken before the save shows the old name too, so the new one was not written
  // into the record ahead of the server's answer.
  EXPECT_EQ(record->name(), "Mia");
  EXPECT_TRUE(edit->gameObject()->activeSelf());
  EXPECT_EQ(edit->nameInputField->text(), "Mira");
}

}  // namespace

}  // namespace ProfilesUi

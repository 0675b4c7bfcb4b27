// The older edit form with its carousel, on the server.
#include <gtest/gtest.h>

#include "accounts/profiles/PeerJsonTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/common/SceneKit.h"
#include "appbase/navigation/FakeAppNavigatorTest.h"
#include "engine/popups/MessageBoxPopup.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Text.h"
#include "profiles_ui/forms/CharSelectPopup.h"
#include "profiles_ui/forms/OlderFormsTest.h"

namespace ProfilesUi {

namespace {

using ActivityTest::At;

TEST_F(OlderFormsTest, TheOlderEditFormSendsOnlyChangesAndKeepsARefusedOneOnTheForm) {
  auto json = ServerProfileText("p-1", "Mia", 100);
  auto record = ServerStore(json);
  ASSERT_TRUE(record);
  OpenHost();
  Engine::LogCapture log;
  int updates = 0;
  auto open = [&] {
    edit->Open("p-1", [&updates] { ++updates; });
    Step();
  };
  open();
  EXPECT_EQ(edit->nameInputField->text(), "Mia");
  EXPECT_EQ(edit->birthYText->text(), "2018");
  EXPECT_EQ(edit->genderSelect->Current(), ProfileInfo::Gender::GIRL);
  EXPECT_EQ(edit->imageFilename, "vaz_su_img_all_4");
  EXPECT_EQ(edit->avatarIndex, 3);
  // Unchanged: yes only closes.
  auto sent = SentOf(peer, 1325).size();
  Press(edit->saveBtn);
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), Text("DO_YOU_WANT_TO_EDIT"));
  PressOk();
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return !edit->gameObject()->activeSelf(); }));
  EXPECT_EQ(SentOf(peer, 1325).size(), sent);
  EXPECT_EQ(updates, 0);

  // A refused edit leaves the record and the form with the entries.
  open();
  PressGender(edit, "BOY");
  edit->nameInputField->SetText("Mira");
  peer.Inject({.kind = Peers::MessageServerPeer::FaultKind::Code, .value = 1309, .msgType = 1325});
  Press(edit->saveBtn);
  ASSERT_TRUE(WaitForBox());
  PressOk();
  ASSERT_TRUE(WaitForBox());
  PressOk();
  EXPECT_EQ(record->name(), "Mia");
  EXPECT_EQ(record->gender(), ProfileInfo::Gender::GIRL);
  EXPECT_TRUE(edit->gameObject()->activeSelf());
  EXPECT_EQ(edit->nameInputField->text(), "Mira");
  EXPECT_EQ(updates, 0);
  peer.ClearFaults();

  // Accepted: the year from the picker, the gender and the name are stored.
  auto year = ChooseYear(edit);
  int before = refreshes;
  Press(edit->saveBtn);
  ASSERT_TRUE(WaitForBox());
  PressOk();
  // The form closes once the server has answered.
  ASSERT_TRUE(StepUntil([&] { return !edit->gameObject()->activeSelf(); }));
  auto stored = ProfileManager::Instance()->GetProfileUUID("p-1");
  EXPECT_EQ(stored->name(), "Mira");
  EXPECT_EQ(stored->gender(), ProfileInfo::Gender::BOY);
  EXPECT_EQ(stored->birthYear(), year);
  EXPECT_EQ(SentOf(peer, 1325).back()["gender"], 2);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(refreshes - before, 1);
  // No written line names the child or the birth year.
  for (auto& entry : log.Entries())
    for (const std::string& secret : {std::string("Mia"), std::string("Mira"), year})
      EXPECT_EQ(entry.message.find(secret), std::string::npos) << entry.message;
}

TEST_F(OlderFormsTest, TheOlderEditFormsAvatarIndexWrapsIntoTheSixPictures) {
  auto json = ServerProfileText("p-1", "Mia", 100).With("avatar", 0);
  ASSERT_TRUE(ServerStore(json));
  OpenHost();
  edit->Open("p-1", nullptr);
  Step();
  // Avatar 0 opens the carousel at index -1; index 5 after a wrap shows picture 0 again.
  EXPECT_EQ(edit->avatarIndex, -1);
  struct Case {
    int index;
    int stored;
    std::string picture;
  };
  for (const auto& c : {Case{-1, 5, "vaz_su_img_all_0"}, Case{4, 4, "vaz_su_img_all_5"},
                        Case{11, 5, "vaz_su_img_all_0"}, Case{0, 0, "vaz_su_img_all_1"}}) {
    edit->OnEditProfileImgFinish(c.index);
    EXPECT_EQ(edit->avatarIndex, c.stored) << c.index;
    EXPECT_EQ(edit->imageFilename, c.picture) << c.index;
  }
}

}  // namespace

}  // namespace ProfilesUi

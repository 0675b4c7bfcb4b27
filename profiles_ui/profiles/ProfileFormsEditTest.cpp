// The renewal edit form on the server: when a save sends the record at all.
#include <gtest/gtest.h>

#include "engine/popups/MessageBoxPopup.h"
#include "profiles_ui/forms/VAZReviewPreferencesToggle.h"
#include "profiles_ui/profiles/ProfileFormsTest.h"

namespace ProfilesUi {

namespace {

// The form saves gender 0, so a record with gender 1 differs from it even when the user touched
// nothing. A record with a birth time stamp is sent as well.
TEST_F(ProfileFormsTest, AnUnchangedEditSendsNothingOnlyWhenTheRecordHasNoGenderAndABirthYear) {
  struct Case {
    const char* what;
    int gender;
    JsonText extra;
    bool sent;
  };
  for (const auto& c : {Case{"no gender, birth year", 0, {}, false}, Case{"a girl", 1, {}, true},
                        Case{"a birth time stamp", 0, JsonText(R"({"birthTimestamp": 1551916800})"), true}}) {
    SCOPED_TRACE(c.what);
    auto record = ServerStore(ServerChildJson(c.gender, c.extra));
    ASSERT_TRUE(record);
    OpenHost();
    int updates = 0;
    edit->Open("p-1", [&updates] { ++updates; });
    Step();
    // Counted anew in each round, after the form has opened, so that only what this save sends is
    // compared.
    auto sentBefore = Edits();
    Press(edit->saveBtn);
    ASSERT_TRUE(StepUntil([] { return MessageBoxPopup::IsShowing(); }));
    EXPECT_EQ(BoxText(), Text("DO_YOU_WANT_TO_EDIT"));
    PressOk();
    // The form closes after the confirmation whether or not anything was sent; only the update
    // callback tells the two apart.
    ASSERT_TRUE(StepUntil([&] { return !edit->gameObject()->activeSelf(); }));
    EXPECT_EQ(Edits() > sentBefore, c.sent);
    EXPECT_EQ(updates, c.sent ? 1 : 0);
    // What was sent holds no gender.
    if (c.sent) {
      EXPECT_EQ(SentOf(peer, 1325).back()["gender"], 0);
    }
    peer.ClearFaults();
  }
}

}  // namespace

}  // namespace ProfilesUi

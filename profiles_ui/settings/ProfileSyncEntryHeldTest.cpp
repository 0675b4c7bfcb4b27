// The profile synchronisation entry while the peer holds the comparison: the slow close and the
// cancel.
#include <gtest/gtest.h>

#include "accounts/profiles/PeerJsonTest.h"
#include "profiles_ui/settings/ProfileSyncEntryTest.h"

namespace ProfilesUi {

namespace {

TEST_F(ProfileSyncEntryTest, ASlowComparisonClosesAtOnceAndCountsTheProfilesToSync) {
  // No id occurs on both sides, so dev-a, dev-b and srv-c each need a decision; that is the 3
  // expected in the box.
  WriteFile(folder + "dev-a.profile", DeviceLine("dev-a", "Ari"));
  WriteFile(folder + "dev-b.profile", DeviceLine("dev-b", "Bo"));
  LoadDevice();
  AddProfile(peer, "acc-1", ServerProfileText("srv-c", "Cho"));
  peer.Inject({.kind = FaultKind::Hold, .gate = "compare", .msgType = 1303});
  float up = OpenUntilPopup();
  // Three seconds is past the two-second minimum, so only the held answer can still keep the popup
  // up.
  StepSeconds(3, 0.05f);
  EXPECT_TRUE(PopupUp());
  OpenGate(peer, "compare");
  ASSERT_TRUE(StepUntil([] { return !PopupUp(); }));
  EXPECT_GE(Engine::Time::time() - up, 3.0f);
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), Engine::Format(CommonExtension::ToLocalizedText("SYNC_RESULT_SIMILAR"), 3));
  EXPECT_EQ(DataSync::ProfilesToSync().size(), 3u);
  // With profiles to decide on, the scene opens from the box's button, not when the popup closes.
  EXPECT_FALSE(Entered());
  PressOk();
  EXPECT_TRUE(Entered());
}

namespace {
// A routine of the root object's that has nothing to do with the synchronisation.
Engine::Routine Counting(std::shared_ptr<int> frames) {
  // The loop has no end of its own, so a count that stands still would mean the routine was
  // stopped from outside.
  for (;;) {
    ++*frames;
    co_await Engine::NextFrame();
  }
}
}  // namespace

TEST_F(ProfileSyncEntryTest, CancelShowsAfterFiveSecondsAndStopsOnlyTheSynchronisation) {
  LoadDevice();
  peer.Inject({.kind = FaultKind::Hold, .gate = "compare", .msgType = 1303});
  auto frames = std::make_shared<int>(0);
  nav->StartRoutine(Counting(frames));
  OpenUntilPopup();
  auto* popup = Engine::FindObjectOfType<ProfileSyncCheckingPopup>();
  ASSERT_NE(popup, nullptr);
  // The two waits bracket the five seconds: the button is still hidden after about 4.8 and has to
  // be there after about 5.2.
  StepSeconds(4.8f, 0.05f);
  EXPECT_FALSE(popup->cancelButton->gameObject()->activeSelf());
  StepSeconds(0.4f, 0.05f);
  ASSERT_TRUE(popup->cancelButton->gameObject()->activeSelf());
  ActivityTest::Tap(ActivityTest::At(popup->cancelButton->gameObject()));
  Settle();
  EXPECT_FALSE(PopupUp());
  EXPECT_FALSE(Engine::SceneManager::IsSceneLoaded(ProfileSyncCheckingPopup::sceneName));
  // The held answer is let go only after the cancel. It must bring up neither scene nor box, while
  // the unrelated counter keeps rising.
  int before = *frames;
  OpenGate(peer, "compare");
  StepSeconds(3, 0.05f);
  EXPECT_GT(*frames, before);
  EXPECT_FALSE(Entered());
  EXPECT_FALSE(MessageBoxPopup::IsShowing());
}

}  // namespace

}  // namespace ProfilesUi

// The options page's profile synchronisation entry: its failures and a quick comparison.
#include <gtest/gtest.h>

#include "accounts/profiles/PeerJsonTest.h"
#include "profiles_ui/settings/ProfileSyncEntryTest.h"

namespace ProfilesUi {

namespace {

TEST_F(ProfileSyncEntryTest, NetworkAndVersionFailuresEndWithTheirMessage) {
  struct Case {
    const char* name;
    bool network;
    bool newVersion;
    const char* box;
  };
  for (const auto& c :
       {Case{"no network", false, false, "DNS_FAILURE"}, Case{"new version", true, true, "NEW_VERSION"}}) {
    SCOPED_TRACE(c.name);
    // Both cases share one world, so the second has to bring back the network that the first took
    // away; otherwise it would end with the network message again.
    Engine::Reachability::Inject(c.network ? Engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                           : Engine::NetworkReachability::NotReachable);
    Step();
    if (c.newVersion) peer.RequireVersion("v999");
    page->OpenProfileSyncWindow();
    ASSERT_TRUE(WaitForBox());
    EXPECT_EQ(BoxText(), CommonExtension::ToLocalizedText(c.box));
    PressOk();
    // Both failures return before the comparison starts, so neither the checking popup nor the
    // scene may appear.
    EXPECT_FALSE(PopupUp());
    EXPECT_FALSE(Entered());
  }
}

TEST_F(ProfileSyncEntryTest, AQuickComparisonKeepsThePopupForTwoSecondsThenOpensTheScene) {
  // The same profile on both sides: nothing is left to decide.
  WriteFile(folder + "same.profile", DeviceLine("same", "Mina"));
  LoadDevice();
  AddProfile(peer, "acc-1", ServerProfileText("same", "Mina"));
  float up = OpenUntilPopup();
  ASSERT_TRUE(StepUntil([] { return !PopupUp(); }));
  // The time in up is read after the popup has been noticed, which can be later than the start
  // time the entry took for itself; the 0.05 allows for that.
  EXPECT_GE(Engine::Time::time() - up, 2.0f - 0.05f);
  EXPECT_TRUE(DataSync::ProfilesToSync().empty());
  Settle();
  EXPECT_TRUE(Entered());
  // An empty list goes straight to the scene, without the box that reports a count.
  EXPECT_FALSE(MessageBoxPopup::IsShowing());
}

}  // namespace

}  // namespace ProfilesUi

/*
 * Runs the online store against the scripted server peer, through loading, creating, editing and
 * deleting. Each test signs in, puts profiles on the peer, installs the store and steps the world
 * until an Outcome has been counted or a box is up. The counters and the change count then show
 * which callbacks ran, how often and in what order.
 */
#include "accounts/profiles/ProfileStoreTest.h"
#include "accounts/profiles/PeerJsonTest.h"

TEST_F(ProfileStoreTest, OnlineServerInitializeCreateAndRefusedEdit) {
  auto account = SignIn();
  AddProfile(peer, account.accountId, ServerProfileText("p-old", "Old", 100));
  AddProfile(peer, account.accountId, ServerProfileText("p-new", "New", 200));
  // The demo profile has the latest time, 300, yet it is neither counted nor made current: two
  // profiles remain and "p-new", with 200, is chosen.
  AddProfile(peer, account.accountId, ServerProfileText("DEMO-PROFILE-3", "Demo", 300));
  auto& store = Make<PM_Common_Online>();
  Outcome init;
  store.OnInitialize(init.Success(), init.Failed());
  ASSERT_TRUE(Done(init));
  EXPECT_EQ(init.success, 1);
  EXPECT_TRUE(store.IsInitialize());
  EXPECT_EQ(store.ProfileCount(), 2);
  EXPECT_EQ(store.CurrentProfile()->profile_ID(), "p-new");
  EXPECT_EQ(ConfigPlayerPrefs::getString(CONFIGIDX::CURRENT_PROFILE_ID_ONLINE), "p-new");
  // The online store leaves no profile folder on the device.
  EXPECT_FALSE(Engine::Files::DirectoryExists(OnlineFolder()));

  // A creation makes the new profile current before the caller hears of it.
  std::string currentAtSuccess;
  Outcome created;
  store.OnCreateProfile(
      Child("Third"),
      [&] {
        currentAtSuccess = store.CurrentProfile()->name();
        ++created.success;
      },
      created.Failed());
  ASSERT_TRUE(Done(created));
  EXPECT_EQ(currentAtSuccess, "Third");
  EXPECT_EQ(store.GetList().size(), 2u);
  // The three profiles put on the peer, the demo included, and the new one.
  EXPECT_EQ(ProfilesOf(peer, account.accountId).size(), 4u);
  auto sent = SentOf(peer, 1319).back();
  EXPECT_EQ(sent["profName"], "Third");
  // Taken from the image name that Child sets, vaz_su_img_all_2.
  EXPECT_EQ(sent["avatar"], 2);
  EXPECT_EQ(sent["reviewTimeFrequency"], "sometimes");

  // An edit the server refuses or never answers: its box and, while the box is still up, the
  // failure path; the device keeps the edit.
  auto old = store.GetProfileUUID("p-old");
  for (auto kind : {Peers::MessageServerPeer::FaultKind::Code, Peers::MessageServerPeer::FaultKind::Drop}) {
    old->SetProfileName("Renamed");
    peer.Inject({.kind = kind, .value = 1309, .msgType = 1325, .times = -1});
    Outcome edit;
    // Loading and creating may have raised the event already, so the count starts again for each
    // refused edit.
    changes = 0;
    store.OnEditProfile(old, edit.Success(), edit.Failed());
    ASSERT_TRUE(WaitForBox());
    EXPECT_EQ(edit.failed, 1);
    EXPECT_EQ(edit.success, 0);
    EXPECT_EQ(old->name(), "Renamed");
    EXPECT_EQ(store.GetProfileUUID("p-old")->name(), "Renamed");
    EXPECT_EQ(changes, 0);
    PressOk();
    // Pressing OK must not report the failure a second time.
    EXPECT_EQ(edit.failed, 1);
    // Otherwise the next round, and the accepted edit after the loop, would still meet this fault.
    peer.ClearFaults();
  }

  // An accepted edit raises the change event before the caller's success.
  old->SetProfileName("Renamed");
  Outcome edited;
  store.OnEditProfile(old, edited.Success(), edited.Failed());
  ASSERT_TRUE(Done(edited));
  EXPECT_EQ(edited.success, 1);
  // The count is still the 0 set in the last round, so 1 means the accepted edit raised the event
  // once.
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(old->name(), "Renamed");
}

TEST_F(ProfileStoreTest, OnlineServerRefusedCreateAndDeleteTakeTheFailurePath) {
  auto account = SignIn();
  AddProfile(peer, account.accountId, ServerProfileText("p-1", "One", 100));
  AddProfile(peer, account.accountId, ServerProfileText("p-2", "Two", 200));
  auto& store = Make<PM_Common_Online>();
  Outcome init;
  store.OnInitialize(init.Success(), init.Failed());
  ASSERT_TRUE(Done(init));
  // 1319 is the creation message and 1323 the deletion. Both refusals have to leave the two
  // profiles as they were.
  for (int msgType : {1319, 1323}) {
    peer.Inject({.kind = Peers::MessageServerPeer::FaultKind::Code, .value = 1309, .msgType = msgType});
    Outcome o;
    if (msgType == 1319)
      store.OnCreateProfile(Child("New"), o.Success(), o.Failed());
    else
      store.OnDeleteProfile(store.GetProfileUUID("p-1"), o.Success(), o.Failed());
    ASSERT_TRUE(WaitForBox()) << msgType;
    // The caller hears of it with the box still up.
    EXPECT_EQ(o.failed, 1) << msgType;
    EXPECT_EQ(o.success, 0) << msgType;
    PressOk();
    EXPECT_EQ(o.failed, 1) << msgType;
  }
  EXPECT_EQ(store.ProfileCount(), 2);
}

// The server's list is not empty here, but with its one demo profile left out nothing remains, and
// that fails like an empty list.
TEST_F(ProfileStoreTest, OnlineServerListOfOnlyDemoProfilesFails) {
  auto account = SignIn();
  AddProfile(peer, account.accountId, ServerProfileText("DEMO-PROFILE-3", "Demo", 300));
  auto& store = Make<PM_Common_Online>();
  Outcome init;
  store.OnInitialize(init.Success(), init.Failed());
  ASSERT_TRUE(Done(init));
  EXPECT_EQ(init.failed, 1);
  EXPECT_FALSE(store.IsInitialize());
}

/*
 * Checks the two flows that stand around the user's decisions. PreProcess carries the deletions
 * recorded on the device over to the server; PostProcess uploads stored app data and logs and
 * brings the device's profile files into line with the server's. The tests prepare files and peer
 * profiles, run one flow, and compare both what the peer received and what is left on disk.
 */
#include "accounts/sync/DataSync.h"

#include "accounts/hooks/RoutineHost.h"
#include "accounts/profiles/PeerJsonTest.h"
#include "accounts/sync/DataSyncTest.h"
#include "engine/state/CommonGlobalStateData.h"

TEST_F(DataSyncTest, PreProcessAppliesTheDeviceDeletions) {
  WriteFile(folder + "kept.profile", DeviceLine("kept", "Kim"));
  WriteFile(folder + "DeleteProfileInfos.profile", DeviceLine("gone", "Gone", 500) +
                                                       DeviceLine("newer", "Newer", 500) +
                                                       DeviceLine("unknown", "Nobody", 500));
  LoadDevice();
  // The deletion is stamped 500. The server's gone was updated at 400, so the deletion wins; newer
  // was updated at 900 and stays; unknown has no server profile, so no request goes out for it.
  AddProfile(peer, "acc-1", ServerProfileText("gone", "Gone", 100, 400));
  AddProfile(peer, "acc-1", ServerProfileText("newer", "Newer", 100, 900));
  WriteFile(LogFolder("gone") + "r.log", "{\"line\":1}\n");
  Run([](auto done) { DataSync::PreProcess(done); });
  ASSERT_EQ(SentOf(peer, 1307).size(), 1u);
  EXPECT_EQ(SentOf(peer, 1307)[0]["profId"], "gone");
  EXPECT_EQ(Batches(), (std::vector<std::vector<std::string>>{{"{\"line\":1}"}}));
  EXPECT_FALSE(Engine::Files::Exists(LogFolder("gone")));
  EXPECT_FALSE(Engine::Files::Exists(folder + "DeleteProfileInfos.profile"));
  // What remains is newer; the device's own kept is not created on the server by this flow.
  EXPECT_EQ(ProfilesOf(peer, "acc-1").size(), 1u);
}

TEST_F(DataSyncTest, PostProcessUploadsAppDataAndMakesTheDeviceListTheServers) {
  WriteFile(folder + "dev-only.profile", DeviceLine("dev-only", "Haru"));
  LoadDevice();
  AddProfile(peer, "acc-1", ServerProfileText("srv-a", "Ari"));
  AddProfile(peer, "acc-1", ServerProfileText("srv-b", "Bo"));
  embed_ProfileDataMergeLocalReq a;
  a.session = CommonGlobalStateData::sessionSet->session;
  a.logAccId = "acc-1";
  a.profId = "srv-a";
  a.quickClips = {1, 2};
  ASSERT_TRUE(SyncLogFiles::SaveAppData("srv-a", a));
  // Written under another session of another account: sent as it is stored all the same.
  auto b = a;
  b.profId = "srv-b";
  b.session = "other-session";
  b.logAccId = "acc-other";
  ASSERT_TRUE(SyncLogFiles::SaveAppData("srv-b", b));
  // The profile itself is about to leave the device, but its log still has to reach the server.
  WriteFile(LogFolder("dev-only") + "x.log", "{\"x\":1}\n");
  // The server refuses the record of the other session: reported, and its file goes all the same.
  Run([](auto done) { DataSync::PostProcess(true, done); });
  auto sent = SentOf(peer, 1315);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0]["session"], CommonGlobalStateData::sessionSet->session);
  EXPECT_EQ(sent[0]["logAccId"], "acc-1");
  EXPECT_EQ(sent[1]["session"], "other-session");
  EXPECT_EQ(sent[1]["logAccId"], "acc-other");
  EXPECT_EQ(sent[1]["profId"], "srv-b");
  EXPECT_EQ(boxes, (std::vector<std::string>{"SYS_SESSION_REQUIRED"}));
  EXPECT_FALSE(SyncLogFiles::LoadAppData("srv-a").has_value());
  EXPECT_FALSE(SyncLogFiles::LoadAppData("srv-b").has_value());
  EXPECT_EQ(Batches(), (std::vector<std::vector<std::string>>{{"{\"x\":1}"}}));
  // dev-only is unknown to the server, so its file goes, while both server profiles get files they
  // did not have before.
  EXPECT_FALSE(Engine::Files::Exists(folder + "dev-only.profile"));
  EXPECT_TRUE(Engine::Files::Exists(folder + "srv-a.profile"));
  EXPECT_TRUE(Engine::Files::Exists(folder + "srv-b.profile"));
}

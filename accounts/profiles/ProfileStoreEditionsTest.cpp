/*
 * Drives the regional stores against a scripted server peer and real folders, checking both what
 * callers hear and what lies on disk. The Korean tests open an embedded session, load the server's
 * list and compare it with the files in the account's shared folder. The Merrowby tests need no
 * server: there the shared folder itself is the list, and other apps may add to it. Calls that go
 * to the server need Done or WaitForBox before their outcome can be read, while the offline and
 * shared-folder calls are checked straight after they return.
 */
#include "accounts/profiles/PeerJsonTest.h"
#include "accounts/profiles/ProfileStoreTest.h"
#include "engine/state/CommonGlobalStateData.h"
#include "engine/state/SettingsEditionTest.h"

// Runs OnInitialize twice on one store, first offline and then online, so the second run has to
// replace profiles already held as well as their files.
TEST_F(ProfileStoreTest, KoreanSignedInMirrorsTheServerList) {
  UseSettingsEdition(AccountType::KoreaEmbed);
  OpenEmbeddedSession();
  auto folder = SharedProfileFolder("Vesk_KoreaEmbed", "Account/acc-1/");
  // The file name matches the profile id. The fields are id, image, gender, name, birth year,
  // creation time and update time, in that order.
  WriteFile(folder + "held.profile", "held;vaz_su_img_all_1;BOY;Held;2017;1;0\n");
  // Without the .profile ending this file is none of the store's business and has to survive the
  // replacement.
  WriteFile(folder + "notes.txt", "kept");
  AddProfile(peer, "acc-1", ServerProfileText("srv-a", "Ari", 100));
  AddProfile(peer, "acc-1", ServerProfileText("srv-b", "Bo", 200));
  auto& store = Make<PM_Korea_Embed>();
  // The device profiles are held first (no network), then the server's replace them.
  Engine::Reachability::Inject(Engine::NetworkReachability::NotReachable);
  Step();
  Outcome offline;
  store.OnInitialize(offline.Success(), offline.Failed());
  // No Done here: offline, the success has to arrive inside OnInitialize itself.
  EXPECT_EQ(offline.success, 1);
  EXPECT_TRUE(store.IsProfile("held"));

  // The store is the same one, still holding "held", so the checks below show a replacement and
  // not a first load.
  Engine::Reachability::Inject(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  Step();
  Outcome init;
  store.OnInitialize(init.Success(), init.Failed());
  ASSERT_TRUE(Done(init));
  EXPECT_EQ(init.success, 1);
  EXPECT_EQ(store.ProfileCount(), 2);
  // A profile the server does not list loses its file too, not just its place in memory.
  EXPECT_FALSE(Engine::Files::FileExists(folder + "held.profile"));
  // The server's numbers become text on the device: avatar 4 gives vaz_su_img_all_4, gender 1
  // gives GIRL, and the times 100 and 0 close the line.
  EXPECT_EQ(ReadFile(folder + "srv-a.profile"), "srv-a;vaz_su_img_all_4;GIRL;Ari;2018;100;0\n");
  EXPECT_TRUE(Engine::Files::FileExists(folder + "srv-b.profile"));
  EXPECT_EQ(ReadFile(folder + "notes.txt"), "kept");
  // Of the creation times 100 and 200, the profile with the later one is current.
  EXPECT_EQ(store.CurrentProfile()->profile_ID(), "srv-b");
  EXPECT_EQ(store.MaxCreateLimit(), 25);
}

// The peer has an account but no profiles. That counts as a failure and leaves the store
// uninitialized, so a caller cannot take an empty list for a finished load.
TEST_F(ProfileStoreTest, KoreanEmptyServerListFails) {
  UseSettingsEdition(AccountType::KoreaEmbed);
  OpenEmbeddedSession();
  auto& store = Make<PM_Korea_Embed>();
  Outcome init;
  store.OnInitialize(init.Success(), init.Failed());
  ASSERT_TRUE(Done(init));
  EXPECT_EQ(init.failed, 1);
  EXPECT_EQ(store.ProfileCount(), 0);
  EXPECT_FALSE(store.IsInitialize());
}

TEST_F(ProfileStoreTest, KoreanRefusedEditStaysOnTheDevice) {
  UseSettingsEdition(AccountType::KoreaEmbed);
  OpenEmbeddedSession();
  AddProfile(peer, "acc-1", ServerProfileText("srv-a", "Ari", 100));
  auto& store = Make<PM_Korea_Embed>();
  Outcome init;
  store.OnInitialize(init.Success(), init.Failed());
  ASSERT_TRUE(Done(init));
  auto ari = store.GetProfileUUID("srv-a");
  ari->SetProfileName("Arin");
  // The refusal is set after initialization, so that just the edit meets it.
  peer.Inject({.kind = Peers::MessageServerPeer::FaultKind::Code, .value = 1309, .msgType = 1309});
  Outcome edit;
  store.OnEditProfile(ari, edit.Success(), edit.Failed());
  ASSERT_TRUE(WaitForBox());
  PressOk();
  EXPECT_EQ(edit.failed, 1);
  EXPECT_EQ(ari->name(), "Arin");
  // Looked up anew, since the store could have put another object in place of the one held by the
  // test.
  EXPECT_EQ(store.GetProfileUUID("srv-a")->name(), "Arin");
}

TEST_F(ProfileStoreTest, MerrowbyKeepsProfilesInTheSharedFolder) {
  auto folder = SharedProfileFolder("Vesk", "NotAccount/");
  auto& store = Make<PM_Sriranka_Embed>();
  store.OnInitialize(nullptr, nullptr);
  auto guest = store.CurrentProfile();
  ASSERT_TRUE(guest);
  // The guest's id is kept twice, in a file of the shared folder, ended by a newline, and in the
  // app's own preferences.
  EXPECT_EQ(ReadFile(folder + "CurrentProfileLogOut.data"), guest->profile_ID() + "\n");
  EXPECT_EQ(ConfigPlayerPrefs::getString(CONFIGIDX::CURRENT_PROFILE_ID_EMBEDDED), guest->profile_ID());

  Outcome o;
  auto zoe = Child("zoe", 1);
  store.OnCreateProfile(zoe, o.Success(), o.Failed());
  EXPECT_EQ(o.success, 1);
  // The store keeps the very object it was given and assigns its id, which Child left empty.
  EXPECT_EQ(store.GetProfileUUID(store.LatestCreateProfileID()), zoe);
  EXPECT_EQ(zoe->UpdateTime_packet(), 0);
  EXPECT_EQ(ReadFile(folder + zoe->profile_ID() + ".profile"), zoe->ToLine() + "\n");
  store.OnCreateProfile(Child("Ben", 2), nullptr, nullptr);
  store.OnCreateProfile(Child("alma", 3), nullptr, nullptr);

  // Another app adds a profile; a file whose id could name another folder is not taken.
  WriteFile(folder + "other.profile", "other-app;vaz_su_img_all_1;BOY;Ciel;2016;9;0\n");
  WriteFile(folder + "bad.profile", "../escape;img;BOY;Bad;2016;9;0\n");
  Outcome update;
  store.OnUpdateProfile(update.Success(), update.Failed());
  EXPECT_EQ(update.success, 1);
  std::vector<std::string> names;
  for (const auto& p : store.GetList()) names.push_back(p->name());
  // The guest leads, then the names follow regardless of case. Plain byte order would put "Ben"
  // and "Ciel" before "alma".
  EXPECT_EQ(names, (std::vector<std::string>{guest->name(), "alma", "Ben", "Ciel", "zoe"}));
  EXPECT_FALSE(store.IsProfile("../escape"));
  EXPECT_TRUE(store.IsNamePreventDuplication("Ciel"));
  // Unlike the sorting, the check for a taken name does tell upper from lower case.
  EXPECT_FALSE(store.IsNamePreventDuplication("ciel"));

  // Edits and deletions carry their time.
  auto ben = store.GetList()[2];
  // Ben is at index 2 by the order checked above. His update time was 0 at creation, and the edit
  // sets it.
  store.OnEditProfile(ben, nullptr, nullptr);
  EXPECT_GT(ben->UpdateTime_packet(), 0);
  EXPECT_EQ(ReadFile(folder + ben->profile_ID() + ".profile"), ben->ToLine() + "\n");
  store.OnDeleteProfile(ben, nullptr, nullptr);
  auto deleted = store.ReadDeleteProfileFile();
  // The deletion leaves a record of the profile, with its time, that can be read back.
  ASSERT_EQ(deleted.size(), 1u);
  EXPECT_GT(deleted[0].UpdateTime_packet(), 0);

  // Signed in, the current-profile file of the signed-in state is written.
  *CommonGlobalStateData::sessionSet = SessionSet{"s-1", "acc-9"};
  store.OnInitialize(nullptr, nullptr);
  EXPECT_TRUE(Engine::Files::FileExists(SharedProfileFolder("Vesk", "Account/CurrentProfileLogin.data")));
  EXPECT_EQ(store.Path(), SharedProfileFolder("Vesk", "Account/acc-9/"));
}

TEST_F(ProfileStoreTest, SharedFolderRefusesAnAccountIdThatIsNoPlainName) {
  *CommonGlobalStateData::sessionSet = SessionSet{"s-1", "../../x"};
  // An empty path is the answer for an account id that would climb out of the folder.
  EXPECT_EQ(EmbeddedProfilePaths::ProfileFolder(), "");
  auto& store = Make<PM_Sriranka_Embed>();
  store.OnInitialize(nullptr, nullptr);
  // The guest lives in memory only: nothing is written outside the shared folders.
  EXPECT_EQ(store.ProfileCount(), 1);
  EXPECT_FALSE(Engine::Files::Exists(SharedRoot() + "x"));
}

TEST_F(ProfileStoreTest, AppProgress) {
  auto& store = Make<PM_Common_Online>();
  EXPECT_EQ(store.AppProgress("app"), 0.0f);
  store.SetAppProgressInfo("app", 20, 5);
  // 5 of 20 gives 0.25. The first number is the total, the second the part done.
  EXPECT_FLOAT_EQ(store.AppProgress("app"), 0.25f);
  store.SetAppProgressInfo("none", 0, 5);
  // A total of 0 gives 0 and not the result of a division by zero.
  EXPECT_EQ(store.AppProgress("none"), 0.0f);
}

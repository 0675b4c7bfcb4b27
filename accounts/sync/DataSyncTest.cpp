/*
 * Drives the deciding half of the profile sync, from Init's comparison of the two sides to Keep,
 * and then checks the comparisons of profile values. The flow tests write device files, load them
 * with LoadDevice, add the server's profiles to the peer and start a flow through Run, which
 * answers the boxes and records their texts. That order matters, because Init compares what both
 * sides hold when it runs. The results are read from DataSync's static lists and from the messages
 * the peer received.
 */
#include "accounts/sync/DataSync.h"

#include <unordered_set>

#include "accounts/profiles/PeerJsonTest.h"
#include "accounts/sync/DataSyncTest.h"

#include "accounts/hooks/ProfileRenamer.h"

TEST_F(DataSyncTest, InitSettlesIdenticalProfilesAndOffersTheOthersFromBothSides) {
  WriteFile(folder + "same.profile", DeviceLine("same", "Mina"));
  WriteFile(folder + "renamed.profile", DeviceLine("renamed", "Joon"));
  WriteFile(folder + "device-only.profile", DeviceLine("device-only", "Haru"));
  LoadDevice();
  AddProfile(peer, "acc-1", ServerProfileText("same", "Mina"));
  AddProfile(peer, "acc-1", ServerProfileText("renamed", "Joonie"));
  AddProfile(peer, "acc-1", ServerProfileText("server-only", "Seo"));
  Engine::LogCapture log;
  RunInit();
  // Each side's profiles are logged by name.
  for (const char* line : {"FindProfilesToSync - Local : Mina", "FindProfilesToSync - Local : Haru",
                           "FindProfilesToSync - Server : Joonie", "FindProfilesToSync - Server : Seo"})
    EXPECT_TRUE(log.Contains(line)) << line;
  EXPECT_FALSE(log.Contains("FindProfilesToSync - Local : same"));
  ASSERT_EQ(DataSync::SyncedProfiles().size(), 1u);
  EXPECT_EQ(DataSync::SyncedProfiles()[0].id, "same");
  EXPECT_EQ(DataSync::SyncedProfiles()[0].syncedType, Type::UPDATED);
  // Sorted here, because the order before SortProfilesByDistance is not part of what is checked.
  // The id renamed gives two entries, one for each side, since its names differ.
  auto offered = Names(DataSync::ProfilesToSync());
  std::sort(offered.begin(), offered.end());
  EXPECT_EQ(offered, (std::vector<std::string>{"Haru@device", "Joon@device", "Joonie@server", "Seo@server"}));

  // Look-alikes stand together: the same id, or a name at most two edits away.
  DataSync::SortProfilesByDistance(2);
  // Joon and Joonie share an id and are also two insertions apart, so both rules place them side
  // by side.
  EXPECT_EQ(Names(DataSync::ProfilesToSync()),
            (std::vector<std::string>{"Haru@device", "Joon@device", "Joonie@server", "Seo@server"}));
}

TEST_F(DataSyncTest, KeepCreatesOrEditsOnTheServerAndARefusalLeavesTheProfile) {
  WriteFile(folder + "dev-a.profile", DeviceLine("dev-a", "Ari"));
  WriteFile(folder + "dev-b.profile", DeviceLine("dev-b", "Bo"));
  LoadDevice();
  AddProfile(peer, "acc-1", ServerProfileText("srv-c", "Cho"));
  RunInit();
  ASSERT_EQ(DataSync::ProfilesToSync().size(), 3u);
  // Returns a copy, which stays usable when a later Keep changes the list, and an empty profile
  // when the id is absent.
  auto find = [](const std::string& id) {
    for (const auto& p : DataSync::ProfilesToSync())
      if (p.id == id) return p;
    return SyncProfile();
  };

  // Refused by the server: reported, and the profile is still to decide.
  peer.Inject(Fault{.kind = FaultKind::Code, .value = 1309, .msgType = 1301});
  Run([&](auto done) { DataSync::Keep({find("dev-a")}, done); });
  EXPECT_EQ(boxes.size(), 2u);  // the question, then the refusal
  EXPECT_EQ(boxes.back(), "PROFILE_NOT_FOUND");
  EXPECT_TRUE(DataSync::SyncedProfiles().empty());
  EXPECT_EQ(DataSync::ProfilesToSync().size(), 3u);

  boxes.clear();
  // The same keep now passes: the injected fault answered one request and is used up.
  Run([&](auto done) { DataSync::Keep({find("dev-a")}, done); });
  ASSERT_EQ(DataSync::SyncedProfiles().size(), 1u);
  EXPECT_EQ(DataSync::SyncedProfiles()[0].syncedType, Type::KEPT);
  auto created = SentOf(peer, 1301).back();
  EXPECT_EQ(created["profId"], "dev-a");
  EXPECT_EQ(created["profName"], "Ari");
  // The device line stores the picture name vaz_su_img_all_4; the message carries the number 4
  // from its end.
  EXPECT_EQ(created["avatar"], 4);
  EXPECT_EQ(ProfilesOf(peer, "acc-1").size(), 2u);

  // A second keep of a settled id is refused with its box and ends the keep.
  auto settled = DataSync::SyncedProfiles()[0];
  boxes.clear();
  // The settled profile stands first, so its refusal comes before dev-b is reached. The single box
  // shows that no question was asked, and dev-b stays in the list beside srv-c.
  Run([&](auto done) { DataSync::Keep({settled, find("dev-b")}, done); });
  EXPECT_EQ(boxes, (std::vector<std::string>{"POPUP_SYNC_CHECK_PROFILE_ID"}));
  EXPECT_EQ(DataSync::ProfilesToSync().size(), 2u);
}

TEST_F(DataSyncTest, KeepOfAClashingNameAsksForANewOne) {
  WriteFile(folder + "dev-a.profile", DeviceLine("dev-a", "Ari"));
  LoadDevice();
  AddProfile(peer, "acc-1", ServerProfileText("srv-a", "Ari"));
  RunInit();
  struct Popup : IProfileRenamer {
    int asked = 0;
    // A cancel first: the popup comes again.
    void RenameProfile(const std::string&, std::function<void(std::string)> answer) override {
      // The counter is raised before the comparison: call 1 answers with an empty text, call 2
      // with Ari2.
      answer(++asked == 1 ? "" : "Ari2");
    }
  };
  auto popup = std::make_shared<Popup>();
  IProfileRenamer::Install(popup);
  SyncProfile server, device;
  // Both entries are named Ari, so the side tells them apart. They are copied out before the first
  // Keep, which changes the list.
  for (const auto& p : DataSync::ProfilesToSync()) (p.isLocal ? device : server) = p;
  // The server's profile goes first, which puts the device's one at index 1 of the settled list
  // below.
  Run([&](auto done) { DataSync::Keep({server}, done); });
  Run([&](auto done) { DataSync::Keep({device}, done); });
  EXPECT_EQ(popup->asked, 2);
  ASSERT_EQ(DataSync::SyncedProfiles().size(), 2u);
  EXPECT_EQ(DataSync::SyncedProfiles()[1].name, "Ari2");
  EXPECT_EQ(SentOf(peer, 1301).back()["profName"], "Ari2");
}

TEST(DataSyncProfilesTest, EqualityHashConstructorsAndServerProfileComparisons) {
  using Gender = ProfileInfo::Gender;
  SyncProfile full("id-1", 3, Gender::GIRL, "Mina", "2018", true, Type::KEPT, 100, 200);
  EXPECT_EQ(full.isLocal, true);
  EXPECT_EQ(full.syncedType, Type::KEPT);
  EXPECT_EQ(full.createTime, 100);
  EXPECT_EQ(full.updateTime, 200);
  // Side, decision and times take no part in the equality or the hash.
  SyncProfile other("id-1", 3, Gender::GIRL, "Mina", "2018", false, Type::NONE, 1, 2);
  EXPECT_EQ(full, other);
  EXPECT_EQ(std::hash<SyncProfile>{}(full), std::hash<SyncProfile>{}(other));
  std::unordered_set<SyncProfile> set{full, other};
  EXPECT_EQ(set.size(), 1u);
  // Each entry differs from full in one compared field: name, id, the number after the id, gender
  // or birth year.
  for (const auto& changed :
       {full.WithName("Mino"),
        SyncProfile("id-2", 3, Gender::GIRL, "Mina", "2018", true, Type::KEPT, 100, 200),
        SyncProfile("id-1", 4, Gender::GIRL, "Mina", "2018", true, Type::KEPT, 100, 200),
        SyncProfile("id-1", 3, Gender::BOY, "Mina", "2018", true, Type::KEPT, 100, 200),
        SyncProfile("id-1", 3, Gender::GIRL, "Mina", "2019", true, Type::KEPT, 100, 200)}) {
    EXPECT_NE(full, changed) << changed.ToString();
    set.insert(changed);
  }
  EXPECT_EQ(set.size(), 6u);

  Profile server;
  server.profId = "srv";
  server.profName = "Mina";
  server.gender = 1;
  server.birthYear = 2018;
  server.avatar = 4;
  server.createTm = 10;
  server.updateTm = 20;
  server.englishLevel = 3;
  server.interests = {1, 2};
  auto copy = DataSync::CreateProfile(server);
  EXPECT_EQ(copy.profId, "srv");
  EXPECT_EQ(copy.profName, "Mina");
  EXPECT_EQ(copy.createTm, 10);
  EXPECT_EQ(copy.updateTm, 20);
  EXPECT_EQ(copy.englishLevel, 0);  // only the seven fields are copied
  EXPECT_TRUE(copy.interests.empty());

  auto with = [&](auto change) {
    auto p = server;
    change(p);
    return p;
  };
  auto renamed = with([](Profile& p) { p.profName = "Mino"; });
  auto otherId = with([](Profile& p) { p.profId = "elsewhere"; });
  auto allOther = with([](Profile& p) {
    p.profName = "Seo";
    p.gender = 2;
    p.birthYear = 2016;
    p.avatar = 1;
  });
  EXPECT_TRUE(DataSync::EqualsProfileData(server, otherId));  // the id is not compared
  EXPECT_FALSE(DataSync::EqualsProfileData(server, renamed));
  EXPECT_TRUE(DataSync::SameOneOrMoreData(server, renamed));
  // allOther still has server's id, times, level and interests, so none of these counts as shared
  // data.
  EXPECT_FALSE(DataSync::SameOneOrMoreData(server, allOther));
  ProfileInfo device("dev", "vaz_su_img_all_4", Gender::GIRL, "Mina", "2018", 1, 2);
  // Equal across the two types: gender 1 matches GIRL, year 2018 the text "2018", and avatar 4 the
  // end of the picture name. The differing ids and times are left out.
  EXPECT_TRUE(DataSync::EqualsProfileData(server, device));
  EXPECT_FALSE(DataSync::EqualsProfileData(allOther, device));
  EXPECT_FALSE(DataSync::SameOneOrMoreData(allOther, device));
  EXPECT_TRUE(DataSync::SameOneOrMoreData(renamed, device));
}

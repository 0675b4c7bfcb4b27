// The data sync's delete guard and deletions, and the merge of two profiles.
#include "accounts/sync/DataSync.h"

#include "accounts/profiles/PeerJsonTest.h"
#include "accounts/sync/DataSyncTest.h"

TEST_F(DataSyncTest, DeleteGuardRefusalAndSettledIds) {
  WriteFile(folder + "same-id.profile", DeviceLine("same-id", "Old name"));
  LoadDevice();
  AddProfile(peer, "acc-1", ServerProfileText("same-id", "New name"));
  RunInit();
  // Equality covers the name as well as the id, so "Old name" and "New name" under one id are not
  // identical: Init settles neither, and both copies stay in the list.
  ASSERT_EQ(DataSync::ProfilesToSync().size(), 2u);
  SyncProfile server, device;
  // Picks the copies by side, so the test does not depend on the order Init leaves them in.
  for (const auto& p : DataSync::ProfilesToSync()) (p.isLocal ? device : server) = p;

  // Delete takes its items by value, so passing the live list is fine even when the flow removes
  // entries from it.
  Run([&](auto done) { DataSync::Delete(DataSync::ProfilesToSync(), done); });
  EXPECT_EQ(boxes, (std::vector<std::string>{"CANT_DELETE_PROFILE"}));

  // A refused delete is reported and changes nothing.
  boxes.clear();
  peer.Inject(Fault{.kind = FaultKind::Code, .value = 1309, .msgType = 1307});
  Run([&](auto done) { DataSync::Delete({server}, done); });
  EXPECT_EQ(boxes.size(), 2u);
  EXPECT_TRUE(DataSync::SyncedProfiles().empty());

  // Keeping the device one settles the id: deleting the server one then sends nothing.
  Run([&](auto done) { DataSync::Keep({device}, done); });
  // Counted only now because the refused delete above has already sent a request; what matters is
  // that the number does not grow.
  auto deletesBefore = SentOf(peer, 1307).size();
  Run([&](auto done) { DataSync::Delete({server}, done); });
  EXPECT_EQ(SentOf(peer, 1307).size(), deletesBefore);
  // Decisions are appended in the order they are made: the kept device copy is at 0, the deleted
  // server copy at 1. The size has to be asserted before index 1 is read.
  ASSERT_EQ(DataSync::SyncedProfiles().size(), 2u);
  EXPECT_EQ(DataSync::SyncedProfiles()[1].syncedType, Type::DELETED);
  EXPECT_TRUE(DataSync::ProfilesToSync().empty());
  // Both copies share one server record, so a delete request here would have removed the profile
  // just kept. The record survives and carries the device's name.
  EXPECT_EQ(ProfilesOf(peer, "acc-1").size(), 1u);
  EXPECT_EQ(ProfilesOf(peer, "acc-1")[0]["profName"], "Old name");
}

TEST_F(DataSyncTest, MergeMovesRecordLinesAndTheFavouritesClipsAndRhymeLessonsOfTheAppData) {
  WriteFile(folder + "dev-src.profile", DeviceLine("dev-src", "Rabbit"));
  LoadDevice();
  // The three names differ by a letter or two, so no pair is identical and Init leaves all three
  // for the user.
  AddProfile(peer, "acc-1", ServerProfileText("srv-tgt", "Rabbits"));
  AddProfile(peer, "acc-1", ServerProfileText("srv-src", "Rabit"));
  // Files as the log manager writes them.
  WriteFile(LogFolder("dev-src") + "2026_01_01T10_00_00_Lumeno.log",
            "{\"profId\":\"dev-src\",\"n\":1}\n{\"profId\":\"dev-src\",\"n\":2}\n");
  embed_ProfileDataMergeLocalReq source;
  source.profId = "dev-src";
  source.quickClips = {5};
  source.iQuickClipStar = 3;
  // The merge keeps the newer stars, so they need a date to compare. The target has no saved app
  // data here, so the source's 3 stars win.
  source.dateTmQuickClipStar = 50;
  source.booksFavs = {{1, 1, 10}};
  source.songsFavs = {{2, 1, 20}, {3, 0, 30}};
  source.rhymeLessons = {{9, 3, 90, {91}, 13}};
  // This series and the next are filled so that finding them empty after the merge proves they
  // were dropped.
  source.zentri3Lessons = {{7, 2, {70}, 11}};
  source.rhyme2Lessons = {{8, 1, {80}, 12}};
  ASSERT_TRUE(SyncLogFiles::SaveAppData("dev-src", source));
  WriteFile(LogFolder("srv-src") + "a.log", "{\"profId\":\"srv-src\"}\n");
  RunInit();
  ASSERT_EQ(DataSync::ProfilesToSync().size(), 3u);
  SyncProfile target;
  std::vector<SyncProfile> sources;
  // WithType returns a copy, so the entries in ProfilesToSync keep their own type until Merge
  // runs.
  for (const auto& p : DataSync::ProfilesToSync())
    if (p.id == "srv-tgt")
      target = p.WithType(Type::MERGED);
    else
      sources.push_back(p.WithType(Type::MERGE_DELETED));

  Run([&](auto done) { DataSync::Merge(target, sources, done); });
  EXPECT_TRUE(DataSync::ProfilesToSync().empty());
  ASSERT_EQ(DataSync::SyncedProfiles().size(), 3u);
  EXPECT_EQ(DataSync::SyncedProfiles()[0].syncedType, Type::MERGED);
  // The server source: its lines uploaded under its own id, merged into the target, deleted.
  ASSERT_EQ(SentOf(peer, 1313).size(), 1u);
  EXPECT_EQ(SentOf(peer, 1313)[0]["fromProfId"], "srv-src");
  EXPECT_EQ(SentOf(peer, 1313)[0]["toProfId"], "srv-tgt");
  // Only the server source's lines go out during the merge; the device source's lines stay on disk
  // under the target.
  EXPECT_EQ(Batches(), (std::vector<std::vector<std::string>>{{"{\"profId\":\"srv-src\"}"}}));
  EXPECT_EQ(ProfilesOf(peer, "acc-1").size(), 1u);
  // The device source: its lines re-tagged in the target's folder, its app data added.
  EXPECT_EQ(ReadFile(LogFolder("srv-tgt") + "2026_01_01T10_00_00_Lumeno.log"),
            "{\"profId\":\"srv-tgt\",\"n\":1}\n{\"profId\":\"srv-tgt\",\"n\":2}\n");
  EXPECT_FALSE(Engine::Files::Exists(LogFolder("dev-src")));
  auto merged = SyncLogFiles::LoadAppData("srv-tgt");
  ASSERT_TRUE(merged);
  EXPECT_EQ(merged->profId, "srv-tgt");
  // The source never set an account id, so the merge itself fills it in.
  EXPECT_EQ(merged->logAccId, "acc-1");
  EXPECT_EQ(merged->quickClips, (std::vector<int>{5}));
  EXPECT_EQ(merged->iQuickClipStar, 3);
  ASSERT_EQ(merged->booksFavs.size(), 1u);
  EXPECT_EQ(merged->songsFavs.size(), 2u);
  ASSERT_EQ(merged->rhymeLessons.size(), 1u);
  EXPECT_EQ(merged->rhymeLessons[0].lessonId, 9);
  // The other lesson series are not carried over.
  EXPECT_TRUE(merged->zentri3Lessons.empty());
  EXPECT_TRUE(merged->rhyme2Lessons.empty());
}

TEST_F(DataSyncTest, DeletionIsAppliedOnlyWhenTheServerDidNotChangeTheProfileAfterIt) {
  struct Case {
    int64_t deletedAt, created, updated;
    bool deleted;
  };
  // The later of the two server times decides, and a tie still deletes: 500 against an update at
  // 500 deletes, against 600 it does not. Creation counts too, so a profile created at 700
  // survives a deletion at 500. An unknown deletion time of 0 deletes whatever the server times
  // are.
  for (auto [at, created, updated, deleted] :
       {Case{0, 100, 200, true}, Case{500, 100, 0, true}, Case{500, 100, 500, true},
        Case{500, 100, 600, false}, Case{500, 700, 0, false}}) {
    Profile server;
    server.createTm = created;
    server.updateTm = updated;
    EXPECT_EQ(DataSync::ShouldDeleteOnServer(at, server), deleted) << at << " " << created << " " << updated;
  }
}

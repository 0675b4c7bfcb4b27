#include "accounts/sync/DataSync.h"
#include "engine/state/CommonGlobalStateData.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include "accounts/AccountsTest.h"
#include "accounts/profiles/EmbeddedProfileStores.h"
#include "accounts/profiles/ProfileManager.h"
#include "accounts/sync/SyncLogFiles.h"
#include "masterdata/tables/AppTables.h"
#include "platform/runtime/RecordCodec.h"

using Common::DataSync;
using Common::SyncLogFiles;
using SyncProfile = DataSync::SyncProfile;
using Type = DataSync::eSyncedType;
using Json = Peers::MessageServerPeer::Json;
using Fault = Peers::MessageServerPeer::Fault;
using FaultKind = Peers::MessageServerPeer::FaultKind;

namespace {

Json ServerProfile(const std::string& id, const std::string& name, int64_t created = 100,
                   int64_t updated = 0) {
  return {{"profId", id}, {"profName", name},    {"birthYear", 2018},  {"gender", 1},
          {"avatar", 4},  {"createTm", created}, {"updateTm", updated}};
}

std::string DeviceLine(const std::string& id, const std::string& name, int64_t updated = 0) {
  // As the server's profile would be written by this app: avatar 4, girl, 2018.
  return id + ";vaz_su_img_all_4;GIRL;" + name + ";2018;100;" + std::to_string(updated) + "\n";
}

std::vector<std::string> Names(const std::vector<SyncProfile>& list) {
  std::vector<std::string> out;
  for (const auto& p : list) out.push_back(p.name + (p.isLocal ? "@device" : "@server"));
  return out;
}

}  // namespace

class DataSyncTest : public AccountsTest {
 protected:
  void SetUp() override {
    AccountsTest::SetUp();
    WebAppHooks::Current().isEmbedded = true;
    CommonGlobalStateData::SetAccountTypeSource([] { return EditionAccountType{3, "KoreaEmbed"}; });
    OpenEmbeddedSession();
    folder = SharedProfileFolder("Vesk_KoreaEmbed", "Account/acc-1/");
    ProfileManager::Install(std::make_unique<PM_Korea_Embed>());
  }
  // The device store loaded from the shared folder (no network for the store, so the files count).
  void LoadDevice() {
    Engine::Reachability::Inject(Engine::NetworkReachability::NotReachable);
    Step();
    ProfileManager::Instance()->OnInitialize(nullptr, nullptr);
    Engine::Reachability::Inject(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Step();
  }
  // Runs a flow to its end, answering each box (yes, or per `answers`), and records the box texts.
  template <class Start>
  void Run(Start start, std::vector<bool> answers = {}) {
    bool done = false;
    start([&] { done = true; });
    size_t asked = 0;
    while (!done) {
      ASSERT_TRUE(StepUntil([&] { return done || MessageBoxPopup::IsShowing(); })) << "flow hangs";
      if (done) break;
      boxes.push_back(BoxText());
      bool yes = asked < answers.size() ? answers[asked] : true;
      ++asked;
      if (yes || !MessageBoxPopup::IsNoButtonExist())
        MessageBoxPopup::ClickYesButton();
      else
        MessageBoxPopup::ClickNoButton();
      Step();
    }
    Settle();
  }
  void RunInit() {
    Run([](auto done) { DataSync::Init(done); });
  }
  std::string LogFolder(const std::string& id) { return SyncLogFiles::LogRoot() + id + "/"; }
  void SetConstant(const std::string& key, const std::string& text) {
    auto path = install.Folder().Path() + "/constants.sqlite";
    {
      SQLite::Database db(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
      db.exec(
          "DROP TABLE IF EXISTS constant_value; CREATE TABLE constant_value (constant_value_mid TEXT, "
          "version INTEGER, constant_text TEXT, constant_number INTEGER);");
      db.exec("INSERT INTO constant_value VALUES ('" + key + "', 1, '" + text + "', 0);");
    }
    SQLite::Database db(path, SQLite::OPEN_READONLY);
    ASSERT_TRUE(Orvane::MasterTableConstantValue::Load(db));
  }
  std::vector<std::vector<std::string>> Batches() {
    std::vector<std::vector<std::string>> out;
    for (const auto& body : peer.CollectedEvents()) {
      auto json = Json::parse(body, nullptr, false);
      if (json.is_object() && json["msgType"] == 5003) out.push_back(json["dataCollectionPackets"]);
    }
    return out;
  }

  std::string folder;
  std::vector<std::string> boxes;
};

TEST_F(DataSyncTest, InitSettlesIdenticalProfilesAndOffersTheOthersFromBothSides) {
  WriteFile(folder + "same.profile", DeviceLine("same", "Mina"));
  WriteFile(folder + "renamed.profile", DeviceLine("renamed", "Joon"));
  WriteFile(folder + "device-only.profile", DeviceLine("device-only", "Haru"));
  LoadDevice();
  peer.AddProfile("acc-1", ServerProfile("same", "Mina"));
  peer.AddProfile("acc-1", ServerProfile("renamed", "Joonie"));
  peer.AddProfile("acc-1", ServerProfile("server-only", "Seo"));
  RunInit();
  ASSERT_EQ(DataSync::SyncedProfiles().size(), 1u);
  EXPECT_EQ(DataSync::SyncedProfiles()[0].id, "same");
  EXPECT_EQ(DataSync::SyncedProfiles()[0].syncedType, Type::UPDATED);
  auto offered = Names(DataSync::ProfilesToSync());
  std::sort(offered.begin(), offered.end());
  EXPECT_EQ(offered, (std::vector<std::string>{"Haru@device", "Joon@device", "Joonie@server", "Seo@server"}));

  // Look-alikes stand together: the same id, or a name at most two edits away.
  DataSync::SortProfilesByDistance(2);
  EXPECT_EQ(Names(DataSync::ProfilesToSync()),
            (std::vector<std::string>{"Haru@device", "Joon@device", "Joonie@server", "Seo@server"}));
}

TEST_F(DataSyncTest, KeepCreatesOrEditsOnTheServerAndARefusalLeavesTheProfile) {
  WriteFile(folder + "dev-a.profile", DeviceLine("dev-a", "Ari"));
  WriteFile(folder + "dev-b.profile", DeviceLine("dev-b", "Bo"));
  LoadDevice();
  peer.AddProfile("acc-1", ServerProfile("srv-c", "Cho"));
  RunInit();
  ASSERT_EQ(DataSync::ProfilesToSync().size(), 3u);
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
  Run([&](auto done) { DataSync::Keep({find("dev-a")}, done); });
  ASSERT_EQ(DataSync::SyncedProfiles().size(), 1u);
  EXPECT_EQ(DataSync::SyncedProfiles()[0].syncedType, Type::KEPT);
  auto created = peer.MessagesOf(1301).back();
  EXPECT_EQ(created["profId"], "dev-a");
  EXPECT_EQ(created["profName"], "Ari");
  EXPECT_EQ(created["avatar"], 4);
  EXPECT_EQ(peer.Profiles("acc-1").size(), 2u);

  // A second keep of a settled id is refused with its box and ends the keep.
  auto settled = DataSync::SyncedProfiles()[0];
  boxes.clear();
  Run([&](auto done) { DataSync::Keep({settled, find("dev-b")}, done); });
  EXPECT_EQ(boxes, (std::vector<std::string>{"POPUP_SYNC_CHECK_PROFILE_ID"}));
  EXPECT_EQ(DataSync::ProfilesToSync().size(), 2u);
}

TEST_F(DataSyncTest, KeepOfAClashingNameAsksForANewOne) {
  WriteFile(folder + "dev-a.profile", DeviceLine("dev-a", "Ari"));
  LoadDevice();
  peer.AddProfile("acc-1", ServerProfile("srv-a", "Ari"));
  RunInit();
  int asked = 0;
  AccountsHooks::Current().renameProfile = [&](const std::string&, std::function<void(std::string)> answer) {
    // A cancel first: the popup comes again.
    answer(++asked == 1 ? "" : "Ari2");
  };
  SyncProfile server, device;
  for (const auto& p : DataSync::ProfilesToSync()) (p.isLocal ? device : server) = p;
  Run([&](auto done) { DataSync::Keep({server}, done); });
  Run([&](auto done) { DataSync::Keep({device}, done); });
  EXPECT_EQ(asked, 2);
  ASSERT_EQ(DataSync::SyncedProfiles().size(), 2u);
  EXPECT_EQ(DataSync::SyncedProfiles()[1].name, "Ari2");
  EXPECT_EQ(peer.MessagesOf(1301).back()["profName"], "Ari2");
}

TEST_F(DataSyncTest, DeleteGuardRefusalAndSettledIds) {
  WriteFile(folder + "same-id.profile", DeviceLine("same-id", "Old name"));
  LoadDevice();
  peer.AddProfile("acc-1", ServerProfile("same-id", "New name"));
  RunInit();
  ASSERT_EQ(DataSync::ProfilesToSync().size(), 2u);
  SyncProfile server, device;
  for (const auto& p : DataSync::ProfilesToSync()) (p.isLocal ? device : server) = p;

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
  auto deletesBefore = peer.MessagesOf(1307).size();
  Run([&](auto done) { DataSync::Delete({server}, done); });
  EXPECT_EQ(peer.MessagesOf(1307).size(), deletesBefore);
  ASSERT_EQ(DataSync::SyncedProfiles().size(), 2u);
  EXPECT_EQ(DataSync::SyncedProfiles()[1].syncedType, Type::DELETED);
  EXPECT_TRUE(DataSync::ProfilesToSync().empty());
  EXPECT_EQ(peer.Profiles("acc-1").size(), 1u);
  EXPECT_EQ(peer.Profiles("acc-1")[0]["profName"], "Old name");
}

TEST_F(DataSyncTest, MergeMovesRecordLinesAndEveryListOfTheAppData) {
  WriteFile(folder + "dev-src.profile", DeviceLine("dev-src", "Rabbit"));
  LoadDevice();
  peer.AddProfile("acc-1", ServerProfile("srv-tgt", "Rabbits"));
  peer.AddProfile("acc-1", ServerProfile("srv-src", "Rabit"));
  // Files as the log manager writes them.
  WriteFile(LogFolder("dev-src") + "2026_01_01T10_00_00_Lumeno.log",
            "{\"profId\":\"dev-src\",\"n\":1}\n{\"profId\":\"dev-src\",\"n\":2}\n");
  embed_ProfileDataMergeLocalReq source;
  source.profId = "dev-src";
  source.quickClips = {5};
  source.iQuickClipStar = 3;
  source.dateTmQuickClipStar = 50;
  source.booksFavs = {{1, 1, 10}};
  source.zentri3Lessons = {{7, 2, {70}, 11}};
  source.rhyme2Lessons = {{8, 1, {80}, 12}};
  ASSERT_TRUE(SyncLogFiles::SaveAppData("dev-src", source));
  WriteFile(LogFolder("srv-src") + "a.log", "{\"profId\":\"srv-src\"}\n");
  RunInit();
  ASSERT_EQ(DataSync::ProfilesToSync().size(), 3u);
  SyncProfile target;
  std::vector<SyncProfile> sources;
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
  ASSERT_EQ(peer.MessagesOf(1313).size(), 1u);
  EXPECT_EQ(peer.MessagesOf(1313)[0]["fromProfId"], "srv-src");
  EXPECT_EQ(peer.MessagesOf(1313)[0]["toProfId"], "srv-tgt");
  EXPECT_EQ(Batches(), (std::vector<std::vector<std::string>>{{"{\"profId\":\"srv-src\"}"}}));
  EXPECT_EQ(peer.Profiles("acc-1").size(), 1u);
  // The device source: its lines re-tagged in the target's folder, its app data added.
  EXPECT_EQ(ReadFile(LogFolder("srv-tgt") + "2026_01_01T10_00_00_Lumeno.log"),
            "{\"profId\":\"srv-tgt\",\"n\":1}\n{\"profId\":\"srv-tgt\",\"n\":2}\n");
  EXPECT_FALSE(Engine::Files::Exists(LogFolder("dev-src")));
  auto merged = SyncLogFiles::LoadAppData("srv-tgt");
  ASSERT_TRUE(merged);
  EXPECT_EQ(merged->profId, "srv-tgt");
  EXPECT_EQ(merged->logAccId, "acc-1");
  EXPECT_EQ(merged->quickClips, (std::vector<int>{5}));
  EXPECT_EQ(merged->iQuickClipStar, 3);
  ASSERT_EQ(merged->zentri3Lessons.size(), 1u);
  EXPECT_EQ(merged->zentri3Lessons[0].lessonId, 7);
  ASSERT_EQ(merged->rhyme2Lessons.size(), 1u);
  ASSERT_EQ(merged->booksFavs.size(), 1u);
}

TEST_F(DataSyncTest, DeletionIsAppliedOnlyWhenTheServerDidNotChangeTheProfileAfterIt) {
  struct Case {
    int64_t deletedAt, created, updated;
    bool deleted;
  };
  for (auto [at, created, updated, deleted] :
       {Case{0, 100, 200, true}, Case{500, 100, 0, true}, Case{500, 100, 500, true},
        Case{500, 100, 600, false}, Case{500, 700, 0, false}}) {
    Profile server;
    server.createTm = created;
    server.updateTm = updated;
    EXPECT_EQ(DataSync::ShouldDeleteOnServer(at, server), deleted) << at << " " << created << " " << updated;
  }
}

TEST_F(DataSyncTest, PreProcessAppliesTheDeviceDeletions) {
  WriteFile(folder + "kept.profile", DeviceLine("kept", "Kim"));
  WriteFile(folder + "DeleteProfileInfos.profile", DeviceLine("gone", "Gone", 500) +
                                                       DeviceLine("newer", "Newer", 500) +
                                                       DeviceLine("unknown", "Nobody", 500));
  LoadDevice();
  peer.AddProfile("acc-1", ServerProfile("gone", "Gone", 100, 400));
  peer.AddProfile("acc-1", ServerProfile("newer", "Newer", 100, 900));
  WriteFile(LogFolder("gone") + "r.log", "{\"line\":1}\n");
  Run([](auto done) { DataSync::PreProcess(done); });
  ASSERT_EQ(peer.MessagesOf(1307).size(), 1u);
  EXPECT_EQ(peer.MessagesOf(1307)[0]["profId"], "gone");
  EXPECT_EQ(Batches(), (std::vector<std::vector<std::string>>{{"{\"line\":1}"}}));
  EXPECT_FALSE(Engine::Files::Exists(LogFolder("gone")));
  EXPECT_FALSE(Engine::Files::Exists(folder + "DeleteProfileInfos.profile"));
  EXPECT_EQ(peer.Profiles("acc-1").size(), 1u);
}

TEST_F(DataSyncTest, RecordLinesGoInBatchesAndARefusedBatchIsSentAgain) {
  std::string text;
  for (int i = 0; i < 45; ++i) text += "{\"n\":" + std::to_string(i) + "}\n";
  WriteFile(LogFolder("p-1") + "big.recordData", text);
  WriteFile(LogFolder("p-1") + "empty.log", "");
  peer.Inject(Fault{.kind = FaultKind::Status, .value = 500, .msgType = 5003});
  // The first batch fails once; the user asks to try again.
  Run([&](auto done) {
    AccountsHooks::Host()->StartRoutine([](auto finish) -> Engine::Routine {
      co_await DataSync::SendAllLogsAndDelete();
      finish();
    }(done));
  });
  EXPECT_EQ(boxes, (std::vector<std::string>{"DNS_FAILURE_RECONNECT"}));
  auto batches = Batches();
  ASSERT_EQ(batches.size(), 4u);
  EXPECT_EQ(batches[0], batches[1]);
  EXPECT_EQ(batches[1].size(), 20u);
  EXPECT_EQ(batches[2].size(), 20u);
  EXPECT_EQ(batches[3].size(), 5u);
  EXPECT_EQ(batches[3].back(), "{\"n\":44}");
  EXPECT_FALSE(Engine::Files::Exists(LogFolder("p-1") + "big.log"));
  // An empty record file is neither sent nor deleted, so its folder stays.
  EXPECT_TRUE(Engine::Files::Exists(LogFolder("p-1") + "empty.log"));
}

TEST_F(DataSyncTest, BatchLimitFromMasterData) {
  struct Case {
    std::string text;
    int limit;
  };
  for (const auto& [text, limit] : {Case{"50", 50}, Case{"lots", 20}, Case{"0", 20}, Case{"-3", 20}}) {
    Engine::PerWorldSlot::ResetAll();
    SetConstant("data_collection_limit", text);
    EXPECT_EQ(DataSync::LimitNumberOfLogs(), limit) << text;
  }
}

TEST_F(DataSyncTest, PostProcessUploadsAppDataAndMakesTheDeviceListTheServers) {
  WriteFile(folder + "dev-only.profile", DeviceLine("dev-only", "Haru"));
  LoadDevice();
  peer.AddProfile("acc-1", ServerProfile("srv-a", "Ari"));
  peer.AddProfile("acc-1", ServerProfile("srv-b", "Bo"));
  embed_ProfileDataMergeLocalReq a;
  a.session = "old-session";
  a.logAccId = "acc-1";
  a.profId = "srv-a";
  a.quickClips = {1, 2};
  ASSERT_TRUE(SyncLogFiles::SaveAppData("srv-a", a));
  auto b = a;
  b.profId = "srv-b";
  ASSERT_TRUE(SyncLogFiles::SaveAppData("srv-b", b));
  WriteFile(LogFolder("dev-only") + "x.log", "{\"x\":1}\n");
  // The server refuses the second profile's app data: reported, and its file stays.
  peer.Inject(Fault{.kind = FaultKind::Code, .value = 1309, .msgType = 1315, .times = 1});
  Run([](auto done) { DataSync::PostProcess(true, done); });
  auto sent = peer.MessagesOf(1315);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0]["session"], Common::SessionSet::Current().sessionId);
  EXPECT_EQ(boxes, (std::vector<std::string>{"PROFILE_NOT_FOUND"}));
  EXPECT_TRUE(SyncLogFiles::LoadAppData("srv-a").has_value());
  EXPECT_FALSE(SyncLogFiles::LoadAppData("srv-b").has_value());
  EXPECT_EQ(Batches(), (std::vector<std::vector<std::string>>{{"{\"x\":1}"}}));
  EXPECT_FALSE(Engine::Files::Exists(folder + "dev-only.profile"));
  EXPECT_TRUE(Engine::Files::Exists(folder + "srv-a.profile"));
  EXPECT_TRUE(Engine::Files::Exists(folder + "srv-b.profile"));
}

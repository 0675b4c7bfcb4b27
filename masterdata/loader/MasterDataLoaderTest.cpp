/*
 * Runs the loader against a loopback content server and a fake bundle manager, with real SQLite
 * files in a test folder. Each test arranges what the server lists and what the device holds,
 * starts a loader and steps frames until the loaded flag or a message box appears. It then checks
 * three traces: the requests the server counted, the bytes on the device and a lesson name read
 * from the published tables. Edited copies of the sample database carry different lesson names,
 * which tells which file was loaded.
 */
#include "masterdata/loader/MasterDataLoader.h"

#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/popups/MessageBoxPopup.h"
#include "engine/popups/PopupSceneTest.h"
#include "masterdata/loader/MasterData.h"
#include "masterdata/tables/CurriculumTables.h"
#include "platform/assets/Resources.h"
#include "platform/device/Files.h"
#include "platform/scene/GameObject.h"
#include "services/servers/LoopbackHttpServer.h"
#include "tests/peers/ContentServerPeer.h"
#include "tests/peers/TestInstall.h"

namespace {

using Orvane::MasterData;

constexpr const char* kFolder = "masterdata";
// The name that FileName gives for "online", the phase that StartLoader's default "prod" is
// converted to.
constexpr const char* kFile = "master_data_online.bytes";

std::string SampleBytes() {
  return Engine::Files::ReadAllText(Engine::Resources::Root() / "MasterData/master_data_online.bytes");
}

// The sample database with an edit applied, as bytes.
std::string EditedSample(const std::string& sql, const std::string& scratch) {
  Engine::Files::WriteAllText(scratch, SampleBytes());
  // The temporary connection closes at the end of this statement, so the edit is in the file
  // before it is read back.
  SQLite::Database(scratch, SQLite::OPEN_READWRITE).exec(sql);
  return Engine::Files::ReadAllText(scratch);
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Installs services that point at the loopback server, and keeps the offline switch and the
// restart count the tests read. Some tests call SetUp again inside a loop to begin each case
// afresh.
class MasterDataLoaderTest : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    MasterDataServices services;
    services.masterDataDownloadUri = [this] { return std::optional<std::string>(server.FolderUrl(kFolder)); };
    // Read through this when the routine asks, so a test can change the switch after SetUp and
    // before StartLoader.
    services.isOfflineMode = [this] { return offline; };
    services.restartApplication = [this] { ++restarts; };
    MasterDataLoader::SetServices(services);
  }

  MasterDataLoader* StartLoader(bool webRoute, const char* serverPhase = "prod") {
    auto* go = Engine::GameObject::Create("MasterDataLoader");
    Engine::DontDestroyOnLoad(go);
    auto* loader = go->AddComponent<MasterDataLoader>();
    // Must come before Initialize, which reads the route once to pick the routine.
    MasterDataLoader::SetUseAssetbundle(!webRoute);
    loader->Initialize(serverPhase);
    return loader;
  }
  // Frames (each polls the transfers) until `done`; wall time bounds a broken exchange.
  template <class Pred>
  bool StepUntil(Pred done) {
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
      // Returning false lets the caller's ASSERT fail with a message instead of hanging the test
      // run.
      if (std::chrono::steady_clock::now() > giveUp) return false;
      Step();
      // Gives the transfers real time to progress between frames.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  bool Loaded() {
    return StepUntil([] { return MasterDataLoader::IsLoaded(); });
  }
  bool BoxShown() {
    bool shown = StepUntil([] { return MessageBoxPopup::IsShowing(); });
    return shown;
  }
  void WriteLocalFile(const std::string& bytes) { Engine::Files::WriteAllText(path, bytes); }
  static std::string LessonName() {
    auto lesson = Orvane::MasterTableVazLesson::GetInfo("vaz_rhyme_lesson_01");
    return lesson && lesson->LessonName ? *lesson->LessonName : "<none>";
  }

  // Declaration order matters: members are initialised from top to bottom, and scratch asks
  // install for its folder.
  Peers::TestInstall install;
  Peers::ContentServerPeer server;
  std::string path = MasterData::FilePath("online");
  std::string scratch = install.Folder() / "scratch.db";
  bool offline = false;
  int restarts = 0;
};

// The plain first start: nothing on the device, so the local digest is empty, differs from the
// listed one and leads to one download.
TEST_F(MasterDataLoaderTest, WebRouteDownloadsTheListedFileAndLoadsIt) {
  server.PutMasterData(kFolder, kFile, SampleBytes());
  StartLoader(true);
  ASSERT_TRUE(Loaded());
  EXPECT_EQ(Engine::Files::ReadAllText(path), SampleBytes());
  EXPECT_EQ(server.GetCount(kFolder, "master_data_hash.txt"), 1u);
  EXPECT_EQ(server.GetCount(kFolder, kFile), 1u);
  EXPECT_EQ(LessonName(), "Animals on the Farm");
  EXPECT_FALSE(MessageBoxPopup::IsShowing());
}

// The lower-case case lists the digest of the device's own file although the server holds another,
// so zero downloads shows that the list decides, not the server's bytes.
TEST_F(MasterDataLoaderTest, WebRouteComparesTheListedDigestExactly) {
  struct Case {
    std::string name;
    bool upperCaseDigest;
    size_t downloads;
  };
  // The server's file differs from the device's; only a digest that matches exactly keeps the
  // device's file. An upper-case digest never does, so the file is fetched on every start.
  std::string onDevice = EditedSample("UPDATE vaz_lesson SET lesson_name = 'On the device'", scratch);
  for (const auto& [name, upper, downloads] :
       {Case{"lower-case digest", false, 0u}, Case{"upper-case digest", true, 1u}}) {
    SetUp();
    // Request counts must start at zero for each case, or the downloads of the previous one would
    // be added.
    server.Server().ClearRequests();
    WriteLocalFile(onDevice);
    // The upper-case case lists the served file's digest, so the download passes the check that
    // ignores case and replaces the device's file.
    std::string digest = Peers::ContentServerPeer::Md5Hex(upper ? SampleBytes() : onDevice);
    server.PutMasterData(kFolder, kFile, SampleBytes(), upper ? Upper(digest) : digest);
    StartLoader(true);
    ASSERT_TRUE(Loaded()) << name;
    EXPECT_EQ(server.GetCount(kFolder, kFile), downloads) << name;
    EXPECT_EQ(Engine::Files::ReadAllText(path), upper ? SampleBytes() : onDevice) << name;
    EXPECT_EQ(LessonName(), upper ? "Animals on the Farm" : "On the device") << name;
    Settle();
    EXPECT_FALSE(MessageBoxPopup::IsShowing()) << name;
  }
  // The next start fetches it again.
  MasterDataLoader::SetIsLoaded(false);
  StartLoader(true);
  ASSERT_TRUE(Loaded());
  EXPECT_EQ(server.GetCount(kFolder, kFile), 2u);
}

// The listed digest belongs to neither file. It differs from the device's, which starts the
// download, and from the download's, which refuses it; the old file is then loaded and a box
// reports the mismatch.
TEST_F(MasterDataLoaderTest, WebRouteRefusesADownloadThatDiffersFromTheList) {
  std::string old = EditedSample("UPDATE vaz_lesson SET lesson_name = 'Old'", scratch);
  WriteLocalFile(old);
  server.PutMasterData(kFolder, kFile, SampleBytes(), Peers::ContentServerPeer::Md5Hex("another database"));
  StartLoader(true);
  ASSERT_TRUE(Loaded());
  EXPECT_EQ(server.GetCount(kFolder, kFile), 1u);
  EXPECT_EQ(Engine::Files::ReadAllText(path), old);
  EXPECT_EQ(LessonName(), "Old");
  ASSERT_TRUE(BoxShown());
  // rfind with position 0 matches only at the start, so this tests the prefix and leaves the
  // digests open.
  EXPECT_EQ(MessageBoxPopup::message->rfind(
                "Cannot connect to the network.\n<size=24>(master_data_online.bytes: MD5 ", 0),
            0u)
      << *MessageBoxPopup::message;
}

// Three ways to end up without a download: the list request fails, the list lacks the file, or the
// app is offline. Only the first shows a box, and all three load the device's file.
TEST_F(MasterDataLoaderTest, WebRouteLoadsTheFileOnTheDeviceWhenNothingIsFetched) {
  struct Case {
    std::string name;
    std::function<void(Peers::ContentServerPeer&)> serve;
    bool offline;
    std::string box;  // empty: no box
  };
  std::vector<Case> cases = {
      {"no digest list", [](Peers::ContentServerPeer&) {}, false,
       "Cannot connect to the network.\n<size=24>(HTTP/1.1 404 Not Found)</size>"},
      {"file not listed",
       [](Peers::ContentServerPeer& s) {
         // One entry for another file and one line without a TAB, which the parser skips: the
         // lookup of kFile finds nothing.
         s.SetHashList(kFolder, "master_data_merrowby_embed.bytes\t0123\nbroken line\n");
       },
       false, ""},
      {"offline", [](Peers::ContentServerPeer& s) { s.PutMasterData(kFolder, kFile, "newer"); }, true, ""},
  };
  std::string onDevice = EditedSample("UPDATE vaz_lesson SET lesson_name = 'On the device'", scratch);
  for (const auto& c : cases) {
    SetUp();
    server.Server().ClearRequests();
    WriteLocalFile(onDevice);
    offline = c.offline;
    c.serve(server);
    StartLoader(true);
    ASSERT_TRUE(Loaded()) << c.name;
    EXPECT_EQ(LessonName(), "On the device") << c.name;
    EXPECT_EQ(server.GetCount(kFolder, kFile), 0u) << c.name;
    if (c.offline) {
      // Offline skips the digest list too, not just the file.
      EXPECT_EQ(server.Server().RequestCount(), 0u) << c.name;
    }
    Settle();
    EXPECT_EQ(MessageBoxPopup::IsShowing(), !c.box.empty()) << c.name;
    if (!c.box.empty()) {
      EXPECT_EQ(*MessageBoxPopup::message, c.box) << c.name;
    }
    // Clears this case's box so that the next case does not see it.
    MessageBoxPopup::ResetStatics();
    server.SetHashList(kFolder, "");
  }
}

// The server holds the list back, so only the time-out can end the request. The file on the device
// is loaded all the same, and the box reports the failure.
TEST_F(MasterDataLoaderTest, WebRouteGivesUpOnADigestListThatNeverComes) {
  WriteLocalFile(SampleBytes());
  server.PutMasterData(kFolder, kFile, SampleBytes());
  server.Hold(kFolder, "master_data_hash.txt", "never");
  // One second instead of the default ten, well inside StepUntil's 30 s limit.
  MasterDataLoader::SetHashListTimeout(1);
  StartLoader(true);
  ASSERT_TRUE(Loaded());
  ASSERT_TRUE(BoxShown());
  EXPECT_EQ(MessageBoxPopup::message->rfind("Cannot connect to the network.\n<size=24>(", 0), 0u)
      << *MessageBoxPopup::message;
  EXPECT_EQ(server.GetCount(kFolder, kFile), 0u);
}

// The files exist only in the "signed" folder, so a load proves that both requests used the
// addresses handed back.
TEST_F(MasterDataLoaderTest, WebRouteFetchesTheSignedAddresses) {
  server.PutMasterData("signed", kFile, SampleBytes());
  std::vector<std::string> asked;
  MasterDataServices services;
  services.masterDataDownloadUri = [this] { return std::optional<std::string>(server.FolderUrl(kFolder)); };
  services.signUrls = [&](std::vector<std::string> urls, std::function<void(std::vector<std::string>)> done) {
    asked = urls;
    // Answers inside the call, which takes the path where the routine does not wait. The order
    // must match the request: list first, then file.
    done({server.FolderUrl("signed") + "/master_data_hash.txt", server.FolderUrl("signed") + "/" + kFile});
  };
  MasterDataLoader::SetServices(services);
  StartLoader(true);
  ASSERT_TRUE(Loaded());
  EXPECT_EQ(asked, (std::vector<std::string>{server.FolderUrl(kFolder) + "/master_data_hash.txt",
                                             server.FolderUrl(kFolder) + "/" + kFile}));
  EXPECT_EQ(server.GetCount("signed", kFile), 1u);
  // The unsigned list address was passed to the signer but never fetched.
  EXPECT_EQ(server.GetCount(kFolder, "master_data_hash.txt"), 0u);
}

TEST_F(MasterDataLoaderTest, WithoutAnyFileNothingIsLoaded) {
  // No digest list, no file on the device.
  StartLoader(true);
  ASSERT_TRUE(BoxShown());  // the failed digest list
  EXPECT_EQ(*MessageBoxPopup::message, "Cannot connect to the network.\n<size=24>(HTTP/1.1 404 Not Found)</size>");
  MessageBoxPopup::ClickYesButton();
  // Frames in which a late load or a second box would show up.
  StepFrames(10);
  EXPECT_FALSE(MasterDataLoader::IsLoaded());
  EXPECT_FALSE(Engine::Files::FileExists(path));
  EXPECT_FALSE(MessageBoxPopup::IsShowing());
  // The network box has no restart callback, unlike the box of a failed load.
  EXPECT_EQ(restarts, 0);
}

// The second download matches its listed digest and replaces the file, but reading it fails at the
// dropped table. The batch is not published, so the old lesson name remains although the same file
// also held 'New'.
TEST_F(MasterDataLoaderTest, ABrokenDownloadKeepsTheTablesLoadedBefore) {
  server.PutMasterData(kFolder, kFile, SampleBytes());
  StartLoader(true);
  ASSERT_TRUE(Loaded());

  // The next start finds a newer file that lacks a table.
  server.PutMasterData(kFolder, kFile,
                       EditedSample("UPDATE vaz_lesson SET lesson_name = 'New'; DROP TABLE songs", scratch));
  StartLoader(true);
  // Waits for the box, not for Loaded: the flag is still true from the first start and would
  // return at once.
  ASSERT_TRUE(BoxShown());
  EXPECT_EQ(server.GetCount(kFolder, kFile), 2u);
  EXPECT_TRUE(MasterDataLoader::IsLoaded());
  EXPECT_EQ(LessonName(), "Animals on the Farm");
  EXPECT_NE(MessageBoxPopup::message->find("master table songs"), std::string::npos)
      << *MessageBoxPopup::message;
}

// The same broken file without an earlier load: the flag stays false, and the box's button calls
// the restart service.
TEST_F(MasterDataLoaderTest, ABrokenFirstDownloadLoadsNothingAndOffersARestart) {
  server.PutMasterData(kFolder, kFile,
                       EditedSample("UPDATE vaz_lesson SET lesson_name = 'New'; DROP TABLE songs", scratch));
  StartLoader(true);
  ASSERT_TRUE(BoxShown());
  EXPECT_FALSE(MasterDataLoader::IsLoaded());
  EXPECT_NE(MessageBoxPopup::message->find("master table songs"), std::string::npos)
      << *MessageBoxPopup::message;
  MessageBoxPopup::ClickYesButton();
  EXPECT_EQ(restarts, 1);
}

// Without a download address the routine ends before its first request, and before LoadFile.
TEST_F(MasterDataLoaderTest, WebRouteWithoutSettingsLoadsNothing) {
  MasterDataLoader::SetServices({});
  StartLoader(true);
  StepFrames(5);
  EXPECT_FALSE(MasterDataLoader::IsLoaded());
  EXPECT_EQ(server.Server().RequestCount(), 0u);
}

// A content-bundle manager that becomes ready after some checks and ends downloads as told.
class FakeBundleManager : public IMasterDataBundleManager {
 public:
  int readyAfter = 0;
  // Mutable because IsReady is const and counts its own calls.
  mutable int readyChecks = 0;
  std::optional<std::string> failWith;  // none: the download finishes
  std::vector<std::string> downloads;

  // Counts before comparing: readyAfter 3 answers false three times and true on the fourth call.
  bool IsReady() const override { return ++readyChecks > readyAfter; }
  void StartDownloadAssetbundle(std::string_view bundle, std::function<void()> onFinished,
                                std::function<void()> onFailedDownload) override {
    downloads.emplace_back(bundle);
    // Tests whether a value is present, not its text, so an empty error string still fails the
    // download.
    if (failWith)
      onFailedDownload();
    else
      onFinished();
  }
  std::string ErrorMessage() const override { return failWith.value_or(""); }
};

TEST_F(MasterDataLoaderTest, BundleRouteWaitsForTheManagerThenLoadsThePackagedCopy) {
  auto manager = std::make_shared<FakeBundleManager>();
  manager->readyAfter = 3;
  MasterDataServices services;
  services.bundleManager = manager;
  MasterDataLoader::SetServices(services);
  StartLoader(false);
  // Checks fall at about 0 and 0.2 s in this span, and both say not ready; the fourth, at about
  // 0.6 s, starts the download.
  StepSeconds(0.3f);
  EXPECT_TRUE(manager->downloads.empty());
  ASSERT_TRUE(Loaded());
  EXPECT_EQ(manager->readyChecks, 4);
  EXPECT_EQ(manager->downloads, std::vector<std::string>{"MasterData"});
  EXPECT_EQ(Engine::Files::ReadAllText(path), SampleBytes());
}

// No bundle manager is installed, so the routine finishes without a wait and the flag is already
// set when StartLoader returns.
TEST_F(MasterDataLoaderTest, BundleRouteWithoutBundlesLoadsAtOnce) {
  StartLoader(false);
  EXPECT_TRUE(MasterDataLoader::IsLoaded());
  EXPECT_EQ(LessonName(), "Animals on the Farm");
}

// An empty error gives the bare network message, a plain one is added as detail, and one
// containing "Disk full" is replaced by the storage text.
TEST_F(MasterDataLoaderTest, AFailedBundleDownloadTellsWhyAndRestarts) {
  struct Case {
    std::string error, box;
  };
  for (const auto& [error, box] : {
           Case{"", "Cannot connect to the network."},
           Case{"timed out", "Cannot connect to the network.\n<size=24>(timed out)</size>"},
           Case{"write failed: Disk full", "There is not enough storage space."},
       }) {
    SetUp();
    auto manager = std::make_shared<FakeBundleManager>();
    manager->failWith = error;
    MasterDataServices services;
    services.bundleManager = manager;
    services.restartApplication = [this] { ++restarts; };
    MasterDataLoader::SetServices(services);
    // The count carries over between cases unless cleared; each case expects exactly one restart.
    restarts = 0;
    StartLoader(false);
    ASSERT_TRUE(BoxShown()) << error;
    EXPECT_EQ(*MessageBoxPopup::message, box);
    EXPECT_FALSE(MasterDataLoader::IsLoaded());
    MessageBoxPopup::ClickYesButton();
    EXPECT_EQ(restarts, 1) << error;
  }
}

}  // namespace

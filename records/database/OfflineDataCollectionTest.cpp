/*
 * Runs the facade against real files in temporary folders: where the database lands, how it is
 * seeded, and what follows when the file is damaged, locked, overwritten or no regular file.
 * Folder options are installed first and lesson pages loaded next, since creating the database
 * needs both. The database opens at the first `SharedData` or `LogEvent`, not in
 * `MainThreadInitialization`, so the failure tests prepare the file and start the log capture
 * before that first use.
 */
#include "records/database/OfflineDataCollection.h"

#include <SQLiteCpp/Database.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/device/Files.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "platform/scene/Runtime.h"
#include "records/collection/RecordsTest.h"
#include "records/database/SharedDataManager.h"

namespace {

using VeskData::OfflineDataCollection;
namespace fs = std::filesystem;

class OfflineDataCollectionTest : public Engine::TestWorld {};

TEST_F(OfflineDataCollectionTest, TheFileGoesToAFixedCardFirstThenARemovableOne) {
  Peers::TempFolder root;
  struct Dir {
    const char* name;
    bool emulated, removable;
  };
  struct Case {
    std::vector<Dir> dirs;
    const char* chosen;
  };
  // The cases pin the ranking: a folder that is neither emulated nor removable wins over a later
  // card, and among equals the last one wins ("b" over "a"). A folder flagged both emulated and
  // removable ranks as emulated, so "loose" loses to the later "primary", yet it is still used
  // when it is the sole choice.
  for (const auto& c : std::vector<Case>{
           {{{"primary", true, false}, {"card", false, true}}, "card"},
           {{{"primary", true, false}, {"fixed", false, false}, {"card", false, true}}, "fixed"},
           {{{"a", true, false}, {"b", true, false}}, "b"},
           {{{"loose", true, true}, {"primary", true, false}}, "primary"},
           {{{"loose", true, true}}, "loose"},
       }) {
    Engine::ApplicationOptions options;
    std::vector<Engine::ExternalFilesDir> dirs;
    for (const auto& d : c.dirs) dirs.push_back({root / d.name, d.emulated, d.removable});
    options.externalFilesDirs = dirs;
    // Scoped to the loop body, so one case's folders are gone before the next case installs its
    // own.
    Peers::TestInstall install(options);
    EXPECT_EQ(OfflineDataCollection::GetPath(), root / c.chosen + "/lumeno_vaz.sqlite") << c.chosen;
  }
  // Without any external folder the app's own folder holds it.
  Engine::ApplicationOptions none;
  none.externalFilesDirs = std::vector<Engine::ExternalFilesDir>{};
  Peers::TestInstall install(none);
  EXPECT_EQ(OfflineDataCollection::GetDirectory(), Engine::Application::PersistentDataPath());
}

TEST_F(OfflineDataCollectionTest, AFileOfTheOldNameIsTakenOverOnce) {
  Peers::TestInstall install;
  fs::path dir = OfflineDataCollection::GetDirectory();
  Engine::Files::CreateDirectory(dir);
  Engine::Files::WriteAllText(dir / "lumeno.SQLite", "");
  EXPECT_EQ(OfflineDataCollection::GetPath(), (dir / "lumeno_vaz.sqlite").string());
  EXPECT_FALSE(Engine::Files::FileExists(dir / "lumeno.SQLite"));
  // With both present, the new one is used and the old one left alone.
  Engine::Files::WriteAllText(dir / "lumeno.SQLite", "old");
  // Called for its effect on the files: a second takeover here would remove the old file again.
  OfflineDataCollection::GetPath();
  EXPECT_TRUE(Engine::Files::FileExists(dir / "lumeno.SQLite"));
}

TEST_F(OfflineDataCollectionTest, TheDatabaseIsSeededFromTheShippedAssetsAndMasterData) {
  Peers::TestInstall install;
  // Must precede the first `SharedData` call, because seeding reads the loaded pages. This one
  // page gives the single `activities` row counted below.
  LoadLessonPages({"activity.launcher.rhyme1-lesson1-song-5.global.2023"});
  OfflineDataCollection::MainThreadInitialization();
  auto& db = OfflineDataCollection::SharedData();
  EXPECT_TRUE(db.CheckSucceeded());
  // The table name is pasted into the SQL text, so pass literals.
  auto count = [&](const char* table) {
    return db.Database().execAndGet(std::string("SELECT COUNT(*) FROM ") + table).getInt();
  };
  // These totals mirror the rows of the seed assets; adding or removing a row there means changing
  // the number here.
  EXPECT_EQ(count("programWords"), 11);
  EXPECT_EQ(count("programOrder"), 4);
  EXPECT_EQ(count("ipa"), 12);
  EXPECT_EQ(count("phonemes"), 8);
  EXPECT_EQ(count("tracingCategories"), 3);
  EXPECT_EQ(count("activities"), 1);
  EXPECT_EQ(&OfflineDataCollection::SharedData(), &db);

  OfflineDataCollection facade;
  EXPECT_TRUE(facade.LogEvent("not json"));
  // Unsupported queries throw instead of returning an empty result that could pass for "no data".
  EXPECT_THROW(facade.GetProgramHierarchy("p", std::nullopt), Engine::NotImplementedException);
  EXPECT_THROW(facade.GetSpeechStatistics("p", std::nullopt, std::nullopt), Engine::NotImplementedException);
  // Five arguments select the overload without a program filter. No visits sum to a zero span, not
  // to an error.
  EXPECT_EQ(facade.GetTimeSpent("p", std::nullopt, std::nullopt, std::nullopt, std::nullopt),
            Engine::TimeSpan());
}

}  // namespace

namespace {

class OfflineDataCollectionFileTest : public Engine::TestWorld {
 protected:
  void SetUp() override { LoadLessonPages({"activity.launcher.rhyme1-lesson1-song-5.global.2023"}); }
  // Two events differ just in their timestamp, so calls with 1000 and 2000 describe two separate
  // openings of one activity.
  static std::string UnitOpen(int64_t timestamp) {
    return R"({"msgType":5503,"accId":"acc","profId":"p","appID":"lumeno","eventName":"unit_open",)"
           R"("activityId":"activity.launcher.sound-lesson1-book-10001.korea.2020","timestamp":)" +
           std::to_string(timestamp) + "}";
  }
  // Goes through `SharedData`, so it opens the database if nothing has done so yet; the
  // locked-file test relies on that.
  static int64_t Openings() {
    return OfflineDataCollection::SharedData()
        .Database()
        .execAndGet("SELECT COUNT(*) FROM timeSpent")
        .getInt64();
  }
  // As a member it is built before `SetUp` runs and lasts until the test ends, so the pages and
  // the file belong to one installation.
  Peers::TestInstall install;
};

TEST_F(OfflineDataCollectionFileTest, TheFileIsOwnerOnly) {
  OfflineDataCollection::MainThreadInitialization();
  OfflineDataCollection facade;
  EXPECT_TRUE(facade.LogEvent(UnitOpen(1000)));
  EXPECT_EQ(Openings(), 1);
  // The mask drops bits beyond the permissions, such as set-user-ID; what remains must equal 0600
  // exactly.
  EXPECT_EQ(fs::status(OfflineDataCollection::GetPath()).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(OfflineDataCollectionFileTest, ADamagedFileIsKeptAsideAndANewOneMade) {
  std::string path = OfflineDataCollection::GetPath();
  Engine::Files::CreateDirectory(fs::path(path).parent_path());
  // Filler follows the header text directly, where a real SQLite file has a zero byte, so the file
  // looks familiar but cannot be opened as a database.
  std::string garbage(8192, '\x5a');
  Engine::Files::WriteAllText(path, "SQLite format 3" + garbage);
  OfflineDataCollection::MainThreadInitialization();
  Engine::LogCapture log;
  OfflineDataCollection facade;
  EXPECT_TRUE(facade.LogEvent(UnitOpen(1000)));
  EXPECT_EQ(Openings(), 1);
  // The damaged bytes must survive unchanged under the new name, not merely be moved out of the
  // way.
  EXPECT_EQ(Engine::Files::ReadAllText(path + ".corrupt-1"), "SQLite format 3" + garbage);
  EXPECT_TRUE(log.Contains("is damaged"));
}

TEST_F(OfflineDataCollectionFileTest, AFileLockedForAMomentIsWaitedForAndKept) {
  OfflineDataCollection::MainThreadInitialization();
  ASSERT_TRUE(OfflineDataCollection().LogEvent(UnitOpen(1000)));
  const std::string path = OfflineDataCollection::GetPath();
  Engine::Runtime::Reset();  // the next run opens the file again
  SQLite::Database other(path, SQLite::OPEN_READWRITE);
  // Takes the lock at once instead of at the first write, so it is held before the main thread
  // tries to open the file.
  other.exec("BEGIN EXCLUSIVE");
  std::thread release([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    other.exec("COMMIT");
  });
  OfflineDataCollection::MainThreadInitialization();
  Engine::LogCapture log;
  EXPECT_EQ(Openings(), 1);  // the history is still there
  // A thread must be joined before its object is destroyed, or the program terminates; this also
  // ends its use of `other`.
  release.join();
  EXPECT_FALSE(Engine::Files::FileExists(path + ".corrupt-1"));
  EXPECT_FALSE(log.Contains("is damaged"));
}

TEST_F(OfflineDataCollectionFileTest, AFailedWriteIsReportedAsFailed) {
  OfflineDataCollection::MainThreadInitialization();
  OfflineDataCollection facade;
  // This write makes sure the connection is open and the file exists before the bytes are
  // replaced.
  ASSERT_TRUE(facade.LogEvent(UnitOpen(1000)));
  // The file is overwritten under the open connection: the next write cannot be made.
  Engine::Files::WriteAllText(OfflineDataCollection::GetPath(), std::string(65536, '\x5a'));
  EXPECT_FALSE(facade.LogEvent(UnitOpen(2000)));
  // An event that is no learning event writes nothing and fails nothing.
  EXPECT_TRUE(facade.LogEvent("not json"));
}

TEST_F(OfflineDataCollectionFileTest, AFifoInTheFilesPlaceIsRefusedAndTheAppGoesOn) {
  std::string path = OfflineDataCollection::GetPath();
  Engine::Files::CreateDirectory(fs::path(path).parent_path());
  // Opening a FIFO can block until another process opens its other end, so an unchecked open could
  // hang the main thread.
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  OfflineDataCollection::MainThreadInitialization();
  Engine::LogCapture log;
  OfflineDataCollection facade;
  EXPECT_TRUE(facade.LogEvent(UnitOpen(1000)));
  EXPECT_TRUE(log.Contains("is not a regular file"));
  // Unlike a damaged file, the FIFO is neither moved aside nor replaced.
  EXPECT_TRUE(fs::is_fifo(path));
}

}  // namespace

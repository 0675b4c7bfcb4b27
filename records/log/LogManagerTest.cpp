/*
 * Drives LogManager against real files below the persistent data folder and checks names, contents
 * and refusals. The fixture builds one manager, stamps the current profile as "prof-1" and
 * installs a session store with "sess" and "acc". Record files go from CreateLogFile through
 * FileClose or a pause to the listing and reading calls. App data is saved by the Record calls,
 * which take no profile id, and read back by id. Several tests turn `logEnabled` off midway to
 * show which calls it blocks.
 */
#include "records/log/LogManager.h"

#include <filesystem>

#include "engine/state/CommonGlobalStateData.h"
#include "platform/device/Application.h"
#include "platform/device/Files.h"
#include "platform/scene/AppLifecycle.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/WorldTest.h"
#include "records/collection/RecordsTest.h"
#include "tests/peers/TestInstall.h"
#include "web/FakeSignedInTest.h"

namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

class LogManagerTest : public Engine::TestWorld {
 protected:
  LogManagerTest() {
    log = Engine::GameObject::Create("LogManager")->AddComponent<LogManager>();
    stamps.profile = "prof-1";
    FakeSessionStore::Install("sess", "acc");
  }
  // Built here by hand rather than taken from UpdatePath, so a changed folder layout fails the
  // tests. It ends with '/', so a profile id can be appended directly.
  std::string LogFolder() const {
    return Engine::Application::PersistentDataPath() + "/" + CommonGlobalStateData::AppDataRootFolder() +
           "/Log/";
  }
  // Drops the folders but keeps the order, so comparisons also check the order of a listing.
  static Strings Names(const Strings& paths) {
    Strings names;
    for (const auto& p : paths) names.push_back(fs::path(p).filename().string());
    return names;
  }

  Peers::TestInstall install;
  LogManager* log = nullptr;
  // Bound by its initialiser before the constructor body runs, which is why the body can already
  // set `profile`.
  TestStamps& stamps = InstallTestStamps();
};

TEST_F(LogManagerTest, ARecordFileIsOpenWhileWrittenAndEndsInLogWhenClosed) {
  EXPECT_EQ(LogManager::Instance(), log);
  log->CreateLogFile("prof-1");
  EXPECT_TRUE(log->IsFileStream());
  // Copied now because FileClose empties the name. It is a full path without an ending.
  std::string base = log->logFilename();
  EXPECT_EQ(fs::path(base).parent_path().string(), LogFolder() + "prof-1");
  EXPECT_TRUE(Engine::Files::FileExists(base + ".recordData"));
  // "yyyy_MM_ddTHH_mm_ss" and the product name.
  EXPECT_EQ(fs::path(base).filename().string().size(), std::string("2026_01_01T00_00_00_Lumeno").size());
  log->FileClose();
  EXPECT_FALSE(log->IsFileStream());
  EXPECT_EQ(log->logFilename(), "");
  // Exactly one file remains, so closing renames the open file and leaves no ".recordData" behind.
  EXPECT_EQ(Engine::Files::GetFiles(LogFolder() + "prof-1"), Strings{base + ".log"});
  // Pausing closes an open file too.
  log->CreateLogFile("prof-2");
  // The check comes after the resume, so it also shows that resuming opens no new file.
  Engine::AppLifecycle::SetPause(true);
  Engine::AppLifecycle::SetPause(false);
  EXPECT_FALSE(log->IsFileStream());
}

TEST_F(LogManagerTest, TheDummyWritesEachRecordAsALine) {
  auto* dummy = Engine::GameObject::Create("Dummy")->AddComponent<LogManagerDummy>();
  embed_ProfileDataMergeReq record;
  record.fromProfId = "a";
  // The dummy's LogRecord does not look at the switch, so "a" is written although logging is off.
  // The second call finds the file open and adds its line there.
  dummy->logEnabled = false;
  dummy->LogRecord(record, "prof-1");
  record.fromProfId = "b";
  dummy->LogRecord(record, "prof-1");
  std::string base = dummy->logFilename();
  dummy->FileClose();
  // ReadLogFile returns nothing while the switch is off, so it goes back on before reading.
  dummy->logEnabled = true;
  auto lines = dummy->ReadLogFile(base + ".log");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], Engine::JsonUtility::ToJson(embed_ProfileDataMergeReq{.fromProfId = "a"}));
}

TEST_F(LogManagerTest, ListingRenamesOpenFilesAndKeepsOnlyRecordFiles) {
  std::string folder = LogFolder() + "prof-1/";
  Engine::Files::CreateDirectory(folder);
  Engine::Files::WriteAllText(folder + "a.recordData", "1\n");
  Engine::Files::WriteAllText(folder + "b.log", "2\n");
  Engine::Files::WriteAllText(folder + "notes.txt", "3\n");
  Engine::Files::WriteAllText(folder + "c.log.bak", "4\n");
  // A name the merge took again ends in a number.
  Engine::Files::WriteAllText(folder + "b.log_1", "5\n");
  Engine::Files::WriteAllText(folder + "d.recordData_1", "6\n");
  // "a.recordData" becomes "a.log" and "d.recordData_1" becomes "d.log_1", the number staying at
  // the end. "c.log.bak" is listed because ".log" may stand inside the name; "notes.txt" is left
  // out.
  EXPECT_EQ(Names(log->GetProfileLogFiles(folder)),
            (Strings{"a.log", "b.log", "b.log_1", "c.log.bak", "d.log_1"}));
  EXPECT_TRUE(log->GetProfileLogFiles(folder + "missing/").empty());
  EXPECT_EQ(Names(log->GetProfileLogFolders()), Strings{"prof-1"});
}

TEST_F(LogManagerTest, WritingToATakenNameAddsANumber) {
  std::string file = LogFolder() + "prof-1/sync.log";
  // A taken name is never overwritten or appended to: the number goes after the whole name, so the
  // second write lands in "sync.log_1" and the third in "sync.log_2".
  log->WriteLogFile({"x", "y"}, file);
  log->WriteLogFile({"z"}, file);
  log->WriteLogFile({"w"}, file);
  EXPECT_EQ(log->ReadLogFile(file), (Strings{"x", "y"}));
  EXPECT_EQ(log->ReadLogFile(file + "_1"), Strings{"z"});
  EXPECT_EQ(log->ReadLogFile(file + "_2"), Strings{"w"});
  log->logEnabled = false;
  EXPECT_TRUE(log->ReadLogFile(file).empty());
  // Had the switch let this write through, it would have taken the next number, 3.
  log->WriteLogFile({"v"}, file);
  EXPECT_FALSE(Engine::Files::FileExists(file + "_3"));
}

TEST_F(LogManagerTest, AppDataIsKeptPerProfileAndGatedByTheSwitch) {
  log->UpdatePath();
  EXPECT_EQ(log->mergeDataQuickClipsStar("prof-1"), 0);
  EXPECT_FALSE(log->mergeDataBooksFavs("prof-1"));
  EXPECT_TRUE(log->RecordQuickClips({3, 4}, 5, 99));
  // Each Record call loads the stored data, changes its own part and saves the whole, so the clips
  // recorded just before must survive this one.
  EXPECT_TRUE(log->RecordBookFavs({{7, 1, 100}}));
  auto data = log->GetProfileAppDataLoad("prof-1");
  ASSERT_TRUE(data);
  EXPECT_EQ(data->session, "sess");
  EXPECT_EQ(data->logAccId, "acc");
  EXPECT_EQ(data->profId, "prof-1");
  EXPECT_EQ(data->quickClips, (std::vector<int>{3, 4}));
  EXPECT_EQ(data->dateTmQuickClipStar, 99);
  EXPECT_EQ(log->mergeDataQuickClipsStar("prof-1"), 5);
  EXPECT_EQ(log->mergeDataBooksFavs("prof-1")->at(0).iMid, 7);
  EXPECT_EQ(log->GetProfileAppDataFilePath("prof-1"), LogFolder() + "prof-1/AppData.mergedata");
  EXPECT_EQ(Names(LogManager::GetProfileAppDataFile(LogFolder() + "prof-1")), Strings{"AppData.mergedata"});

  log->logEnabled = false;
  // -1 means the switch is off, while 0 above meant no stars stored. The 5 stars are still in the
  // file.
  EXPECT_EQ(log->mergeDataQuickClipsStar("prof-1"), -1);
  EXPECT_FALSE(log->GetProfileAppDataLoad("prof-1"));
  EXPECT_FALSE(log->RecordSongFavs({}));
  EXPECT_EQ(log->GetProfileAppDataFilePath("prof-1"), "");
  EXPECT_FALSE(log->LogRecord(embed_ProfileDataMergeReq{}));
}

TEST_F(LogManagerTest, IdsThatCannotNameAFolderTouchNoFile) {
  for (const std::string id : {"", "..", "../other", "a/b", "a b", "prof.1"}) {
    EXPECT_FALSE(LogManager::IsValidId(id)) << id;
    log->CreateLogFile(id);
    EXPECT_FALSE(log->IsFileStream()) << id;
    log->DeleteFolder(id);
    // The old id is valid here, so a refusal can come only from the new one.
    log->LogFolderRename("prof-1", id);
  }
  EXPECT_TRUE(LogManager::IsValidId("Prof_1-a"));
  // The Record calls take their id from the stamps, so it must pass the same check. From the log
  // folder, "../escape" would lead to "escape" in the data root, the path looked at below.
  stamps.profile = "../escape";
  EXPECT_FALSE(log->RecordQuickClips({1}, 1, 1));
  EXPECT_FALSE(Engine::Files::Exists(Engine::Application::PersistentDataPath() + "/" +
                                     CommonGlobalStateData::AppDataRootFolder() + "/escape"));
}

TEST_F(LogManagerTest, FoldersAreRenamedAndDeletedByTheirExactName) {
  log->CreateLogFile("prof-1");
  log->FileClose();
  // "prof-10" begins with "prof-1", so a rename that matched by prefix would move it too.
  Engine::Files::CreateDirectory(LogFolder() + "prof-10");
  log->LogFolderRename("prof-1", "prof-2");
  EXPECT_EQ(Names(log->GetProfileLogFolders()), (Strings{"prof-10", "prof-2"}));
  // A folder with files in it is not deleted; the failure reaches the caller.
  EXPECT_ANY_THROW(log->DeleteFolder("prof-2"));
  log->DeleteFolder("prof-10");
  EXPECT_EQ(Names(log->GetProfileLogFolders()), Strings{"prof-2"});
}

}  // namespace

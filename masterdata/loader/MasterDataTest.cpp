/*
 * Tests how a server name becomes a data phase, how the packaged database reaches the disk, and
 * how a load behaves when that file is good, damaged or missing. The fixture's tests work on one
 * path, the "online" database file, which they write themselves or have MasterData copy there. The
 * loading tests then look rows up through static table classes. Those rows outlive each temporary
 * MasterData object, which lets a test see what a failed load left behind.
 */
#include "masterdata/loader/MasterData.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <SQLiteCpp/Database.h>
#include <filesystem>
#include <string>
#include <vector>

#include "masterdata/loader/MasterDataLoader.h"
#include "masterdata/table/MasterTable.h"
#include "masterdata/tables/CurriculumTables.h"
#include "masterdata/tables/UiTables.h"
#include "platform/assets/Resources.h"
#include "platform/device/Files.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TestInstall.h"

namespace {

namespace fs = std::filesystem;
using Orvane::MasterData;

std::vector<uint8_t> SampleBytes() {
  return Engine::Files::ReadAllBytes(Engine::Resources::Root() / "MasterData/master_data_online.bytes");
}

// Open descriptors of this process on the file: none once a connection is closed.
int OpenDescriptors(const std::string& path) {
  int count = 0;
  std::error_code ec;
  // Each entry here is a link to an open file, compared as text, so the path must be absolute and
  // free of links to match.
  for (const auto& entry : fs::directory_iterator("/proc/self/fd", ec)) {
    auto target = fs::read_symlink(entry.path(), ec);
    if (!ec && target == fs::path(path)) ++count;
  }
  return count;
}

ino_t Inode(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

class MasterDataTest : public Engine::TestWorld {
 protected:
  // Members are built in declaration order, so the install is in place before FilePath is
  // evaluated below.
  Peers::TestInstall install;
  std::string path = MasterData::FilePath("online");
  // The sample database with an edit applied, written as the phase's file.
  void WriteEditedSample(const std::string& sql) {
    // Starting from fresh sample bytes keeps edits from adding up: a table dropped by one call is
    // back in the next. The connection closes when this method returns, before any load opens the
    // file.
    Engine::Files::WriteAllBytes(path, SampleBytes());
    SQLite::Database db(path, SQLite::OPEN_READWRITE);
    db.exec(sql);
  }
  static std::string LessonName(const char* id) {
    auto lesson = Orvane::MasterTableVazLesson::GetInfo(id);
    return lesson && lesson->LessonName ? *lesson->LessonName : "<none>";
  }
};

TEST(MasterDataPhaseTest, OnlyEmbeddedPhasesKeepTheirName) {
  struct Case {
    std::string server, data;
  };
  // The match is case-sensitive, so "EMBED" falls back to "online". A name with a slash or a
  // leading dot falls back too, even though it contains "embed".
  for (const auto& [server, data] : {
           Case{"prod", "online"},
           Case{"online", "online"},
           Case{"", "online"},
           Case{"EMBED", "online"},
           Case{"merrowby_embed", "merrowby_embed"},
           Case{"embed-kr.2", "embed-kr.2"},
           Case{"../../tmp/x_embed", "online"},  // would leave the data folder
           Case{"embed/sub", "online"},
           Case{".embed", "online"},
       })
    EXPECT_EQ(MasterDataLoader::ChangePhase(server), data) << server;
  EXPECT_EQ(MasterData::FileName("merrowby_embed"), "master_data_merrowby_embed.bytes");
  EXPECT_EQ(MasterData::AssetPath("online"), "MasterData/master_data_online");
}

TEST_F(MasterDataTest, CopiesThePackagedDatabaseOnlyWhenItDiffers) {
  Engine::TextAsset asset("master_data_online", std::string_view("first database bytes"));
  MasterData().CopyTextAssetToDatabase(path, asset);
  EXPECT_EQ(Engine::Files::ReadAllText(path), "first database bytes");
  // A file replaced by a new one would normally show another inode, which equal contents alone
  // could not reveal.
  ino_t written = Inode(path);
  MasterData().CopyTextAssetToDatabase(path, asset);
  EXPECT_EQ(Inode(path), written);  // same digest: left untouched

  // Both texts start with a five-letter word, so writing without truncation would leave "short
  // database bytes".
  Engine::TextAsset shorter("master_data_online", std::string_view("short"));
  MasterData().CopyTextAssetToDatabase(path, shorter);
  EXPECT_EQ(Engine::Files::ReadAllText(path), "short");
  struct stat info {};
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u) << "the database is the app's own";
  // The folder holds the database alone, so the copy leaves no temporary file beside it.
  EXPECT_EQ(Engine::Files::GetFiles(fs::path(path).parent_path()), std::vector<std::string>{path});
}

TEST_F(MasterDataTest, LoadsThePackagedCopy) {
  EXPECT_TRUE(MasterData().LoadAssetbundle("online"));
  EXPECT_EQ(Engine::Files::ReadAllBytes(path), SampleBytes());
  EXPECT_EQ(LessonName("vaz_rhyme_lesson_01"), "Animals on the Farm");
  EXPECT_NE(Orvane::MasterTableUIText::GetInfo("DNS_FAILURE"), nullptr);

  // The key has the form AssetPath gives, with "test_embed" as the phase. It is unregistered below
  // so that later tests do not find it.
  Engine::Resources::Register("MasterData/master_data_test_embed",
                              std::make_shared<Engine::TextAsset>("master_data_test_embed", SampleBytes()));
  EXPECT_TRUE(MasterData().LoadAssetbundle("test_embed"));
  EXPECT_TRUE(Engine::Files::FileExists(MasterData::FilePath("test_embed")));
  Engine::Resources::Unregister("MasterData/master_data_test_embed");

  EXPECT_THROW(MasterData().LoadAssetbundle("missing_embed"), Engine::FileNotFoundException);
}

TEST_F(MasterDataTest, AFailedLoadKeepsEveryTableAsItWas) {
  ASSERT_TRUE(MasterData().LoadAssetbundle("online"));
  // A newer file whose lessons changed but which lacks a table read after them.
  WriteEditedSample("UPDATE vaz_lesson SET lesson_name = 'Changed'; DROP TABLE ui_text;");
  // ReadStartupTables reads ui_text last, so the changed lessons are already in the batch when the
  // load fails. The old name must still be served afterwards.
  try {
    MasterData().Load("online");
    ADD_FAILURE() << "loaded";
  } catch (const Orvane::MasterTableException& e) {
    EXPECT_EQ(e.Table(), "ui_text");
  }
  EXPECT_EQ(LessonName("vaz_rhyme_lesson_01"), "Animals on the Farm");
  EXPECT_NE(Orvane::MasterTableUIText::GetInfo("DNS_FAILURE"), nullptr);

  // The same edit without the drop does load, which shows that the old name above survived because
  // of the failure and not because the edit had no effect.
  WriteEditedSample("UPDATE vaz_lesson SET lesson_name = 'Changed';");
  EXPECT_TRUE(MasterData().Load("online"));
  EXPECT_EQ(LessonName("vaz_rhyme_lesson_01"), "Changed");
}

TEST_F(MasterDataTest, TheConnectionIsClosedOnEveryPath) {
  struct Case {
    std::string name;
    std::function<void(const std::string&)> write;
    bool loads;
  };
  std::vector<Case> cases = {
      {"good", [](const std::string& p) { Engine::Files::WriteAllBytes(p, SampleBytes()); }, true},
      {"table missing",
       [](const std::string& p) {
         Engine::Files::WriteAllBytes(p, SampleBytes());
         // The temporary connection closes at the end of this statement, so its descriptor is not
         // counted later.
         SQLite::Database(p, SQLite::OPEN_READWRITE).exec("DROP TABLE vaz_reward");
       },
       false},
      {"duplicate key",
       [](const std::string& p) {
         Engine::Files::WriteAllBytes(p, SampleBytes());
         // The insert itself has to succeed, because a throw from c.write would escape the try
         // below. Refusing the repeated key is thus left to the load.
         SQLite::Database(p, SQLite::OPEN_READWRITE).exec("INSERT INTO course VALUES (1, 1, 'again')");
       },
       false},
      {"not a database", [](const std::string& p) { Engine::Files::WriteAllText(p, std::string(4096, 'x')); },
       false},
  };
  for (const auto& c : cases) {
    c.write(path);
    // Stays false when Load throws, so a refusal by exception and one by return value count alike.
    bool loaded = false;
    try {
      loaded = MasterData().Load("online");
    } catch (const std::exception&) {
    }
    EXPECT_EQ(loaded, c.loads) << c.name;
    EXPECT_EQ(OpenDescriptors(path), 0) << c.name;
  }
  Engine::Files::Delete(path);
  EXPECT_THROW(MasterData().Load("online"), std::exception);
  EXPECT_FALSE(Engine::Files::FileExists(path));  // read-only: a missing file is not made
}

}  // namespace

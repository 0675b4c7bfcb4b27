/*
 * Runs the file helpers against the real file system, with the app's folders supplied by one
 * helper and an unrelated folder by another. Most tests work in the unrelated folder, since only
 * recursive deletion cares where a path lies. Errors are checked by exception type, and where it
 * matters by message, and each refusal is followed up by a check that the content survived.
 */
#include "platform/device/Files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/device/Application.h"
#include "platform/runtime/Errors.h"
#include "tests/peers/TestInstall.h"

namespace {

using Engine::Files;

// GoogleTest builds a new fixture for each test, so both members are constructed anew each time
// and no test relies on files of another.
class FilesTest : public ::testing::Test {
 protected:
  Peers::TestInstall install;  // the app's folders
  Peers::TempFolder other;     // somewhere else on the disk
};

// Strips the folders so that listings can be compared without the temporary folder's path. The
// order is kept, which lets the callers check the sorting too.
std::vector<std::string> Names(const std::vector<std::string>& paths) {
  std::vector<std::string> names;
  for (const auto& p : paths) names.push_back(std::filesystem::path(p).filename().string());
  return names;
}

TEST_F(FilesTest, ReadWriteAppendAndQueries) {
  std::string path = other / "a.txt";
  EXPECT_FALSE(Files::Exists(path));
  Files::WriteAllText(path, "hello");
  Files::AppendAllText(path, ", world");
  // A zero byte and 0xff show that the content is handled as bytes, neither cut at a terminator
  // nor decoded.
  Files::AppendAllBytes(path, std::vector<std::uint8_t>{'!', 0, 0xff});
  EXPECT_TRUE(Files::FileExists(path));
  EXPECT_FALSE(Files::DirectoryExists(path));
  // 5 bytes of "hello", 7 of ", world" and 3 appended bytes.
  EXPECT_EQ(Files::FileSize(path), 15u);
  EXPECT_EQ(Files::ReadAllBytes(path), (std::vector<std::uint8_t>{'h', 'e', 'l', 'l', 'o', ',', ' ', 'w', 'o',
                                                                  'r', 'l', 'd', '!', 0, 0xff}));
  // Shorter than the 15 bytes before it, so any tail left by a missing truncation would show up in
  // the next read.
  Files::WriteAllText(path, "new");
  EXPECT_EQ(Files::ReadAllText(path), "new");
  EXPECT_TRUE(Files::Delete(path));
  EXPECT_FALSE(Files::Delete(path));
}

TEST_F(FilesTest, FailuresRaiseTypedErrorsNamingThePath) {
  std::string missing = other / "missing.bin";
  try {
    Files::ReadAllBytes(missing);
    FAIL() << "no error";
  } catch (const Engine::FileNotFoundException& e) {
    // Catching the derived type by hand, not with EXPECT_THROW, gives access to the message.
    EXPECT_NE(std::string(e.what()).find(missing), std::string::npos);
  }
  // Opening a folder for reading succeeds on POSIX; the refusal comes from the type check after
  // it.
  EXPECT_THROW(Files::ReadAllBytes(other.Path()), Engine::IOException);  // a folder
  // Writing does not create missing folders. The cause is ENOENT, which raises
  // FileNotFoundException, so this also relies on that type being an IOException.
  EXPECT_THROW(Files::WriteAllText(other / "no/such/dir/x", "x"), Engine::IOException);
  EXPECT_THROW(Files::Delete(other.Path()), Engine::IOException);  // a folder
  EXPECT_THROW(Files::FreeSpace(missing), Engine::IOException);
  Files::WriteAllText(other / "plain", "x");
  EXPECT_THROW(Files::CreateDirectory(other / "plain/sub"), Engine::IOException);  // under a file
}

// Nobody opens the FIFO for writing, so a blocking open would hang the test. Reading /dev/null
// would succeed with no data, so its refusal shows that the type decides and not the outcome of a
// read.
TEST_F(FilesTest, OnlyRegularFilesAreRead) {
  const std::string fifo = other / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& path : {fifo, std::string("/dev/null")}) {
    try {
      Files::ReadAllBytes(path);
      ADD_FAILURE() << path;
    } catch (const Engine::IOException& e) {
      EXPECT_NE(std::string(e.what()).find("not a regular file"), std::string::npos) << e.what();
    }
  }
}

TEST_F(FilesTest, ReplaceAtomicallySwapsContentAndLeavesNoTemporaryFile) {
  std::string path = other / "state.json";
  Files::WriteAllText(path, "old");
  ::chmod(path.c_str(), 0644);
  // The old file was just set to 0644, so finding 0600 afterwards shows that the mode is that of
  // the new file and is not carried over.
  Files::ReplaceAtomically(path, std::string_view("new content"));
  EXPECT_EQ(Files::ReadAllText(path), "new content");
  // Owner-only unless asked otherwise, whatever the file it replaces was.
  struct stat info {};
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  // The umask belongs to the whole process, so it is fixed for one call and then put back. With
  // 0022, mode 0666 becomes 0644, whatever the environment had set.
  mode_t umask = ::umask(0022);
  Files::ReplaceAtomically(path, std::string_view("shared"), false);
  ::umask(umask);
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0644u);
  // Two replacements have run by now; a temporary left by either would be listed as a second file.
  EXPECT_EQ(Names(Files::GetFiles(other.Path())), std::vector<std::string>{"state.json"});
}

TEST_F(FilesTest, FailedReplaceKeepsTheOldTargetAndCleansUp) {
  // A non-empty folder cannot be renamed over: the write fails at the last step.
  std::string target = other / "target";
  Files::CreateDirectory(target);
  Files::WriteAllText(target + "/inner", "kept");
  // The temporary is written, synced and closed before rename refuses the folder as its target, so
  // this reaches the cleanup with a complete file on disk.
  EXPECT_THROW(Files::ReplaceAtomically(target, std::string_view("x")), Engine::IOException);
  EXPECT_EQ(Files::ReadAllText(target + "/inner"), "kept");
  // The listing holds regular files only, so the folder "target" does not count and anything found
  // would be the temporary.
  EXPECT_TRUE(Files::GetFiles(other.Path()).empty()) << "temporary file left behind";
  // Fails at the first step instead: the temporary cannot be created in a folder that does not
  // exist.
  EXPECT_THROW(Files::ReplaceAtomically(other / "none/x", std::string_view("x")), Engine::IOException);
}

TEST_F(FilesTest, ListsMovesAndCopies) {
  // Folders and files are created in reverse order, so an unsorted listing is likely to be
  // noticed. This first call also makes the parent "d".
  Files::CreateDirectory(other / "d/sub2");
  Files::CreateDirectory(other / "d/sub1");
  Files::WriteAllText(other / "d/b.txt", "b");
  Files::WriteAllText(other / "d/a.txt", "a");
  EXPECT_EQ(Names(Files::GetFiles(other / "d")), (std::vector<std::string>{"a.txt", "b.txt"}));
  EXPECT_EQ(Names(Files::GetDirectories(other / "d")), (std::vector<std::string>{"sub1", "sub2"}));
  EXPECT_THROW(Files::GetFiles(other / "none"), Engine::IOException);

  Files::Copy(other / "d/a.txt", other / "d/c.txt");
  EXPECT_EQ(Files::ReadAllText(other / "d/c.txt"), "a");
  // The refused copy must leave "a" in c.txt. The contents of the two sources differ, so each
  // later read tells which file was written last.
  EXPECT_THROW(Files::Copy(other / "d/b.txt", other / "d/c.txt"), Engine::IOException);
  Files::Copy(other / "d/b.txt", other / "d/c.txt", true);
  EXPECT_EQ(Files::ReadAllText(other / "d/c.txt"), "b");

  // A refused move must leave its source in place, since the next line moves the same file.
  EXPECT_THROW(Files::Move(other / "d/a.txt", other / "d/c.txt"), Engine::IOException);
  Files::Move(other / "d/a.txt", other / "d/c.txt", true);
  EXPECT_FALSE(Files::Exists(other / "d/a.txt"));
  EXPECT_EQ(Files::ReadAllText(other / "d/c.txt"), "a");
  // Folders move as well as files, here to a different parent.
  Files::Move(other / "d/sub1", other / "moved");
  EXPECT_TRUE(Files::DirectoryExists(other / "moved"));
  EXPECT_THROW(Files::Move(other / "d/none", other / "x"), Engine::FileNotFoundException);
}

TEST_F(FilesTest, SpaceOfTheFileSystem) {
  auto total = Files::TotalSpace(other.Path());
  auto free = Files::FreeSpace(other.Path());
  EXPECT_GT(total, 0u);
  // Free space counts only blocks open to ordinary processes, so it can be below the total even on
  // an empty disk, but not above it.
  EXPECT_LE(free, total);
}

TEST_F(FilesTest, RecursiveDeleteOnlyInsideTheAppFolders) {
  std::string persistent = Engine::Application::PersistentDataPath();
  std::string cache = Engine::Application::TemporaryCachePath();
  // Uses the first external folder; at() throws and fails the test if there is none.
  std::string external = Engine::Application::ExternalFilesDirs().at(0).path;
  Files::CreateDirectory(other / "outside");
  Files::WriteAllText(other / "outside/keep", "x");
  // `allowed` tells whether the recursive delete has to succeed. The refused paths include the
  // root itself with and without a trailing separator, and paths that begin with a root's text but
  // climb out of it with "..".
  struct Case {
    std::string path;
    bool allowed;
  };
  const Case cases[] = {
      {persistent + "/bundles", true},
      {cache + "/tmp/deep", true},
      {external + "/records", true},
      {persistent, false},  // the folder itself
      {persistent + "/", false},
      {cache + "/..", false},
      {persistent + "/../../" + std::filesystem::path(other.Path()).filename().string() + "/outside", false},
      {other / "outside", false},
      {install.Folder().Path(), false},
  };
  for (const auto& c : cases) {
    // The folder is made and filled for refused cases too. Otherwise the delete would return false
    // for a missing folder before it gets to the check under test.
    Files::CreateDirectory(c.path);
    Files::WriteAllText(c.path + "/file", "x");
    if (c.allowed) {
      EXPECT_TRUE(Files::DeleteDirectory(c.path, true)) << c.path;
      EXPECT_FALSE(Files::Exists(c.path)) << c.path;
    } else {
      EXPECT_THROW(Files::DeleteDirectory(c.path, true), Engine::IOException) << c.path;
      // The file within must survive, which shows that the refusal comes before anything is
      // removed.
      EXPECT_TRUE(Files::Exists(c.path + "/file")) << c.path;
    }
  }
  EXPECT_TRUE(Files::Exists(other / "outside/keep"));
  // Existence is checked before the location, so a missing folder gives false and not an error.
  EXPECT_FALSE(Files::DeleteDirectory(persistent + "/never-made", true));
}

TEST_F(FilesTest, LinkInsideAnAppFolderIsRemovedWithoutTouchingItsTarget) {
  std::string persistent = Engine::Application::PersistentDataPath();
  Files::CreateDirectory(other / "outside");
  Files::WriteAllText(other / "outside/keep", "x");
  std::filesystem::create_directory_symlink(other / "outside", persistent + "/link");
  // Allowed because the last part of the path is not resolved: the link itself lies in the app's
  // folder, wherever it points.
  EXPECT_TRUE(Files::DeleteDirectory(persistent + "/link", true));
  EXPECT_FALSE(Files::Exists(persistent + "/link"));
  EXPECT_TRUE(Files::Exists(other / "outside/keep"));
  // A trailing separator does not make the removal follow the link.
  std::filesystem::create_directory_symlink(other / "outside", persistent + "/link2");
  EXPECT_TRUE(Files::DeleteDirectory(persistent + "/link2/", true));
  EXPECT_FALSE(Files::Exists(persistent + "/link2"));
  EXPECT_TRUE(Files::Exists(other / "outside/keep"));
  // A path through the link to the outside folder's content is refused.
  std::filesystem::create_directory_symlink(other.Path(), persistent + "/link3");
  // Here the link is in the folder part, which is resolved, so the path turns into the real
  // "outside" beyond the app's folders.
  EXPECT_THROW(Files::DeleteDirectory(persistent + "/link3/outside", true), Engine::IOException);
  EXPECT_TRUE(Files::Exists(other / "outside/keep"));
}

TEST_F(FilesTest, NonRecursiveDeleteNeedsAnEmptyFolder) {
  Files::CreateDirectory(other / "full");
  Files::WriteAllText(other / "full/x", "x");
  // This folder is outside the app's folders, yet the error comes from its content: the same call
  // succeeds once the file is gone.
  EXPECT_THROW(Files::DeleteDirectory(other / "full"), Engine::IOException);
  Files::Delete(other / "full/x");
  EXPECT_TRUE(Files::DeleteDirectory(other / "full"));
  EXPECT_FALSE(Files::DeleteDirectory(other / "none"));
}

TEST_F(FilesTest, KeepAsideNumbersTheCopies) {
  std::string path = other / "prefs.dat";
  Files::WriteAllText(path, "one");
  EXPECT_EQ(Files::KeepAside(path), path + ".corrupt-1");
  Files::WriteAllText(path, "two");
  // The first copy still holds number 1, so the second takes 2. The two reads below show that
  // neither replaced the other.
  EXPECT_EQ(Files::KeepAside(path), path + ".corrupt-2");
  EXPECT_EQ(Files::ReadAllText(path + ".corrupt-1"), "one");
  EXPECT_EQ(Files::ReadAllText(path + ".corrupt-2"), "two");
  // The last call renamed the file away, so this rename fails and gives an empty path instead of
  // an exception.
  EXPECT_EQ(Files::KeepAside(path), "");  // nothing left to move
}

}  // namespace

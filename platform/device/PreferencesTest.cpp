/*
 * Checks the preference store through its public calls and through the file it leaves on disk.
 * Tests set values, save them or let the frame hook do it, then restart the install so that the
 * next read comes from the file. Others first put damaged bytes, a folder or a FIFO at the file's
 * path and expect one logged error, the old content set aside and a store that works on. Since the
 * file is loaded at first use, such preparations have to come before the first access after a
 * start.
 */
#include "platform/device/Preferences.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zlib.h>

#include <functional>
#include <thread>

#include "platform/device/Application.h"
#include "platform/device/Files.h"
#include "platform/runtime/Log.h"
#include "platform/scene/AppLifecycle.h"
#include "platform/scene/Runtime.h"
#include "tests/peers/ChildProcess.h"
#include "tests/peers/TestInstall.h"

namespace {

using Engine::Files;
using Engine::Preferences;
using Bytes = std::vector<std::uint8_t>;

class PreferencesTest : public ::testing::Test {
 protected:
  // A new run of the app over the same folders: the store reloads from its file.
  void Restart() { install.Restart(); }
  Peers::TestInstall install;
};

TEST_F(PreferencesTest, ValuesRoundTripThroughTheFile) {
  Preferences::SetInt("LANGUAGE", 23);
  // The smallest int, written as a subtraction because 2147483648 does not fit an int. It checks
  // that the sign survives storage as unsigned.
  Preferences::SetInt("negative", -2147483647 - 1);
  Preferences::SetFloat("volume", 0.75f);
  Preferences::SetString("SIGNIN_EMAIL", "kid@example.invalid");
  Preferences::SetString("unicode", "한국어 ✓");
  Preferences::SetString("empty", "");
  Preferences::Save();
  Restart();
  EXPECT_EQ(Preferences::GetInt("LANGUAGE"), 23);
  EXPECT_EQ(Preferences::GetInt("negative"), -2147483647 - 1);
  EXPECT_EQ(Preferences::GetFloat("volume"), 0.75f);
  EXPECT_EQ(Preferences::GetString("SIGNIN_EMAIL"), "kid@example.invalid");
  EXPECT_EQ(Preferences::GetString("unicode"), "한국어 ✓");
  EXPECT_TRUE(Preferences::HasKey("empty"));
  // A stored empty text counts as present, so it is returned instead of the default.
  EXPECT_EQ(Preferences::GetString("empty", "default"), "");
}

TEST_F(PreferencesTest, DefaultsForMissingKeysAndOtherTypes) {
  EXPECT_EQ(Preferences::GetInt("none"), 0);
  EXPECT_EQ(Preferences::GetInt("none", 5), 5);
  EXPECT_EQ(Preferences::GetFloat("none", 1.5f), 1.5f);
  EXPECT_EQ(Preferences::GetString("none", "d"), "d");
  Preferences::SetString("key", "text");
  EXPECT_EQ(Preferences::GetInt("key", 9), 9);
  EXPECT_EQ(Preferences::GetFloat("key", 2.0f), 2.0f);
  Preferences::SetInt("key", 4);  // replaces value and type
  EXPECT_EQ(Preferences::GetInt("key"), 4);
  EXPECT_EQ(Preferences::GetString("key", "gone"), "gone");
}

TEST_F(PreferencesTest, DeleteKeyAndDeleteAllReachTheFile) {
  Preferences::SetInt("a", 1);
  Preferences::SetInt("b", 2);
  Preferences::DeleteKey("a");
  // Deleting a key that was never set is allowed and does nothing.
  Preferences::DeleteKey("never");
  EXPECT_FALSE(Preferences::HasKey("a"));
  Preferences::Save();
  Restart();
  EXPECT_FALSE(Preferences::HasKey("a"));
  EXPECT_TRUE(Preferences::HasKey("b"));
  Preferences::DeleteAll();
  // Saving an emptied store writes a file with no entries, so the old keys do not come back after
  // the restart.
  Preferences::Save();
  Restart();
  EXPECT_FALSE(Preferences::HasKey("b"));
}

TEST_F(PreferencesTest, UnsavedChangesAreWrittenByTheFrameHookOnly) {
  Preferences::SetInt("a", 1);
  // Setting a value touches memory only; the file appears with the Poll below.
  EXPECT_FALSE(Files::Exists(Preferences::FilePath()));
  Preferences::Poll();
  EXPECT_TRUE(Files::Exists(Preferences::FilePath()));
  Preferences::SetInt("a", 2);
  Restart();  // the change was never saved
  EXPECT_EQ(Preferences::GetInt("a"), 1);
}

TEST_F(PreferencesTest, FrameLoopSavesAtTheEndOfTheFrameOnPauseAndOnQuit) {
  Engine::Runtime::Reset();
  // The first frame sets up the subscriptions that later save on a frame's end, on pause and on
  // quit.
  Engine::Runtime::Step(0.1f);
  Preferences::SetInt("frame", 1);
  Engine::Runtime::Step(0.1f);
  Restart();
  EXPECT_EQ(Preferences::GetInt("frame"), 1);

  Preferences::SetInt("pause", 1);
  // No frame runs between the change and the restart, so the pause itself must have written it.
  Engine::AppLifecycle::SetPause(true);
  Restart();
  EXPECT_EQ(Preferences::GetInt("pause"), 1);
  Engine::AppLifecycle::SetPause(false);

  Engine::Runtime::Reset();  // the subscriptions come back with the next world's first frame
  Engine::Runtime::Step(0.1f);
  Preferences::SetInt("quit", 1);
  Engine::AppLifecycle::DeliverQuit();
  Restart();
  EXPECT_EQ(Preferences::GetInt("quit"), 1);
  Engine::Runtime::Reset();
}

TEST_F(PreferencesTest, SaveReplacesTheFileAtomically) {
  // The long value makes the second file much shorter than the first. Overwriting in place without
  // truncating would leave old bytes behind, which Decode refuses.
  Preferences::SetString("k", std::string(100000, 'x'));
  Preferences::Save();
  Preferences::SetString("k", "short");
  Preferences::Save();
  // Only the store's file is in the folder (no temporary left) and it decodes in full.
  auto files = Files::GetFiles(Engine::Application::PersistentDataPath());
  EXPECT_EQ(files, std::vector<std::string>{Preferences::FilePath()});
  auto entries = Preferences::Decode(Files::ReadAllBytes(Preferences::FilePath()));
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].stringValue, "short");
}

TEST_F(PreferencesTest, FailedSaveIsLoggedAndTheChangesStayPending) {
  // This also loads the store before the folder takes the file's place; loaded later, the store
  // would set the folder aside and the save would succeed.
  Preferences::SetInt("a", 1);
  Files::CreateDirectory(Preferences::FilePath() + "/blocker");  // a folder where the file goes
  Engine::LogCapture log;
  Preferences::Save();
  EXPECT_EQ(log.Count(Engine::LogType::Error, "could not be saved"), 1);
  Preferences::Poll();  // no retry until something changes
  EXPECT_EQ(log.Count(Engine::LogType::Error, "could not be saved"), 1);
  Files::DeleteDirectory(Preferences::FilePath(), true);
  // An explicit Save retries although nothing changed since the failure, because the changes are
  // still marked dirty.
  Preferences::Save();
  Restart();
  EXPECT_EQ(Preferences::GetInt("a"), 1);
}

// Appends the checksum in the file's own byte order, so a damaged body passes the checksum test
// and reaches the check under test.
Bytes WithCrc(Bytes body) {
  auto crc = static_cast<std::uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size())));
  for (int i = 0; i < 4; ++i) body.push_back(static_cast<std::uint8_t>(crc >> (8 * i)));
  return body;
}

Bytes WithoutCrc(Bytes bytes) {
  bytes.resize(bytes.size() - 4);
  return bytes;
}

TEST_F(PreferencesTest, DamagedFileGivesAnEmptyStoreAndIsKeptAside) {
  Preferences::Entry a;
  a.key = "a";
  a.intValue = 7;
  Preferences::Entry s;
  s.key = "s";
  s.type = Preferences::Entry::Type::String;
  s.stringValue = "text";
  // The good file has 40 bytes. The version is at 4 and the count at 8..11. Entry "a" has its type
  // at 12, key length at 13..16, key at 17 and value at 18..21. Entry "s" has its type at 22, key
  // length at 23..26, key at 27, text length at 28..31 and text at 32..35. The checksum fills
  // 36..39.
  const Bytes good = Preferences::Encode({a, s});

  struct Case {
    const char* name;
    std::function<Bytes()> bytes;
    const char* reason;
  };
  // Each reason is a part of the message Decode throws. Cases that keep the old checksum fail on
  // it or on an earlier check; those rebuilt with WithCrc test the parsing behind it.
  const Case cases[] = {
      {"empty", [] { return Bytes{}; }, "truncated"},
      {"truncated", [&] { return Bytes(good.begin(), good.end() - 5); }, "checksum"},
      {"cut in the header", [&] { return Bytes(good.begin(), good.begin() + 10); }, "truncated"},
      {"edited value",
       [&] {
         Bytes b = good;
         // Byte 34 is the "x" of "text", which becomes "y"; the structure stays valid and just the
         // checksum can tell.
         b[good.size() - 6] ^= 1;
         return b;
       },
       "checksum"},
      {"not ours", [] { return Bytes{'{', '"', 'a', '"', ':', '1', '}', '\n', 0, 0, 0, 0, 0, 0, 0, 0}; },
       "not a preference file"},
      {"newer version",
       [&] {
         Bytes b = good;
         // The checksum is now wrong too, but the version is tested first and gives the reason.
         b[4] = 2;
         return b;
       },
       "version"},
      {"duplicate key",
       [&] {
         // Encode does not look for duplicates, so it can build this file; the refusal is
         // Decode's.
         return Preferences::Encode({a, a});
       },
       "duplicate"},
      {"unknown type",
       [&] {
         Bytes b = WithoutCrc(good);
         b[12] = 9;
         return WithCrc(b);
       },
       "type"},
      {"huge key length",
       [&] {
         Bytes b = WithoutCrc(good);
         // The highest byte of the first key's length, which turns 1 into 0x7f000001, far more
         // than the bytes left.
         b[16] = 0x7f;
         return WithCrc(b);
       },
       "truncated"},
      {"huge count",
       [&] {
         Bytes b = WithoutCrc(good);
         // The highest byte of the count, which turns 2 into 0x10000002; reading the third entry
         // then finds no bytes.
         b[11] = 0x10;
         return WithCrc(b);
       },
       "truncated"},
      {"bytes after the entries",
       [&] {
         Bytes b = WithoutCrc(good);
         b.push_back(0);
         return WithCrc(b);
       },
       "after the last"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new install for each case, so the damaged file is met at first use and the set-aside copy
    // gets the number 1 each time.
    Peers::TestInstall fresh;
    Bytes bad = c.bytes();
    Files::WriteAllBytes(Preferences::FilePath(), bad);
    Engine::LogCapture log;
    EXPECT_EQ(Preferences::GetInt("a", -1), -1);
    EXPECT_FALSE(Preferences::HasKey("s"));
    // Two reads came before this, yet one error is expected: the load is not repeated after it
    // failed.
    EXPECT_EQ(log.Count(Engine::LogType::Error, "preferences.dat"), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Error, c.reason), 1) << log.Entries().at(0).message;
    // The copy must match byte for byte, as it is all that remains of the old preferences.
    EXPECT_EQ(Files::ReadAllBytes(Preferences::FilePath() + ".corrupt-1"), bad);
    // The store works on: new values are saved to a fresh file.
    Preferences::SetInt("a", 8);
    Preferences::Save();
    fresh.Restart();
    EXPECT_EQ(Preferences::GetInt("a"), 8);
  }
}

TEST_F(PreferencesTest, ASetAsideFileIsReportedWhileTheLogIsOff) {
  Files::WriteAllBytes(Preferences::FilePath(), Bytes{1, 2, 3});
  Engine::LogCapture log;
  Engine::Log::SetEnabled(false);  // as the app keeps it from its first frame
  // This first access loads the file, so the error arises while the log is off.
  EXPECT_FALSE(Preferences::HasKey("a"));
  Engine::Log::SetEnabled(true);
  EXPECT_EQ(log.Count(Engine::LogType::Error, ".corrupt-1"), 1);
}

TEST_F(PreferencesTest, UnreadableFileGivesAnEmptyStoreAndIsKeptAside) {
  Files::CreateDirectory(Preferences::FilePath());  // cannot be read as a file
  Engine::LogCapture log;
  EXPECT_FALSE(Preferences::HasKey("a"));
  EXPECT_EQ(log.Count(Engine::LogType::Error, "cannot be used"), 1);
  // The folder itself is renamed, which frees the path for the regular file saved below.
  EXPECT_TRUE(Files::DirectoryExists(Preferences::FilePath() + ".corrupt-1"));
  Preferences::SetInt("a", 1);
  Preferences::Save();
  EXPECT_TRUE(Files::FileExists(Preferences::FilePath()));
}

// The permission bits without the file type. lstat does not follow a symbolic link, so the entry
// at the path itself is measured. If it fails, the test is marked failed and the zeroed record
// gives 0.
unsigned Mode(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

// The file holds the session id and the account's e-mail.
TEST_F(PreferencesTest, TheFileIsOwnerOnlyInAnOwnerOnlyFolder) {
  Preferences::SetString("SIGNIN_EMAIL", "kid@example.invalid");
  Preferences::Save();
  EXPECT_EQ(Mode(Preferences::FilePath()), 0600u);
  EXPECT_EQ(Mode(Engine::Application::PersistentDataPath()), 0700u);
  // A file an older version left readable to all is tightened when it is read.
  ::chmod(Preferences::FilePath().c_str(), 0644);
  ::chmod(Engine::Application::PersistentDataPath().c_str(), 0755);
  Restart();
  // This read triggers the load that tightens the file, so the modes are checked after it.
  EXPECT_EQ(Preferences::GetString("SIGNIN_EMAIL"), "kid@example.invalid");
  EXPECT_EQ(Mode(Preferences::FilePath()), 0600u);
  EXPECT_EQ(Mode(Engine::Application::PersistentDataPath()), 0700u);
}

TEST_F(PreferencesTest, TemporaryFilesOfKilledSavesAreRemovedAtLoad) {
  Preferences::SetInt("a", 1);
  Preferences::Save();
  const std::string file = Preferences::FilePath();
  // Keeps a second process alive during the test, so that its id in a file name belongs to a
  // running process.
  Peers::SleepingChild running;
  const std::string ended = file + ".tmp-" + std::to_string(Peers::EndedProcessId()) + "-1";
  // This process's own id: the file is expected to go although the process is running, unlike that
  // of another live process.
  const std::string own = file + ".tmp-" + std::to_string(::getpid()) + "-7";
  const std::string live = file + ".tmp-" + std::to_string(running.Id()) + "-1";
  const std::string other = file + ".tmp-notes";
  for (const auto& path : {ended, own, live, other}) Files::WriteAllText(path, "half a save");
  Restart();
  // The clean-up happens in the load that this read starts, so it has to come before the checks
  // below.
  EXPECT_EQ(Preferences::GetInt("a"), 1);
  EXPECT_FALSE(Files::Exists(ended));
  EXPECT_FALSE(Files::Exists(own));
  EXPECT_TRUE(Files::Exists(live));  // another process may be saving right now
  EXPECT_TRUE(Files::Exists(other));
}

TEST_F(PreferencesTest, AFifoInPlaceOfTheFileIsSetAsideWithoutWaiting) {
  // Opening a FIFO for reading normally blocks until a writer comes, so a load that simply opened
  // it would hang this test.
  ASSERT_EQ(::mkfifo(Preferences::FilePath().c_str(), 0600), 0);
  Engine::LogCapture log;
  EXPECT_EQ(Preferences::GetInt("a", 5), 5);
  EXPECT_EQ(log.Count(Engine::LogType::Error, "not a regular file"), 1);
  struct stat aside {};
  ASSERT_EQ(::lstat((Preferences::FilePath() + ".corrupt-1").c_str(), &aside), 0);
  // Still a FIFO under the new name, so it was renamed and not read and copied.
  EXPECT_TRUE(S_ISFIFO(aside.st_mode));
  Preferences::SetInt("a", 6);
  Preferences::Save();
  Restart();
  EXPECT_EQ(Preferences::GetInt("a"), 6);
}

TEST_F(PreferencesTest, ConcurrentWritersAndReaders) {
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([t] {
      for (int i = 0; i < 200; ++i) {
        // Each thread has its own keys, so it must read back exactly what it just wrote, whatever
        // the others do.
        std::string key = "k" + std::to_string(t) + "_" + std::to_string(i);
        Preferences::SetInt(key, i);
        EXPECT_EQ(Preferences::GetInt(key, -1), i);
        // Saves at 0, 50, 100 and 150 in each thread, so 16 saves mix with the writes of the other
        // threads.
        if (i % 50 == 0) Preferences::Save();
      }
    });
  }
  for (auto& thread : threads) thread.join();
  // After the joins no writer is left, so this save holds the full 800 values checked after the
  // restart.
  Preferences::Save();
  Restart();
  for (int t = 0; t < 4; ++t)
    for (int i = 0; i < 200; ++i)
      EXPECT_EQ(Preferences::GetInt("k" + std::to_string(t) + "_" + std::to_string(i), -1), i);
}

}  // namespace

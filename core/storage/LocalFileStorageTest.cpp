/*
 * Drives the store through its public calls and compares the result with the raw bytes of its
 * file, or with what a second store reads after the first has closed. Files in older or damaged
 * forms are built by hand from the little-endian and record helpers, so the layout is checked
 * without relying on the store's own writer. The fixture fixes the clock, which makes whole files
 * comparable byte for byte. The last tests put the store under threads, and under a child process
 * that is killed while it saves.
 */
#include "core/storage/LocalFileStorage.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "core/compression/Deflate.h"
#include "core/crypto/CRC.h"
#include "core/io/ByteRange.h"
#include "core/io/LoggerTest.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TempFolder.h"

namespace Utils::IO {
namespace {

namespace fs = std::filesystem;
using ::Engine::DateTime;
using ::Engine::DateTimeKind;
using Bytes = std::vector<uint8_t>;

// A file that cannot be opened gives an empty vector, so a missing file shows up as a failed
// comparison and not as an exception.
Bytes ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}
// Truncation matters where one path is reused for several damaged files: a shorter case must not
// keep the tail of a longer one. The stream closes on return, so the bytes are written out before
// a store opens the path.
void WriteFile(const fs::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
// The view made from a literal ends at its first zero byte, so zero bytes have to be added with Le
// or push_back.
Bytes B(std::string_view text) { return {text.begin(), text.end()}; }
// Appends the lowest byte first: Le(out, 258, 4) adds 2, 1, 0, 0. The width may be at most 8,
// since a larger one would shift a 64-bit value by 64 bits or more. Negative fields are cast to
// uint32_t by the callers, so -1 becomes four 0xFF bytes.
void Le(Bytes& out, uint64_t v, int width) {
  for (int i = 0; i < width; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
std::string Text(const ByteData& data) { return data ? std::string(data->begin(), data->end()) : "<none>"; }

class LocalFileStorageTest : public ::Engine::TestWorld {
 protected:
  fs::path Path(const std::string& name = "store.save") const { return dir_ / name; }

  Peers::TempFolder temp_;
  // Built from temp_, so it must stay declared after it: members are initialised in the order of
  // their declaration.
  fs::path dir_ = temp_ / "store";
  ::Engine::ScopedClock clock_{
      std::make_shared<::Engine::ManualClock>(DateTime(2020, 1, 1, DateTimeKind::Utc))};
};

TEST_F(LocalFileStorageTest, NewStoreMakesFolderAndTwelveByteFile) {
  auto path = Path("a/b/store.save");
  LocalFileStorage store(path.string());
  // Magic, version 2 and an entry count of 0, the numbers in four little-endian bytes each: 4 + 4
  // + 4 = 12.
  EXPECT_EQ(ReadFile(path), (Bytes{'O', 'V', 'L', 'S', 2, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(store.TotalSize(), 12);
  EXPECT_FALSE(store.IsModified());
  EXPECT_EQ(store.Count(), 0);
}

TEST_F(LocalFileStorageTest, FileLayoutIsExact) {
  {
    LocalFileStorage store(Path().string());
    // Three bytes are below MinDataCompress, so they are stored raw. That is why size and size on
    // disk are both 3 below and the flags are 0.
    store.SetByteData("k", false, B("abc"));
    EXPECT_TRUE(store.Save());
  }
  Bytes expected = B("OVLS");
  Le(expected, 2, 4);
  Le(expected, 1, 4);
  // The record adds up as 1 length byte, 1 key byte, 8 for the time, 4 for the size, 4 for the
  // size on disk, 4 for the CRC, 8 for the offset and 1 for the flags: 31 bytes.
  expected.push_back(1);
  expected.push_back('k');
  Le(expected, 1577836800000ull, 8);  // 2020-01-01 UTC in Unix milliseconds
  Le(expected, 3, 4);                 // size
  Le(expected, 3, 4);                 // size on disk
  Le(expected, CRC::ComputeCRC32("abc"), 4);
  Le(expected, 12 + 31, 8);  // offset: after the header and the one 31-byte record
  expected.push_back(0);     // flags
  for (char c : std::string("abc")) expected.push_back(static_cast<uint8_t>(c));
  EXPECT_EQ(ReadFile(Path()), expected);
}

TEST_F(LocalFileStorageTest, LongKeyUsesSevenBitLengthAndCompressedEntryIsRawDeflate) {
  std::string key(200, 'x');
  Bytes data(5000, 'z');
  {
    LocalFileStorage store(Path().string());
    store.SetByteData(key, false, data);
    store.Save();
  }
  auto file = ReadFile(Path());
  EXPECT_EQ(file[12], 0xC8);  // 200 = 0b1'1001000: low group first with the high bit set
  EXPECT_EQ(file[13], 0x01);
  // Start of the fixed fields, just past the key: 12 + 2 + 200 = 214. Counted from here the size
  // is at 8, the size on disk at 12, the CRC at 16, the offset at 20 and the flags at 28.
  size_t record = 12 + 2 + key.size();
  EXPECT_EQ(file[record + 28], LocalFileStorage::Compressed);
  uint64_t offset = 0;
  // Goes from the highest byte down, because the offset is stored with its lowest byte first. Here
  // it comes to 214 + 29 = 243, the end of the table.
  for (int i = 7; i >= 0; --i) offset = offset << 8 | file[record + 20 + i];
  // With a single entry its data run to the end of the file, so no size on disk is needed to cut
  // them out.
  Bytes stored(file.begin() + static_cast<long>(offset), file.end());
  EXPECT_EQ(Compression::Deflate::Decompress(stored), data);
}

TEST_F(LocalFileStorageTest, CompressionThreshold) {
  // A fixed seed gives the same noise in each run, so whether it shrinks does not vary.
  std::mt19937 rng(3);
  Bytes noise(100);
  for (auto& b : noise) b = static_cast<uint8_t>(rng());
  struct Case {
    const char* key;
    Bytes data;
    bool compressed;
  };
  // The three cases pin both conditions: 99 equal bytes would shrink but are below the limit, 100
  // equal bytes reach it and shrink, and 100 random bytes reach it but do not get shorter, so they
  // are kept raw.
  const Case cases[] = {
      {"ninety-nine", Bytes(99, 'a'), false}, {"hundred", Bytes(100, 'a'), true}, {"noise", noise, false}};
  {
    LocalFileStorage store(Path().string());
    for (const auto& c : cases) store.SetByteData(c.key, false, c.data);
    store.Save();
    for (const auto& c : cases) {
      // IsCompressed and SizeOnDisk belong to the store's own Entry class and not to the interface
      // GetEntry returns, hence the cast.
      auto entry = std::dynamic_pointer_cast<LocalFileStorage::Entry>(store.GetEntry(c.key));
      EXPECT_EQ(entry->IsCompressed(), c.compressed) << c.key;
      EXPECT_EQ(entry->SizeOnDisk() < entry->Size(), c.compressed) << c.key;
    }
  }
  // The first store has closed, so these bytes come from the file, through decompression for the
  // 100 equal bytes.
  LocalFileStorage store(Path().string());
  for (const auto& c : cases) EXPECT_EQ(*store.GetByteData(c.key), c.data) << c.key;
}

TEST_F(LocalFileStorageTest, ReadsLazilyAndUnloadsSavedBytesOnly) {
  {
    LocalFileStorage store(Path().string());
    store.SetStringData("one", false, "first");
    store.SetStringData("two", false, std::string(3000, 'q'));
    store.Save();
  }
  LocalFileStorage store(Path().string());
  EXPECT_EQ(store.Count(), 2);
  EXPECT_EQ(store.GetStringData("one").value(), "first");
  // This entry is never saved before the unload, so memory holds its only copy. Dropping it would
  // lose the data, while "one" can be read from the file again.
  store.SetStringData("three", false, "new");
  store.UnloadDataFromMemory();
  EXPECT_EQ(store.GetStringData("two").value(), std::string(3000, 'q'));
  EXPECT_EQ(store.GetStringData("three").value(), "new") << "unsaved bytes stay";
  EXPECT_FALSE(store.GetStringData("missing").has_value());
  // Enumeration goes in table order.
  std::vector<std::string> keys;
  for (auto e = store.GetEnumerator(); e->MoveNext();) keys.push_back(e->Current()->Key());
  EXPECT_EQ(keys, (std::vector<std::string>{"one", "two", "three"}));
}

TEST_F(LocalFileStorageTest, SettingSameBytesChangesNothingButSecuredChoiceCounts) {
  // The test needs a clock it can move, so that an unwanted update of the modified time would show
  // as a difference of 10 seconds.
  auto clock = std::make_shared<::Engine::ManualClock>(DateTime(2021, 5, 1, DateTimeKind::Utc));
  ::Engine::ScopedClock scoped(clock);
  LocalFileStorage store(Path().string());
  store.SetByteData("k", false, B("value"));
  store.Save();
  auto before = store.GetEntry("k")->LastModifiedUtc();
  clock->Advance(::Engine::TimeSpan::FromSeconds(10));
  store.SetByteData("k", false, B("value"));
  EXPECT_FALSE(store.IsModified());
  // Only the secured choice differs. The entry has to be written again, so the store counts as
  // modified, but the modified time follows the bytes and stays as it was.
  store.SetByteData("k", true, B("value"));
  EXPECT_TRUE(store.IsModified());
  EXPECT_EQ(store.GetEntry("k")->LastModifiedUtc(), before);
  EXPECT_FALSE(store.GetEntry("k")->IsSecured()) << "shows only after the next save";
  // Now the bytes differ, so the entry takes the current time of the clock, 10 seconds after the
  // first one.
  store.SetByteData("k", false, B("other"));
  EXPECT_EQ(store.GetEntry("k")->LastModifiedUtc(), before + ::Engine::TimeSpan::FromSeconds(10));
}

TEST_F(LocalFileStorageTest, ArgumentErrors) {
  LocalFileStorage store(Path().string());
  // Turns the outcome of a call into "parameter: message". A call that throws nothing gives
  // "none", so a missing check fails the comparison too.
  auto param = [](auto&& call) -> std::string {
    try {
      call();
    } catch (const ::Engine::ArgumentException& e) {
      return e.ParamName() + ": " + e.Message();
    }
    return "none";
  };
  Bytes empty, some{1, 2};
  EXPECT_EQ(param([&] { store.SetByteData("", false, some); }), "key: The key cannot be empty.");
  // Offset 0 is already outside an empty array, so the error names the offset and not the data.
  // Only the parameter name is compared here, which leaves the wording of the range messages free.
  EXPECT_EQ(param([&] { store.SetByteData("k", false, empty); }).substr(0, 7), "offset:");
  EXPECT_EQ(param([&] { store.SetStringData("k", false, ""); }).substr(0, 7), "offset:");
  // The offset must point at an existing byte: 2 is the end of a two-byte array and is refused
  // even with a count of 0. In the next check offset 1 is valid, but 1 + 2 = 3 passes the end, so
  // the count is blamed.
  EXPECT_EQ(param([&] { store.SetByteData("k", false, some, 2, 0); }).substr(0, 7), "offset:");
  EXPECT_EQ(param([&] { store.SetByteData("k", false, some, 1, 2); }).substr(0, 6), "count:");
  ByteData data;
  EXPECT_EQ(param([&] { store.TryGetByteData("", data); }), "key: The key cannot be empty.");
  EXPECT_EQ(param([] { LocalFileStorage(""); }).substr(0, 9), "filePath:");
}

TEST_F(LocalFileStorageTest, HandedOutBytesAreReadOnlyAndKeepTheirValue) {
  LocalFileStorage store(Path().string());
  Bytes input = B("original");
  store.SetByteData("k", false, input);
  input[0] = 'X';  // the store keeps its own copy
  ByteData first;
  ASSERT_TRUE(store.TryGetByteData("k", first));
  // Checked at compile time: callers get the bytes as const, since the same buffer may be shared
  // with the store.
  static_assert(std::is_const_v<std::remove_reference_t<decltype(*first)>>);
  // Replacing a value must install a new buffer and not write into the old one, which the caller's
  // pointer still refers to.
  store.SetByteData("k", false, B("replaced"));
  EXPECT_EQ(Text(first), "original");
  EXPECT_EQ(Text(store.GetByteData("k")), "replaced");
}

TEST_F(LocalFileStorageTest, LeftoverBackupReplacesStoreAtOpening) {
  {
    LocalFileStorage store(Path().string());
    store.SetStringData("k", false, "old");
    store.Save();
  }
  fs::copy_file(Path(), Path("older"));
  {
    LocalFileStorage store(Path().string());
    store.SetStringData("k", false, "newer");
    store.Save();
  }
  // Puts the older contents under the backup name next to an intact newer store. The backup must
  // win just by being there, whatever state the store file is in.
  fs::rename(Path("older"), Path("store.save.lfsbackup"));
  LocalFileStorage store(Path().string());
  EXPECT_EQ(store.GetStringData("k").value(), "old");
  // A backup left in place would be restored again at the next opening and undo every save made
  // since.
  EXPECT_FALSE(fs::exists(Path("store.save.lfsbackup")));
}

TEST_F(LocalFileStorageTest, VersionOneFileOpensAndIsRewrittenAsVersionTwo) {
  Bytes file = B("OVLS");
  Le(file, 1, 4);
  Le(file, 1, 4);
  file.push_back(2);
  file.push_back('v');
  file.push_back('1');
  Le(file, 2, 4);
  Le(file, 2, 4);
  Le(file, CRC::ComputeCRC32("hi"), 4);
  // A version 1 record has no time field, so after the length byte and the two key bytes come 4 +
  // 4 + 4 + 8 + 1 = 21 bytes, and the data start at 12 + 3 + 21 = 36.
  Le(file, 12 + 3 + 21, 8);
  file.push_back(0);
  file.push_back('h');
  file.push_back('i');
  fs::create_directories(dir_);
  WriteFile(Path(), file);
  {
    LocalFileStorage store(Path().string());
    EXPECT_EQ(store.GetStringData("v1").value(), "hi");
    // With no time in the file the entry gets tick 0 as a local time, so the UTC value depends on
    // the time zone of the machine and has to be computed the same way here.
    EXPECT_EQ(store.GetEntry("v1")->LastModifiedUtc(), DateTime(0, DateTimeKind::Local).ToUniversalTime());
    // Save writes only when something has changed, so an added entry is needed to make the store
    // rewrite the file.
    store.SetStringData("more", false, "x");
    store.Save();
  }
  // Byte 4 follows the four magic bytes and is the lowest byte of the version.
  EXPECT_EQ(ReadFile(Path())[4], 2);
  LocalFileStorage store(Path().string());
  EXPECT_EQ(store.GetStringData("v1").value(), "hi");
  EXPECT_EQ(store.GetEntry("v1")->LastModifiedUtc().Ticks(), DateTime::UnixEpochTicks)
      << "times before 1970 are kept as 1970 so that the file stays readable";
}

// A record of version 2 for the table tests.
Bytes Record(std::string_view key, int32_t size, int32_t sizeOnDisk, int64_t offset, uint32_t keyLength = 0) {
  Bytes r;
  // A non-zero keyLength replaces the real length and leaves the key bytes alone, which lets a
  // record claim a key longer than the file. One byte can hold a length up to 127 only; longer
  // ones need the two-byte form.
  r.push_back(static_cast<uint8_t>(keyLength ? keyLength : key.size()));
  r.insert(r.end(), key.begin(), key.end());
  Le(r, 0, 8);
  Le(r, static_cast<uint32_t>(size), 4);
  Le(r, static_cast<uint32_t>(sizeOnDisk), 4);
  // The CRC stays 0. That is enough for tests that fail at opening; a test that reads the entry
  // must patch the right value in.
  Le(r, 0, 4);
  Le(r, static_cast<uint64_t>(offset), 8);
  r.push_back(0);
  return r;
}

TEST_F(LocalFileStorageTest, DamagedFilesFailToOpenWithTheirError) {
  auto header = [](int32_t version, int32_t count) {
    Bytes h = B("OVLS");
    Le(h, static_cast<uint32_t>(version), 4);
    Le(h, static_cast<uint32_t>(count), 4);
    return h;
  };
  auto with = [](Bytes h, const Bytes& tail) {
    h.insert(h.end(), tail.begin(), tail.end());
    return h;
  };
  enum Kind { Format, End, Duplicate, NotSupported };
  struct Case {
    const char* name;
    Bytes file;
    Kind kind;
    std::string message;
  };
  const std::string invalid = "Invalid local file storage format.",
                    corrupt = "The local file storage appears to be corrupt.";
  Bytes twoSame = with(with(header(2, 2), Record("a", 0, 0, 12)), Record("a", 0, 0, 12));
  // The 40-character key makes the first record 70 bytes. With the 10 bytes added next, 80 follow
  // the header, room enough for two short records, so the count alone does not reveal the damage.
  // The second record then reads a length of 1, one key byte and 8 time bytes, and runs out at its
  // size.
  Bytes truncated = with(header(2, 2), Record(std::string(40, 'k'), 0, 0, 12));
  truncated.insert(truncated.end(), 10, 1);
  // The version 0 case carries one entry and bytes for it, because the error it expects is about
  // the entries and not about the header.
  const Case cases[] = {
      {"short", B("OVLS\x02"), Format, invalid},
      {"magic", with(B("OVLX"), Bytes(8, 0)), Format, invalid},
      {"newer", header(3, 0), Format, "The storage is of a newer version than we support."},
      {"negative count", header(2, -1), Format, corrupt},
      {"count beyond file", header(2, 1'000'000), End, ""},
      {"key beyond file", with(header(2, 1), Record("abc", 0, 0, 12, 120)), End, ""},
      {"negative size", with(header(2, 1), Record("a", -4, 0, 12)), Format, corrupt},
      {"table ends early", truncated, End, ""},
      {"duplicate key", twoSame, Duplicate, ""},
      {"unknown entry version", with(header(0, 1), Bytes(40, 0)), NotSupported,
       "The data version 0 for entries is not supported."},
  };
  fs::create_directories(dir_);
  for (const auto& c : cases) {
    WriteFile(Path(), c.file);
    try {
      LocalFileStorage store(Path().string());
      // Records the failure without leaving the test, so the remaining cases still run.
      ADD_FAILURE() << c.name << " opened";
    } catch (const ::Engine::FormatException& e) {
      EXPECT_EQ(c.kind, Format) << c.name;
      EXPECT_EQ(std::string(e.what()), c.message) << c.name;
    } catch (const ::Engine::EndOfStreamException&) {
      EXPECT_EQ(c.kind, End) << c.name;
    } catch (const ::Engine::DuplicateKeyException&) {
      EXPECT_EQ(c.kind, Duplicate) << c.name;
    } catch (const ::Engine::NotSupportedException& e) {
      EXPECT_EQ(c.kind, NotSupported) << c.name;
      EXPECT_EQ(std::string(e.what()), c.message) << c.name;
    }
    // Opening must not create, repair or save anything when it fails, so a damaged file is still
    // there to be examined or recovered.
    EXPECT_EQ(ReadFile(Path()), c.file) << c.name << ": the file is left as it is";
  }
}

// A record whose bytes lie outside the file costs only that entry: the store opens, the entry reads as
// missing with its error logged and nothing allocated for its size, and the other entries still read.
TEST_F(LocalFileStorageTest, RecordPointingOutsideTheFileFailsOnlyItsOwnRead) {
  struct Case {
    const char* name;
    int32_t sizeOnDisk;
    int64_t offset;
    std::string logged;
  };
  // The data area is the three bytes from 78 to 80, so the file is 81 bytes long. Offset 5000
  // fails at the seek, a size of 1,000,000,000 gets just those 3 bytes, and a negative size reads
  // none.
  const Case cases[] = {
      {"offset beyond file", 3, 5000,
       "error: [LocalFileStorage] Entry [bad] failed to seek to position: 5000"},
      {"size on disk beyond file", 1'000'000'000, 78,
       "error: [LocalFileStorage] Entry [bad] failed to read. Not enough bytes. Read 3 bytes, but expected "
       "1000000000."},
      {"negative size on disk", -5, 78,
       "error: [LocalFileStorage] Entry [bad] failed to read. Not enough bytes. Read 0 bytes, but expected "
       "-5."},
  };
  fs::create_directories(dir_);
  for (const auto& c : cases) {
    // Two records of 33 bytes each after the 12-byte header: the data area starts at 78.
    Bytes file = B("OVLS");
    Le(file, 2, 4);
    Le(file, 2, 4);
    Bytes good = Record("ok!", 3, 3, 78);
    Bytes bad = Record("bad", 3, c.sizeOnDisk, c.offset);
    const uint32_t crc = CRC::ComputeCRC32(std::string_view("abc"));
    // The CRC lies after 1 length byte, 3 key bytes and 8 + 4 + 4 = 16 bytes of time and sizes.
    // Both records get the right value, so the bad one can fail only through its size on disk or
    // offset. The copy uses the machine's byte order, which matches the file on a little-endian
    // machine.
    for (Bytes* r : {&good, &bad}) std::memcpy(r->data() + 1 + 3 + 16, &crc, 4);
    file.insert(file.end(), good.begin(), good.end());
    file.insert(file.end(), bad.begin(), bad.end());
    ASSERT_EQ(file.size(), 78u) << c.name;
    // Packs the letters with 'a' in the lowest byte, so Le writes them as a, b, c.
    Le(file, 'a' | 'b' << 8 | 'c' << 16, 3);
    WriteFile(Path(), file);
    TestLogger log;
    LocalFileStorage store(Path().string());
    EXPECT_EQ(store.Count(), 2) << c.name;
    EXPECT_EQ(Text(store.GetByteData("ok!")), "abc") << c.name;
    EXPECT_FALSE(store.GetByteData("bad")) << c.name;
    EXPECT_TRUE(log.Contains(c.logged)) << c.name;
  }
}

TEST_F(LocalFileStorageTest, ValidationOffStillComparesSize) {
  {
    LocalFileStorage store(Path().string());
    store.SetStringData("crc", false, "abc");
    store.SetStringData("size", false, "def");
    store.Save();
  }
  auto file = ReadFile(Path());
  // The first record (key "crc") starts at 12 with its CRC at 12 + 20; the second (key "size")
  // starts at 45 with its size at 45 + 13.
  file[12 + 20] ^= 0xFF;
  // The first record takes 1 + 3 + 29 = 33 bytes, so the second starts at 45, and its size follows
  // 1 length byte, 4 key bytes and 8 time bytes. Changing the low byte makes the table claim 4
  // bytes where 3 are stored.
  file[45 + 13] = 4;
  WriteFile(Path(), file);
  TestLogger log;
  LocalFileStorage store(Path().string());
  EXPECT_FALSE(store.GetByteData("crc"));
  EXPECT_EQ(log.Count("error: [LocalFileStorage] Entry [crc] failed to read. CRC mismatch."), 1);
  store.SetValidateDuringLoad(false);
  // The same entry can be read now, so the failed attempt must not have marked it as unreadable.
  // Its stored bytes were intact all along; only the CRC in the table was changed.
  EXPECT_EQ(Text(store.GetByteData("crc")), "abc");
  EXPECT_FALSE(store.GetByteData("size"));
  EXPECT_TRUE(
      log.Contains("[LocalFileStorage] Entry [size] failed to read. Size mismatch. Read size was 3, but "
                   "expected size is 4."));
}

TEST_F(LocalFileStorageTest, ChangingWhileEnumeratingFailsTheNextStep) {
  LocalFileStorage store(Path().string());
  store.SetStringData("a", false, "1");
  store.SetStringData("b", false, "2");
  auto e = store.GetEnumerator();
  ASSERT_TRUE(e->MoveNext());
  // Adding an entry changes the list the enumerator walks, so its position can no longer be relied
  // on. Both MoveNext and Reset must refuse to go on; a new enumerator is needed.
  store.SetStringData("c", false, "3");
  try {
    e->MoveNext();
    FAIL();
  } catch (const ::Engine::InvalidOperationException& ex) {
    EXPECT_EQ(std::string(ex.what()), "The storage has been modified.");
  }
  EXPECT_THROW(e->Reset(), ::Engine::InvalidOperationException);
}

TEST_F(LocalFileStorageTest, RemoveAndClear) {
  LocalFileStorage store(Path().string());
  store.Clear();
  EXPECT_FALSE(store.IsModified()) << "clearing an empty store changes nothing";
  store.SetStringData("a", false, "1");
  store.SetStringData("b", false, "2");
  // This shared pointer keeps the entry alive after RemoveKey has taken it out of the store.
  auto entry = store.GetEntry("a");
  EXPECT_TRUE(store.RemoveKey("a"));
  EXPECT_FALSE(store.RemoveKey("a"));
  EXPECT_EQ(entry->Key(), "a") << "a removed entry stays a valid object";
  store.Save();
  store.Clear();
  EXPECT_TRUE(store.IsModified());
  store.Save();
  // Only the header is left, the same 12 bytes as in a new store.
  EXPECT_EQ(fs::file_size(Path()), 12u);
}

TEST_F(LocalFileStorageTest, SecuredEntryWithoutEncryptionStaysUnsavedAndSaveReportsFailure) {
  TestLogger log;
  {
    LocalFileStorage store(Path().string());
    store.SetStringData("secret", true, "hidden words");
    store.SetStringData("plain", false, "open words");
    // One entry that cannot be secured makes the result false, yet the save goes on to the others.
    // The store must not write the secret in the clear instead.
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(log.Contains(
        "[LocalFileStorage] Entry [secret] failed to secure. The encryption has not yet been set up."));
    EXPECT_TRUE(store.IsModified());
    auto entry = std::dynamic_pointer_cast<LocalFileStorage::Entry>(store.GetEntry("secret"));
    // An offset of -1 means that the entry has no place in the file, so memory holds its only
    // copy.
    EXPECT_EQ(entry->Offset(), -1);
    store.UnloadDataFromMemory();
    EXPECT_EQ(store.GetStringData("secret").value(), "hidden words") << "unsaved bytes are not dropped";
    EXPECT_EQ(store.GetStringData("plain").value(), "open words");

    Bytes iv(16, 7), salt(8, 9);
    store.SetupEncryption(iv, salt);
    // Nothing was set again in between: the entry was still marked unsaved, so setting up the
    // encryption is enough for the next save to write it.
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(store.IsModified());
    EXPECT_TRUE(store.GetEntry("secret")->IsSecured());
  }
  auto file = ReadFile(Path());
  EXPECT_EQ(std::search(file.begin(), file.end(), std::begin("hidden"), std::end("hidden") - 1), file.end())
      << "secured bytes are not in the clear";
  {
    LocalFileStorage store(Path().string());
    // The table is readable without encryption, so the store opens and only reading the secured
    // bytes fails.
    EXPECT_FALSE(store.GetByteData("secret"));
    EXPECT_TRUE(log.Contains(
        "[LocalFileStorage] Entry [secret] failed to unsecure. The encryption has not yet been set up."));
    // The same initial vector and salt as at the time of writing are needed. They may be set after
    // opening, and an earlier failed read does not get in the way.
    store.SetupEncryption(Bytes(16, 7), Bytes(8, 9));
    EXPECT_EQ(store.GetStringData("secret").value(), "hidden words");
  }
  {
    LocalFileStorage store(Path().string());
    store.SetupEncryption(Bytes(16, 7), Bytes(8, 9));
    store.SetPasswordPrefix("othera");
    EXPECT_FALSE(store.GetByteData("secret")) << "another password prefix cannot read it";
  }
}

TEST_F(LocalFileStorageTest, ChangeDuringSaveIsNotMarkedSaved) {
  LocalFileStorage store(Path().string());
  store.SetStringData("k", false, "before");
  // Makes the changes at the point where a save has its snapshot but has not finished. The hook
  // removes itself first, so that the second Save below does not repeat them. These calls change
  // entries in the middle of Save, so Save may not hold the data lock at this point.
  Testing::SetAfterSaveSnapshotHook([&] {
    Testing::SetAfterSaveSnapshotHook(nullptr);
    store.SetStringData("k", false, "during");
    store.SetStringData("added", false, "during");
  });
  EXPECT_TRUE(store.Save());
  // The save succeeded for the snapshot, but "k" was changed after it and "added" was not in it,
  // so both must remain unsaved.
  EXPECT_TRUE(store.IsModified());
  // Were "k" wrongly marked as saved, its bytes would be dropped here and the next read would
  // bring "before" back from the file.
  store.UnloadDataFromMemory();
  EXPECT_EQ(store.GetStringData("k").value(), "during");
  // The store under test still has its file open, so a copy is opened to see what the first save
  // wrote.
  fs::copy_file(Path(), Path("copy"));
  {
    LocalFileStorage onDisk(Path("copy").string());
    EXPECT_EQ(onDisk.GetStringData("k").value(), "before");
    EXPECT_FALSE(onDisk.ContainsKey("added"));
  }
  EXPECT_TRUE(store.Save());
  EXPECT_FALSE(store.IsModified());
  fs::copy_file(Path(), Path("copy3"));
  LocalFileStorage last(Path("copy3").string());
  EXPECT_EQ(last.GetStringData("k").value(), "during");
  EXPECT_EQ(last.GetStringData("added").value(), "during");
}

TEST_F(LocalFileStorageTest, DisposeSavesAndThePathCanBeOpenedAgain) {
  {
    LocalFileStorage store(Path().string());
    store.SetStringData("k", false, "kept");
    // No Save was called, so the entry can reach the file only through Dispose.
    store.Dispose();
    EXPECT_EQ(store.Count(), 0);
    EXPECT_EQ(store.TotalSize(), 0);
    // Disposing twice is allowed, and the destructor runs after that as well; neither may touch
    // the saved file again.
    store.Dispose();
  }
  LocalFileStorage store(Path().string());
  EXPECT_EQ(store.GetStringData("k").value(), "kept");
}

TEST_F(LocalFileStorageTest, UnixTimeConversions) {
  EXPECT_EQ(LocalFileStorage::GetUnixTime(DateTime(1970, 1, 1, 0, 0, 1, 500, DateTimeKind::Utc)), 1500u);
  EXPECT_EQ(LocalFileStorage::GetUnixTime(DateTime(1960, 1, 1, DateTimeKind::Utc)), 0u);
  EXPECT_EQ(LocalFileStorage::FromUnixTime(1500), DateTime(1970, 1, 1, 0, 0, 1, 500, DateTimeKind::Utc));
  // The largest value lies far beyond the calendar and must end at its last tick, not wrap round
  // to some earlier date.
  EXPECT_EQ(LocalFileStorage::FromUnixTime(UINT64_MAX).Ticks(), DateTime::MaxTicks);
  EXPECT_EQ(LocalFileStorage::FromUnixTime(0).Kind(), DateTimeKind::Utc);
}

TEST_F(LocalFileStorageTest, ConcurrentReadersWritersAndSaves) {
  {
    LocalFileStorage store(Path().string());
    for (int i = 0; i < 50; ++i)
      store.SetStringData("k" + std::to_string(i), false, std::string(500, 'a' + i % 26));
    store.Save();
  }
  // Opened anew so that the entries start out on disk only and the first reads have to go to the
  // file.
  LocalFileStorage store(Path().string());
  std::atomic<bool> stop{false};
  std::atomic<int> wrong{0};
  std::thread reader([&] {
    while (!stop) {
      // Dropping the saved bytes each time sends the reads back to the file while other threads
      // replace it, which is the overlap under test.
      store.UnloadDataFromMemory();
      for (int i = 0; i < 50; ++i) {
        auto text = store.GetStringData("k" + std::to_string(i));
        // Every value ever written is 500 characters long, so this holds whichever round a read
        // sees. A missing or cut-off value is counted and checked after the join.
        if (!text || text->size() != 500) ++wrong;
      }
    }
  });
  std::thread writer([&] {
    // Round 0 writes the bytes already stored and so changes nothing; from round 1 on each entry
    // gets the next letter. The last round is 19, so entry 10 ends as 'a' + 29 % 26, which is 'd'.
    for (int round = 0; round < 20; ++round)
      for (int i = 0; i < 50; ++i)
        store.SetStringData("k" + std::to_string(i), false, std::string(500, 'a' + (i + round) % 26));
  });
  for (int i = 0; i < 10; ++i) store.Save();
  // The writer is joined before stop is set, so the reader keeps running for as long as entries
  // change.
  writer.join();
  stop = true;
  reader.join();
  EXPECT_EQ(wrong, 0);
  // The ten saves may all have finished before the last change, so one more is needed before the
  // file can be compared with round 19.
  store.Save();
  EXPECT_FALSE(store.IsModified());
  fs::copy_file(Path(), Path("copy"));
  LocalFileStorage reopened(Path("copy").string());
  for (int i = 0; i < 50; ++i)
    EXPECT_EQ(reopened.GetStringData("k" + std::to_string(i)).value(), std::string(500, 'a' + (i + 19) % 26));
}

// A child saves a large store over and over and is killed at a random moment of a save; the store
// must then open with one whole generation of contents, never a damaged or empty one. The store has
// changing compressed entries and many small constant ones.
TEST_F(LocalFileStorageTest, KilledDuringSaveLeavesOldOrNewContents) {
  constexpr int kChanging = 10, kConstant = 3000;
  // Depends on nothing but the generation and the index, so the parent can rebuild what the child
  // wrote. At 10,000 characters or more it goes through compression.
  auto changing = [](int generation, int i) {
    std::string text = "generation " + std::to_string(generation) + " entry " + std::to_string(i) + " ";
    while (text.size() < 10000) text += std::to_string(generation * 7919 + i * text.size());
    return text;
  };
  // 90 letters and at most 4 digits give 91 to 94 bytes, below the limit for compression. The 3000
  // entries make about 280 KB, so a save takes several 64 KiB pieces and the kill has time to fall
  // between them.
  auto constant = [](int i) { return std::string(90, static_cast<char>('a' + i % 26)) + std::to_string(i); };
  auto setGeneration = [&](LocalFileStorage& store, int generation) {
    for (int i = 0; i < kChanging; ++i)
      store.SetStringData("g" + std::to_string(i), false, changing(generation, i));
  };
  {
    LocalFileStorage store(Path().string());
    setGeneration(store, 0);
    for (int i = 0; i < kConstant; ++i) store.SetStringData("c" + std::to_string(i), false, constant(i));
    store.Save();
  }
  std::mt19937 rng(12345);
  int lastGeneration = 0;
  for (int round = 0; round < 12; ++round) {
    // The child reports each finished save; the kill falls at a random moment of a later one.
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    // The parent has no store open here: the one from the previous round is destroyed at the end
    // of the loop body, so the child does not inherit an open store.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeFds[0]);
      Logging::SetLogger(nullptr);
      // Writing the file takes a good part of each save, as it does with slow storage.
      Testing::SetBetweenWritesHook([] { ::usleep(1000); });
      LocalFileStorage store(Path().string());
      // The loop has no way out but the kill or _exit, so the child never goes on into the
      // parent's checks or the rest of the tests.
      for (int generation = lastGeneration + 1;; ++generation) {
        setGeneration(store, generation);
        store.Save();
        char done = 1;
        // _exit skips destructors and the test framework's own clean-up, which must run only in
        // the parent.
        if (::write(pipeFds[1], &done, 1) != 1) ::_exit(1);
      }
    }
    ::close(pipeFds[1]);
    char done;
    // The parent has closed its write end, so if the child dies early the read returns 0 and the
    // test fails instead of waiting forever.
    ASSERT_EQ(::read(pipeFds[0], &done, 1), 1);
    // The time between the first and second report covers setting and saving one whole generation.
    // A random delay of up to that length puts the kill somewhere in the work that follows the
    // second report.
    auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(::read(pipeFds[0], &done, 1), 1);
    auto saveMicros =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    ::usleep(std::uniform_int_distribution<unsigned>(0, static_cast<unsigned>(saveMicros.count()))(rng));
    ::kill(child, SIGKILL);
    // Waiting until the child is really gone makes sure it no longer writes to or renames the file
    // when the parent opens it.
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(pipeFds[0]);

    LocalFileStorage store(Path().string());
    ASSERT_EQ(store.Count(), kChanging + kConstant) << "round " << round;
    auto first = store.GetStringData("g0");
    ASSERT_TRUE(first) << "round " << round;
    // "generation " is 11 characters long, so the number starts at index 11; stoi stops at the
    // space after it.
    int generation = std::stoi(first->substr(11));
    // Two saves were reported before the kill, so the contents must be newer than those of the
    // last round. A store that fell back to them would have lost a finished save.
    EXPECT_GT(generation, lastGeneration);
    // All ten entries must match the generation found in "g0"; a mixture would mean that a
    // half-written save became visible.
    for (int i = 0; i < kChanging; ++i)
      ASSERT_EQ(store.GetStringData("g" + std::to_string(i)).value_or("<none>"), changing(generation, i))
          << "round " << round << " entry " << i;
    for (int i = 0; i < kConstant; ++i)
      ASSERT_EQ(store.GetStringData("c" + std::to_string(i)).value_or("<none>"), constant(i))
          << "round " << round << " entry " << i;
    // The next child counts on from here, so each round can tell its own saves from those of
    // earlier ones.
    lastGeneration = generation;
  }
}

}  // namespace
}  // namespace Utils::IO

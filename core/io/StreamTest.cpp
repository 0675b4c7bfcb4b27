#include "core/io/Stream.h"

#include <gtest/gtest.h>

#include "core/io/ByteRange.h"
#include "platform/runtime/Errors.h"
#include "tests/peers/TempFolder.h"

namespace Utils::IO {
namespace {

TEST(StreamTest, MemoryStreamReadsWritesAndSeeks) {
  MemoryStream stream;
  stream.Write(AsBytes("hello world"));
  EXPECT_EQ(stream.Position(), 11);
  stream.Seek(-5, SeekOrigin::End);
  stream.Write(AsBytes("there!"));
  EXPECT_EQ(stream.Length(), 12);
  stream.SetPosition(0);
  uint8_t buffer[5];
  EXPECT_EQ(stream.Read(buffer), 5u);
  EXPECT_EQ(std::string(buffer, buffer + 5), "hello");
  EXPECT_EQ(stream.ReadToEnd(), std::vector<uint8_t>(AsBytes(" there!").begin(), AsBytes(" there!").end()));
  EXPECT_EQ(stream.Read(buffer), 0u);
  stream.SetLength(5);
  EXPECT_EQ(stream.Position(), 5);
  EXPECT_THROW(stream.Seek(-6, SeekOrigin::Current), ::Engine::IOException);
  stream.Close();
  EXPECT_FALSE(stream.CanRead());
  EXPECT_THROW(stream.Read(buffer), ::Engine::InvalidOperationException);
}

TEST(StreamTest, ReadOnlyViewRefusesWrites) {
  std::vector<uint8_t> bytes{1, 2, 3};
  auto view = MemoryStream::ReadOnly(bytes);
  EXPECT_TRUE(view.CanRead());
  EXPECT_FALSE(view.CanWrite());
  EXPECT_THROW(view.Write(bytes), ::Engine::NotSupportedException);
  EXPECT_THROW(view.SetLength(1), ::Engine::NotSupportedException);
  EXPECT_EQ(view.ToArray(), bytes);
  auto empty = MemoryStream::ReadOnly({});
  EXPECT_FALSE(empty.CanWrite());
  EXPECT_EQ(empty.Length(), 0);
}

TEST(StreamTest, FileStream) {
  Peers::TempFolder temp;
  auto path = temp / "stream.bin";
  EXPECT_THROW(FileStream(path, FileMode::Open, FileAccess::Read), ::Engine::FileNotFoundException);
  {
    FileStream file(path, FileMode::Create, FileAccess::ReadWrite);
    file.Write(AsBytes("0123456789"));
    file.Flush();
    EXPECT_EQ(file.Length(), 10);
    file.SetPosition(4);
    uint8_t buffer[3];
    EXPECT_EQ(file.ReadFully(buffer), 3u);
    EXPECT_EQ(buffer[0], '4');
    file.SetLength(6);
    EXPECT_EQ(file.Length(), 6);
  }
  FileStream reader(path, FileMode::Open, FileAccess::Read);
  EXPECT_FALSE(reader.CanWrite());
  EXPECT_THROW(reader.Write(AsBytes("x")), ::Engine::IOException);
  EXPECT_EQ(reader.ReadToEnd().size(), 6u);
  reader.Close();
  EXPECT_FALSE(reader.CanRead());
}

TEST(StreamTest, ByteRangeRule) {
  struct Case {
    size_t length;
    int64_t offset, count;
    const char* param;  // nullptr: accepted
  };
  for (const auto& c :
       {Case{0, 0, 0, "offset"}, Case{3, 0, 3, nullptr}, Case{3, 2, 1, nullptr}, Case{3, 3, 0, "offset"},
        Case{3, -1, 1, "offset"}, Case{3, 1, -1, "count"}, Case{3, 1, 3, "count"}, Case{3, 2, 0, nullptr}}) {
    try {
      CheckByteRange(c.length, c.offset, c.count);
      EXPECT_EQ(c.param, nullptr) << c.length << " " << c.offset << " " << c.count;
    } catch (const ::Engine::ArgumentOutOfRangeException& e) {
      ASSERT_NE(c.param, nullptr) << c.length << " " << c.offset << " " << c.count;
      EXPECT_EQ(e.ParamName(), c.param);
    }
  }
}

}  // namespace
}  // namespace Utils::IO

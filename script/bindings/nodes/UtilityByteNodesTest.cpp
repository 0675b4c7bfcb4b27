#include "script/bindings/nodes/UtilityLibraryNodes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <span>
#include <string>

#include "core/compression/Deflate.h"
#include "core/crypto/CRC.h"
#include "core/crypto/HashUtils.h"
#include "platform/device/Files.h"
#include "script/bindings/nodes/UtilityLibraryNodesTest.h"

namespace Utils::ScriptingNodes {
namespace {

using namespace UtilityNodesTesting;

namespace fs = std::filesystem;

TEST_F(UtilityLibraryNodesTest, ByteAndTextNodesGiveTheLibraryResults) {
  const Bytes abcd = B("abcd");
  const Bytes text = B("hello hello hello hello");
  const Bytes packed = IO::Compression::Deflate::Compress(text, CompressionLevel::Level9);
  Bytes framed = B("xx");
  framed.insert(framed.end(), packed.begin(), packed.end());
  const std::string sha512 = Hex(HashUtils::ComputeSHA512(std::string_view("abc")));
  const Case cases[] = {
      {"crc of no text", N<CRCCallComputeCRC32_0>(), {}, "result", "0"},
      {"crc of a text", N<CRCCallComputeCRC32_0>(), {{"text", "abc"}}, "result", kAbcCrc},
      {"crc of bytes", N<CRCCallComputeCRC32_1>(), {{"data", V(B("abc"))}}, "result", kAbcCrc},
      {"crc of no bytes", N<CRCCallComputeCRC32_1>(), {}, "result", "0"},
      {"crc of a range", N<CRCCallComputeCRC32_2>(), {{"data", V(abcd)}, {"count", 3}}, "result", kAbcCrc},
      {"crc of no bytes in range", N<CRCCallComputeCRC32_2>(), {}, "result", "0"},
      {"crc offset past the end",
       N<CRCCallComputeCRC32_2>(),
       {{"data", V(abcd)}, {"offset", 4}},
       "result",
       "0",
       "",
       "(Parameter 'offset')"},
      {"crc count past the end",
       N<CRCCallComputeCRC32_2>(),
       {{"data", V(abcd)}, {"count", 5}},
       "result",
       "0",
       "",
       "(Parameter 'count')"},
      {"compress", N<CompressionCallCompress0>(), {{"data", V(text)}}, "result", Hex(packed)},
      {"compress at level 1",
       N<CompressionCallCompress0>(),
       {{"data", V(text)}, {"level", ::Engine::Value::From(CompressionLevel::Level1)}},
       "result",
       Hex(IO::Compression::Deflate::Compress(text, CompressionLevel::Level1))},
      {"compress nothing", N<CompressionCallCompress0>(), {}, "result", "none", "", "(Parameter 'data')"},
      {"compress a range",
       N<CompressionCallCompress1>(),
       {{"data", V(abcd)}, {"offset", 1}, {"count", 2}},
       "result",
       Hex(IO::Compression::Deflate::Compress(B("bc"), CompressionLevel::Level9))},
      {"decompress with no expected size",
       N<CompressionCallDecompress0>(),
       {{"data", V(packed)}},
       "result",
       Hex(text)},
      {"decompress corrupt data",
       N<CompressionCallDecompress0>(),
       {{"data", V(B("\xff\xff\xff\xff"))}},
       "result",
       "none",
       "",
       "Exception executing a ScriptAction [CompressionCallDecompress0]!"},
      {"decompress a range",
       N<CompressionCallDecompress1>(),
       {{"data", V(framed)},
        {"offset", 2},
        {"count", static_cast<int32_t>(packed.size())},
        {"expectedSize", 4}},
       "result",
       Hex(text)},
      {"sha-1 of a text", N<HashUtilsCallComputeSHA1_0>(), {{"text", "abc"}}, "result", kAbcSha1},
      {"sha-1 of no text", N<HashUtilsCallComputeSHA1_0>(), {}, "result", "none", "", "(Parameter 'text')"},
      {"sha-1 of bytes", N<HashUtilsCallComputeSHA1_1>(), {{"buffer", V(B("abc"))}}, "result", kAbcSha1},
      {"sha-1 of no bytes",
       N<HashUtilsCallComputeSHA1_1>(),
       {},
       "result",
       "none",
       "",
       "(Parameter 'buffer')"},
      {"sha-1 of a range",
       N<HashUtilsCallComputeSHA1_2>(),
       {{"buffer", V(abcd)}, {"count", 3}},
       "result",
       kAbcSha1},
      {"sha-256 of a text", N<HashUtilsCallComputeSHA256_0>(), {{"text", "abc"}}, "result", kAbcSha256},
      {"sha-256 of bytes",
       N<HashUtilsCallComputeSHA256_1>(),
       {{"buffer", V(B("abc"))}},
       "result",
       kAbcSha256},
      {"sha-256 of a range",
       N<HashUtilsCallComputeSHA256_2>(),
       {{"buffer", V(abcd)}, {"count", 3}},
       "result",
       kAbcSha256},
      {"sha-256 of a range past the end",
       N<HashUtilsCallComputeSHA256_2>(),
       {{"buffer", V(abcd)}, {"offset", -1}},
       "result",
       "none",
       "",
       "(Parameter 'offset')"},
      {"sha-512 of a text", N<HashUtilsCallComputeSHA512_0>(), {{"text", "abc"}}, "result", sha512},
      {"sha-512 of bytes", N<HashUtilsCallComputeSHA512_1>(), {{"buffer", V(B("abc"))}}, "result", sha512},
      {"sha-512 of a range",
       N<HashUtilsCallComputeSHA512_2>(),
       {{"buffer", V(abcd)}, {"count", 3}},
       "result",
       sha512},
      {"bytes to hex", N<HexUtilsCallBytesToHex>(), {{"bytes", V(B("\x0a\xff"))}}, "result", "0aff"},
      {"no bytes to hex", N<HexUtilsCallBytesToHex>(), {}, "result", "none", "", "(Parameter 'bytes')"},
      {"upper-case hex", N<HexUtilsCallHexToBytes>(), {{"hex", "0AFF"}}, "result", "0aff"},
      {"lower-case hex", N<HexUtilsCallHexToBytes>(), {{"hex", "0aff"}}, "result", "0aff"},
      {"no hex", N<HexUtilsCallHexToBytes>(), {}, "result", "none", "", "(Parameter 'hex')"},
      {"odd hex",
       N<HexUtilsCallHexToBytes>(),
       {{"hex", "0af"}},
       "result",
       "none",
       "",
       "The hex length must be an even number."},
      {"bad hex",
       N<HexUtilsCallHexToBytes>(),
       {{"hex", "0g"}},
       "result",
       "none",
       "",
       "Invalid hex character: g"},
  };
  for (const Case& c : cases) Check(c);
}

TEST_F(UtilityLibraryNodesTest, FileCrcReadsOnlySmallFilesInsideTheAppFolders) {
  const std::string inside = ::Engine::Application::PersistentDataPath() + "/abc.txt";
  ::Engine::Files::WriteAllText(inside, "abc");
  const std::string cached = ::Engine::Application::TemporaryCachePath() + "/abc.txt";
  ::Engine::Files::CreateDirectory(::Engine::Application::TemporaryCachePath());
  ::Engine::Files::WriteAllText(cached, "abc");
  const std::string outside = folder_ / "outside.txt";
  ::Engine::Files::WriteAllText(outside, "abc");
  const std::string big = ::Engine::Application::PersistentDataPath() + "/big.bin";
  ::Engine::Files::WriteAllText(big, "x");
  fs::resize_file(big, static_cast<uintmax_t>(MaxNodeDataSize) + 1);
  const std::string limit = ::Engine::Application::PersistentDataPath() + "/limit.bin";
  ::Engine::Files::WriteAllText(limit, "x");
  fs::resize_file(limit, static_cast<uintmax_t>(MaxNodeDataSize));
  const std::string sneaky = ::Engine::Application::PersistentDataPath() + "/../../outside.txt";
  const std::string linked = ::Engine::Application::PersistentDataPath() + "/link.txt";
  fs::create_symlink(outside, linked);

  const Case cases[] = {
      {"inside the data folder", N<CRCCallComputeFileCRC32>(), {{"filePath", inside}}, "result", kAbcCrc},
      {"inside the cache", N<CRCCallComputeFileCRC32>(), {{"filePath", cached}}, "result", kAbcCrc},
      {"missing inside", N<CRCCallComputeFileCRC32>(), {{"filePath", inside + ".gone"}}, "result", "0"},
      {"no path", N<CRCCallComputeFileCRC32>(), {}, "result", "0"},
      {"outside",
       N<CRCCallComputeFileCRC32>(),
       {{"filePath", outside}},
       "result",
       "0",
       "",
       "outside the app's folders"},
      {"climbing out",
       N<CRCCallComputeFileCRC32>(),
       {{"filePath", sneaky}},
       "result",
       "0",
       "",
       "outside the app's folders"},
      {"linked out",
       N<CRCCallComputeFileCRC32>(),
       {{"filePath", linked}},
       "result",
       "0",
       "",
       "outside the app's folders"},
      {"too large",
       N<CRCCallComputeFileCRC32>(),
       {{"filePath", big}},
       "result",
       "0",
       "",
       "is larger than 67108864"},
      {"at the limit",
       N<CRCCallComputeFileCRC32>(),
       {{"filePath", limit}},
       "result",
       std::to_string(CRC::ComputeCRC32(std::span<const uint8_t>(::Engine::Files::ReadAllBytes(limit))))},
  };
  for (const Case& c : cases) Check(c);
}

TEST_F(UtilityLibraryNodesTest, DecompressStopsPastTheSizeLimit) {
  const Bytes limit(static_cast<size_t>(MaxNodeDataSize), 0);
  const Bytes over(static_cast<size_t>(MaxNodeDataSize) + 1, 0);
  const Bytes packedLimit = IO::Compression::Deflate::Compress(limit, CompressionLevel::Level9);
  const Bytes packedOver = IO::Compression::Deflate::Compress(over, CompressionLevel::Level9);
  Check({"past the limit",
         N<CompressionCallDecompress0>(),
         {{"data", V(packedOver)}},
         "result",
         "none",
         "",
         "larger than 67108864 bytes"});
  Check({"range past the limit",
         N<CompressionCallDecompress1>(),
         {{"data", V(packedOver)}, {"count", static_cast<int32_t>(packedOver.size())}},
         "result",
         "none",
         "",
         "larger than 67108864 bytes"});

  // At the limit the whole data comes back.
  VeskScript::Script script(false, false, ::Engine::Guid::NewGuid(), "Inflate", "Inflate");
  script.CreateNewStage();
  auto* inflate = script.GetStage(0)->CreateNode<CompressionCallDecompress0>();
  auto* wait = script.GetStage(0)->CreateNode<VeskScriptTest::WaitAction>();
  wait->frames = 2;
  inflate->onFinished.AddAction(wait);
  inflate->data.SetDefault(packedLimit);
  script.Activate(0);
  inflate->ExecuteNow(script, nullptr);
  script.Update(0);
  EXPECT_EQ(limit, inflate->result.Value());
}

}  // namespace
}  // namespace Utils::ScriptingNodes

/*
 * Runs one table of cases against the CRC, deflate, hash and hex nodes, each row naming a node,
 * its inputs, the output to look at and the expected text or error. Some expected values are fixed
 * constants and others come from calling the library directly, so those rows prove that a node
 * hands its ports on correctly, not that the algorithm is right. Ports that a row leaves out keep
 * their defaults.
 */
#include "script/bindings/nodes/UtilityLibraryNodes.h"

#include <gtest/gtest.h>

#include <string>

#include "core/compression/Deflate.h"
#include "core/crypto/CRC.h"
#include "core/crypto/HashUtils.h"
#include "script/bindings/nodes/UtilityLibraryNodesTest.h"

namespace Utils::ScriptingNodes {
namespace {

using namespace UtilityNodesTesting;

TEST_F(UtilityLibraryNodesTest, ByteAndTextNodesGiveTheLibraryResults) {
  // One byte longer than "abc", so a range row with count 3 must give the known "abc" result, and
  // a node that ignored its count would take in the "d" and fail. Offset 4 is already refused
  // here, since it equals the size.
  const Bytes abcd = B("abcd");
  // These 23 bytes must come back whole even from the row that passes an expectedSize of 4, which
  // shows that the size is a hint and not a limit.
  const Bytes text = B("hello hello hello hello");
  // The "compress" row sets no level and expects exactly these bytes, so it also pins Level9 as
  // the default of the level port.
  const Bytes packed = IO::Compression::Deflate::Compress(text, CompressionLevel::Level9);
  // Two filler bytes ahead of the stream make offset 2 matter: inflating from offset 0 would begin
  // on "xx" instead of the packed data.
  Bytes framed = B("xx");
  framed.insert(framed.end(), packed.begin(), packed.end());
  // Taken from the library rather than from a constant like the SHA-1 and SHA-256 values, so the
  // SHA-512 rows compare node with library only.
  const std::string sha512 = Hex(HashUtils::ComputeSHA512(std::string_view("abc")));
  // Empty input splits the nodes in two groups: the CRC rows expect 0 without an error, while
  // compress, hash and hex rows expect "none" and an error naming the parameter. Rows that fail
  // still name the result, to show that no partial value reached the port.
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
  // Byte results are written as hex text, which lets one loop compare nodes with different result
  // types.
  for (const Case& c : cases) Check(c);
}

}  // namespace
}  // namespace Utils::ScriptingNodes

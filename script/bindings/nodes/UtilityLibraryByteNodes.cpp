/*
 * Bodies and registration of the nodes for CRC-32, raw deflate, SHA digests and hex text. Each run
 * reads its ports, calls the library, stores the result and then calls SetAsDone. A library or
 * argument exception leaves the method before the last two steps, so the result is not assigned
 * and the node is not marked done. Empty input is valid for CRC and gives 0, while the other nodes
 * refuse it. MaxNodeDataSize bounds both inflated output and the file that is read for a checksum.
 */
#include "script/bindings/nodes/UtilityLibraryNodes.h"

#include "core/compression/Deflate.h"
#include "core/crypto/CRC.h"
#include "core/crypto/HashUtils.h"
#include "core/crypto/HexUtils.h"
#include "core/io/ByteRange.h"
#include "core/io/Stream.h"
#include "platform/device/Files.h"
#include "platform/runtime/Errors.h"
#include "script/bindings/nodes/UtilityLibraryNodeGroups.h"

namespace Utils::ScriptingNodes {

namespace {

// The port's bytes without a copy when they come from a typed port or the default.
const Bytes& BytesOf(const VeskScript::TypedInputPort<Bytes>& port, Bytes& holder) {
  // A link wins over the default value. The returned reference points into the port or into
  // holder, so the caller must keep both alive while it uses the bytes.
  if (auto* linked = port.Port()) return linked->Value();
  if (port.HasDefaultValue()) return port.DefaultValue();
  // Any other source yields its value through GetValue, which is stored in the caller's holder so
  // that the returned reference outlives this method.
  holder = port.GetValue();
  return holder;
}

// An empty byte port counts as none.
const Bytes& RequiredBytes(const VeskScript::TypedInputPort<Bytes>& port, Bytes& holder, const char* name) {
  const Bytes& bytes = BytesOf(port, holder);
  // The name ends up in the error text, as in "(Parameter 'data')", so it should match the port's
  // name.
  if (bytes.empty()) throw ::Engine::ArgumentNullException(name);
  return bytes;
}

// An empty text port counts as none too.
const std::string& RequiredText(const std::string& text, const char* name) {
  // Hands back the same reference it was given, which is why callers first store the port's text
  // in a local variable.
  if (text.empty()) throw ::Engine::ArgumentNullException(name);
  return text;
}

// Inflates at most MaxNodeDataSize bytes; past it an InvalidDataException and no result.
Bytes InflateCapped(std::span<const uint8_t> data, int expectedSize) {
  auto input = IO::MemoryStream::ReadOnly(data);
  auto inflater = IO::Compression::Deflate::CreateDecompressionStream(input);
  Bytes out;
  // The expected size only sets the first allocation. Values below 1 reserve 8192 bytes and huge
  // ones are cut to MaxNodeDataSize, so a wrong number cannot claim more memory than the cap. With
  // 4 expected and 23 bytes inflated, the vector simply grows.
  out.reserve(
      static_cast<size_t>(std::min<int64_t>(expectedSize < 1 ? 8192 : expectedSize, MaxNodeDataSize)));
  // Inflating in pieces of 64 KiB lets the cap be tested as the output grows, since the packed
  // size says little about the final size.
  std::vector<uint8_t> chunk(64 * 1024);
  for (;;) {
    size_t read = inflater->Read(chunk);
    if (read == 0) break;
    // Tested before the append, so out never holds more than the cap. Output of exactly
    // MaxNodeDataSize bytes passes; one byte more throws and drops all that was inflated so far.
    if (static_cast<int64_t>(out.size() + read) > MaxNodeDataSize)
      throw ::Engine::InvalidDataException("The decompressed data is larger than " +
                                           std::to_string(MaxNodeDataSize) + " bytes.");
    // Only the first read bytes of the chunk are new. A short read leaves older data behind them,
    // which must not be appended.
    out.insert(out.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(read));
  }
  return out;
}

}  // namespace

// ---- CRC ----

void CRCCallComputeCRC32_0::OnExecuted() {
  // The view is used up within this statement, because text returned by value would be gone after
  // it.
  result = CRC::ComputeCRC32(std::string_view(text.GetValue()));
  SetAsDone();
}

void CRCCallComputeCRC32_1::OnExecuted() {
  Bytes holder;
  // No check for empty input: the checksum of zero bytes is 0.
  result = CRC::ComputeCRC32(std::span<const uint8_t>(BytesOf(data, holder)));
  SetAsDone();
}

void CRCCallComputeCRC32_2::OnExecuted() {
  Bytes holder;
  const Bytes& bytes = BytesOf(data, holder);
  // Empty input returns before offset and count are looked at. Offset 4 therefore gives 0 on an
  // empty port, but an error on four bytes.
  result = bytes.empty()
               ? 0u
               : CRC::ComputeCRC32(std::span<const uint8_t>(bytes), offset.GetValue(), count.GetValue());
  SetAsDone();
}

// Ends with SetAsDone for a refused path too, with 0 as the result. An empty path or a missing
// file gives 0 without a log entry; a path outside the app's folders or a file that is too large
// is logged.
void CRCCallComputeFileCRC32::OnExecuted() {
  const std::string path = filePath.GetValue();
  uint32_t crc = 0;
  // The folder test comes first, so a path outside the app's folders is refused before the file
  // system is asked whether the file exists.
  if (!path.empty() && !IsInsideAppFolders(path)) {
    LogError("The file '" + path + "' is outside the app's folders.");
  } else if (!path.empty() && ::Engine::Files::FileExists(path)) {
    // The size is compared before ReadAllBytes, which would load the whole file into memory. A
    // file of exactly MaxNodeDataSize bytes is accepted.
    if (::Engine::Files::FileSize(path) > static_cast<uint64_t>(MaxNodeDataSize))
      LogError("The file '" + path + "' is larger than " + std::to_string(MaxNodeDataSize) + " bytes.");
    else
      crc = CRC::ComputeCRC32(std::span<const uint8_t>(::Engine::Files::ReadAllBytes(path)));
  }
  result = crc;
  SetAsDone();
}

// ---- compression ----

void CompressionCallCompress0::OnExecuted() {
  Bytes holder;
  // Throws on empty data before the compressor is called.
  result = IO::Compression::Deflate::Compress(RequiredBytes(data, holder, "data"), level.GetValue());
  SetAsDone();
}

void CompressionCallCompress1::OnExecuted() {
  Bytes holder;
  // Offset and count refer to the uncompressed bytes: offset 1 and count 2 on "abcd" compress
  // "bc".
  result = IO::Compression::Deflate::Compress(RequiredBytes(data, holder, "data"), offset.GetValue(),
                                              count.GetValue(), level.GetValue());
  SetAsDone();
}

void CompressionCallDecompress0::OnExecuted() {
  Bytes holder;
  // Corrupt data makes the inflater throw, and the exception passes through here to whoever runs
  // the node.
  result = InflateCapped(RequiredBytes(data, holder, "data"), expectedSize.GetValue());
  SetAsDone();
}

void CompressionCallDecompress1::OnExecuted() {
  Bytes holder;
  const Bytes& bytes = RequiredBytes(data, holder, "data");
  // The range is cut out before inflating, so bytes around the stream never reach the inflater.
  // With two filler bytes in front, offset 2 and the packed length select just the stream.
  result =
      InflateCapped(IO::CheckedRange(std::span<const uint8_t>(bytes), offset.GetValue(), count.GetValue()),
                    expectedSize.GetValue());
  SetAsDone();
}

// ---- hashes ----

#define UTILS_HASH_BODIES(Name)                                                                           \
  void HashUtilsCallCompute##Name##_0::OnExecuted() {                                                     \
    const std::string value = text.GetValue();                                                            \
    result = HashUtils::Compute##Name(std::string_view(RequiredText(value, "text")));                     \
    SetAsDone();                                                                                          \
  }                                                                                                       \
  void HashUtilsCallCompute##Name##_1::OnExecuted() {                                                     \
    Bytes holder;                                                                                         \
    result = HashUtils::Compute##Name(std::span<const uint8_t>(RequiredBytes(buffer, holder, "buffer"))); \
    SetAsDone();                                                                                          \
  }                                                                                                       \
  void HashUtilsCallCompute##Name##_2::OnExecuted() {                                                     \
    Bytes holder;                                                                                         \
    result = HashUtils::Compute##Name(std::span<const uint8_t>(RequiredBytes(buffer, holder, "buffer")),  \
                                      offset.GetValue(), count.GetValue());                               \
    SetAsDone();                                                                                          \
  }
// Each use writes three OnExecuted bodies: _0 for text, _1 for bytes and _2 for a range. The name
// is pasted into both the node class and the HashUtils function, so a new digest needs three node
// classes and matching Compute overloads under one spelling.
UTILS_HASH_BODIES(SHA1)
UTILS_HASH_BODIES(SHA256)
UTILS_HASH_BODIES(SHA512)
#undef UTILS_HASH_BODIES

// ---- hexadecimal text ----

void HexUtilsCallBytesToHex::OnExecuted() {
  Bytes holder;
  // Two bytes 0x0a and 0xff become "0aff", with lower-case digits and no separator.
  result = HexUtils::BytesToHex(RequiredBytes(bytes, holder, "bytes"));
  SetAsDone();
}

void HexUtilsCallHexToBytes::OnExecuted() {
  const std::string value = hex.GetValue();
  // Either letter case is read. An odd number of digits, as in "0af", or a character such as "g"
  // throws, so no half-read bytes reach the result.
  result = HexUtils::HexToBytes(RequiredText(value, "hex"));
  SetAsDone();
}

// ---- node attributes ----

UTILS_FACTS(CRCCallComputeCRC32_0, "CRC/CRC Compute CRC-32 #1",
            "Computes the CRC-32 of a text's UTF-8 bytes.")
UTILS_FACTS(CRCCallComputeCRC32_1, "CRC/CRC Compute CRC-32 #2", "Computes the CRC-32 of bytes.")
UTILS_FACTS(CRCCallComputeCRC32_2, "CRC/CRC Compute CRC-32 #3", "Computes the CRC-32 of a range of bytes.")
UTILS_FACTS(CRCCallComputeFileCRC32, "CRC/CRC Compute File CRC-32",
            "Computes the CRC-32 of a file's content.")
UTILS_FACTS(CompressionCallCompress0, "Compression/Compression Compress #1",
            "Compresses bytes to raw deflate data.")
UTILS_FACTS(CompressionCallCompress1, "Compression/Compression Compress #2",
            "Compresses a range of bytes to raw deflate data.")
UTILS_FACTS(CompressionCallDecompress0, "Compression/Compression Decompress #1", "Inflates raw deflate data.")
UTILS_FACTS(CompressionCallDecompress1, "Compression/Compression Decompress #2",
            "Inflates a range of raw deflate data.")
UTILS_FACTS(HashUtilsCallComputeSHA1_0, "HashUtils/HashUtils Compute SHA-1 #1",
            "Computes the SHA-1 digest of a text.")
UTILS_FACTS(HashUtilsCallComputeSHA1_1, "HashUtils/HashUtils Compute SHA-1 #2",
            "Computes the SHA-1 digest of bytes.")
UTILS_FACTS(HashUtilsCallComputeSHA1_2, "HashUtils/HashUtils Compute SHA-1 #3",
            "Computes the SHA-1 digest of a range of bytes.")
UTILS_FACTS(HashUtilsCallComputeSHA256_0, "HashUtils/HashUtils Compute SHA-256 #1",
            "Computes the SHA-256 digest of a text.")
UTILS_FACTS(HashUtilsCallComputeSHA256_1, "HashUtils/HashUtils Compute SHA-256 #2",
            "Computes the SHA-256 digest of bytes.")
UTILS_FACTS(HashUtilsCallComputeSHA256_2, "HashUtils/HashUtils Compute SHA-256 #3",
            "Computes the SHA-256 digest of a range of bytes.")
UTILS_FACTS(HashUtilsCallComputeSHA512_0, "HashUtils/HashUtils Compute SHA-512 #1",
            "Computes the SHA-512 digest of a text.")
UTILS_FACTS(HashUtilsCallComputeSHA512_1, "HashUtils/HashUtils Compute SHA-512 #2",
            "Computes the SHA-512 digest of bytes.")
UTILS_FACTS(HashUtilsCallComputeSHA512_2, "HashUtils/HashUtils Compute SHA-512 #3",
            "Computes the SHA-512 digest of a range of bytes.")
UTILS_FACTS(HexUtilsCallBytesToHex, "HexUtils/HexUtils Bytes To Hex", "Writes bytes as hexadecimal text.")
UTILS_FACTS(HexUtilsCallHexToBytes, "HexUtils/HexUtils Hex To Bytes", "Reads bytes from hexadecimal text.")

void RegisterUtilityByteNodes() {
  using VeskScript::ScriptNodeFactory;
  // A node needs a line here besides its body and its attributes, or this function does not
  // register it. Keep the order when adding nodes.
  ScriptNodeFactory::Register<CRCCallComputeCRC32_0>();
  ScriptNodeFactory::Register<CRCCallComputeCRC32_1>();
  ScriptNodeFactory::Register<CRCCallComputeCRC32_2>();
  ScriptNodeFactory::Register<CRCCallComputeFileCRC32>();
  ScriptNodeFactory::Register<CompressionCallCompress0>();
  ScriptNodeFactory::Register<CompressionCallCompress1>();
  ScriptNodeFactory::Register<CompressionCallDecompress0>();
  ScriptNodeFactory::Register<CompressionCallDecompress1>();
  // The nine hash nodes whose bodies come from UTILS_HASH_BODIES; the macro does not register
  // them, so a new digest needs its three lines here as well.
  ScriptNodeFactory::Register<HashUtilsCallComputeSHA1_0>();
  ScriptNodeFactory::Register<HashUtilsCallComputeSHA1_1>();
  ScriptNodeFactory::Register<HashUtilsCallComputeSHA1_2>();
  ScriptNodeFactory::Register<HashUtilsCallComputeSHA256_0>();
  ScriptNodeFactory::Register<HashUtilsCallComputeSHA256_1>();
  ScriptNodeFactory::Register<HashUtilsCallComputeSHA256_2>();
  ScriptNodeFactory::Register<HashUtilsCallComputeSHA512_0>();
  ScriptNodeFactory::Register<HashUtilsCallComputeSHA512_1>();
  ScriptNodeFactory::Register<HashUtilsCallComputeSHA512_2>();
  ScriptNodeFactory::Register<HexUtilsCallBytesToHex>();
  ScriptNodeFactory::Register<HexUtilsCallHexToBytes>();
}

}  // namespace Utils::ScriptingNodes

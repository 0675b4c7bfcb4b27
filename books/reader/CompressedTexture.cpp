/*
 * Converts the page-texture container between bytes, files and memory. The parsing constructor
 * checks each header field before reading it and then copies the image out, and ToBytes writes the
 * same layout back. LoadFromFile and Save use the container format, while CreateFromFile and
 * Export handle the bare image, which is not decoded here.
 */
#include "books/reader/CompressedTexture.h"

#include <fstream>
#include <iterator>

#include "platform/runtime/Errors.h"

namespace VeskBook2::Assets {

namespace {

std::vector<uint8_t> ReadWholeFile(const char* filePath) {
  if (!filePath) throw Engine::ArgumentNullException("filePath");
  std::ifstream in(filePath, std::ios::binary);
  if (!in) throw Engine::FileNotFoundException(std::string("Could not find file '") + filePath + "'.");
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteWholeFile(const char* filePath, const std::vector<uint8_t>& bytes) {
  if (!filePath) throw Engine::ArgumentNullException("filePath");
  std::ofstream out(filePath, std::ios::binary | std::ios::trunc);
  if (!out) throw Engine::IOException(std::string("Could not open file '") + filePath + "'.");
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw Engine::IOException(std::string("Could not write file '") + filePath + "'.");
}

}  // namespace

CompressedTexture::CompressedTexture(std::span<const uint8_t> data) {
  // Called field by field in header order, so the first bad field decides the exception: 3 bytes
  // of input end in EndOfStreamException, 4 bytes with a wrong magic in ArgumentException.
  auto need = [&](std::size_t at, std::size_t count) {
    if (data.size() < at + count)
      throw Engine::EndOfStreamException("Unable to read beyond the end of the stream.");
  };
  need(0, 4);
  uint32_t magic =
      uint32_t(data[0]) | uint32_t(data[1]) << 8 | uint32_t(data[2]) << 16 | uint32_t(data[3]) << 24;
  if (magic != HeaderID) throw Engine::ArgumentException("The provided data is not of valid format.");
  need(4, 1);
  flags_ = static_cast<TextureFlags>(data[4]);
  need(5, 4);
  auto length = static_cast<int32_t>(uint32_t(data[5]) | uint32_t(data[6]) << 8 | uint32_t(data[7]) << 16 |
                                     uint32_t(data[8]) << 24);
  // Must come before the cast to size_t below, where a negative length would become a huge one and
  // pass as "all that remains".
  if (length < 0) throw Engine::ArgumentOutOfRangeException("count", std::to_string(length));
  // At least 9 bytes are present by now, so the subtraction cannot wrap. Of 20 bytes, a length of
  // 50 takes 11 and a length of 5 takes 5.
  std::size_t take = std::min<std::size_t>(static_cast<std::size_t>(length), data.size() - 9);
  textureData_.assign(data.begin() + 9, data.begin() + 9 + static_cast<std::ptrdiff_t>(take));
}

// The throw is an operand of the conditional, so null is refused before the delegated constructor
// runs and nothing is dereferenced.
CompressedTexture::CompressedTexture(const std::vector<uint8_t>* compressedData)
    : CompressedTexture(compressedData ? std::span<const uint8_t>(*compressedData)
                                       : throw Engine::ArgumentNullException("compressedData")) {}

std::vector<uint8_t> CompressedTexture::ToBytes() const {
  std::vector<uint8_t> out;
  out.reserve(9 + textureData_.size());
  // Low byte first, as the parser reads it: 0x7C1E00FF goes out as FF 00 1E 7C.
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(HeaderID >> shift));
  out.push_back(static_cast<uint8_t>(flags_));
  auto length = static_cast<uint32_t>(static_cast<int32_t>(textureData_.size()));
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(length >> shift));
  out.insert(out.end(), textureData_.begin(), textureData_.end());
  return out;
}

void CompressedTexture::Save(const char* filePath) const { WriteWholeFile(filePath, ToBytes()); }

void CompressedTexture::Export(const char* filePath) const { WriteWholeFile(filePath, textureData_); }

CompressedTexture CompressedTexture::LoadFromFile(const char* filePath) {
  auto bytes = ReadWholeFile(filePath);
  return CompressedTexture(std::span<const uint8_t>(bytes));
}

CompressedTexture CompressedTexture::CreateFromFile(const char* filePath, TextureFlags flags) {
  return CompressedTexture(flags, ReadWholeFile(filePath));
}

}  // namespace VeskBook2::Assets

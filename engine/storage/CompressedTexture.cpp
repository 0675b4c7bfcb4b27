/*
 * Reads and writes the page-image container and turns its image into textures and sprites. Bytes 0
 * to 3 hold the header id, byte 4 the flags, bytes 5 to 8 the data length, and the image starts at
 * byte 9. ReadData and ToBytes must agree on this layout. ConvertTexture parses a container first
 * and then lets its flags choose the texture's format and sampling.
 */
#include "engine/storage/CompressedTexture.h"

#include <cstring>

#include "engine/debug/Debug.h"
#include "platform/device/Files.h"
#include "platform/runtime/Errors.h"

namespace {

void RequirePath(const std::string& filePath) {
  if (filePath.empty()) throw Engine::ArgumentNullException("filePath");
}

// Lowest byte first: FF 00 1E 7C reads as 0x7C1E00FF. Each byte is widened before the shift, so
// the top one cannot overflow a signed int.
uint32_t ReadU32(std::span<const uint8_t> data, size_t at) {
  if (data.size() < at + 4)
    throw Engine::EndOfStreamException("Unable to read beyond the end of the stream.");
  return static_cast<uint32_t>(data[at]) | static_cast<uint32_t>(data[at + 1]) << 8 |
         static_cast<uint32_t>(data[at + 2]) << 16 | static_cast<uint32_t>(data[at + 3]) << 24;
}

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

}  // namespace

CompressedTexture::CompressedTexture(TextureFlags flags, std::vector<uint8_t> textureData)
    : flags_(flags), textureData_(std::move(textureData)) {}

CompressedTexture::CompressedTexture(std::span<const uint8_t> compressedData) {
  // Only a null pointer counts as missing; empty data with a valid address goes on to ReadData and
  // fails there as a short stream.
  if (compressedData.data() == nullptr) throw Engine::ArgumentNullException("compressedData");
  ReadData(compressedData);
}

void CompressedTexture::ReadData(std::span<const uint8_t> compressedData) {
  if (ReadU32(compressedData, 0) != HeaderID)
    throw Engine::InvalidDataException("The provided data is not of valid format.");
  if (compressedData.size() < 5)
    throw Engine::EndOfStreamException("Unable to read beyond the end of the stream.");
  flags_ = static_cast<TextureFlags>(compressedData[4]);
  int32_t length = static_cast<int32_t>(ReadU32(compressedData, 5));
  // Cannot wrap below zero, because reading the length at offset 5 has already required nine
  // bytes.
  size_t available = compressedData.size() - 9;
  // With 40 bytes available, a length of 100 takes 40, a length of 10 takes 10 and ignores the
  // rest, and a zero or negative length takes none.
  size_t take = length <= 0 ? 0 : std::min<size_t>(static_cast<size_t>(length), available);
  textureData_.assign(compressedData.begin() + 9,
                      compressedData.begin() + 9 + static_cast<std::ptrdiff_t>(take));
}

std::vector<uint8_t> CompressedTexture::ToBytes() const {
  std::vector<uint8_t> out;
  out.reserve(9 + textureData_.size());
  PutU32(out, HeaderID);
  out.push_back(static_cast<uint8_t>(flags_));
  PutU32(out, static_cast<uint32_t>(textureData_.size()));
  out.insert(out.end(), textureData_.begin(), textureData_.end());
  return out;
}

void CompressedTexture::Save(const std::string& filePath) const {
  RequirePath(filePath);
  Engine::Files::WriteAllBytes(filePath, ToBytes());
}

void CompressedTexture::Export(const std::string& filePath) const {
  RequirePath(filePath);
  Engine::Files::WriteAllBytes(filePath, textureData_);
}

CompressedTexture CompressedTexture::LoadFromFile(const std::string& filePath) {
  RequirePath(filePath);
  auto bytes = Engine::Files::ReadAllBytes(filePath);
  // An empty vector may have a null data pointer, which the constructor would report as a missing
  // argument. The address of "" makes an empty file fail as a short stream instead.
  return CompressedTexture(std::span<const uint8_t>(
      bytes.data() ? bytes.data() : reinterpret_cast<const uint8_t*>(""), bytes.size()));
}

// The file is taken whole as the encoded image and is not searched for a container header.
CompressedTexture CompressedTexture::CreateFromFile(const std::string& filePath, TextureFlags flags) {
  RequirePath(filePath);
  return CompressedTexture(flags, Engine::Files::ReadAllBytes(filePath));
}

std::shared_ptr<Engine::Texture2D> TextureExtension::ConvertTexture(std::span<const uint8_t> dataAsset) {
  CompressedTexture container(dataAsset);
  auto flags = container.Flags();
  // The container does not store the image's dimensions, so the texture is created with a small
  // starting size before decoding.
  auto texture = Engine::Texture2D::Create(
      2, 2,
      HasFlag(flags, TextureFlags::HasAlpha) ? Engine::TextureFormat::RGBA32 : Engine::TextureFormat::RGB24,
      HasFlag(flags, TextureFlags::UseMipmaps), /*linear=*/false);
  texture->filterMode = Engine::FilterMode::Bilinear;
  texture->wrapMode = HasFlag(flags, TextureFlags::WrapRepeat) ? Engine::TextureWrapMode::Repeat
                                                               : Engine::TextureWrapMode::Clamp;
  if (!texture->LoadImage(container.TextureData(), !HasFlag(flags, TextureFlags::CanRead))) {
    Debug::LogError("Failed to LoadImage");
    return nullptr;
  }
  return texture;
}

// The texture must not be null, so a failed ConvertTexture result has to be sorted out before this
// call.
std::shared_ptr<Engine::Sprite> TextureExtension::TextureToSprite(
    const std::shared_ptr<Engine::Texture2D>& texture) {
  return Engine::Sprite::Create(
      texture,
      Engine::Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
      Engine::Vector2(0.5f, 0.5f));
}

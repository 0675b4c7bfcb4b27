#pragma once
// The page-texture container: a nine-byte header (the magic 0x7C1E00FF, a flags byte, the image
// length as a signed 32-bit integer, all little-endian) and the encoded image (PNG or JPEG).
// Bytes after the image are ignored; a length past the end takes the bytes that remain.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace VeskBook2::Assets {

enum class TextureFlags : uint8_t { None = 0, HasAlpha = 1, CanRead = 2, UseMipmaps = 4, WrapRepeat = 8 };
constexpr TextureFlags operator|(TextureFlags a, TextureFlags b) {
  return static_cast<TextureFlags>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr bool HasFlag(TextureFlags flags, TextureFlags flag) {
  return (static_cast<uint8_t>(flags) & static_cast<uint8_t>(flag)) != 0;
}

class CompressedTexture {
 public:
  static constexpr uint32_t HeaderID = 0x7C1E00FF;

  CompressedTexture(TextureFlags flags, std::vector<uint8_t> image)
      : flags_(flags), textureData_(std::move(image)) {}
  // ArgumentException "The provided data is not of valid format." for a wrong magic,
  // EndOfStreamException inside the header, ArgumentOutOfRangeException for a negative length.
  explicit CompressedTexture(std::span<const uint8_t> compressedData);
  // ArgumentNullException ("compressedData") for none.
  explicit CompressedTexture(const std::vector<uint8_t>* compressedData);

  TextureFlags Flags() const { return flags_; }
  const std::vector<uint8_t>& TextureData() const { return textureData_; }

  // The container's bytes.
  std::vector<uint8_t> ToBytes() const;
  // Writes the container (ArgumentNullException "filePath" for none); failures are passed on.
  void Save(const char* filePath) const;
  // Writes the bare image, replacing the file.
  void Export(const char* filePath) const;
  static CompressedTexture LoadFromFile(const char* filePath);
  // The bare image of the file with `flags`, unparsed.
  static CompressedTexture CreateFromFile(const char* filePath, TextureFlags flags);

 private:
  TextureFlags flags_ = TextureFlags::None;
  std::vector<uint8_t> textureData_;
};

}  // namespace VeskBook2::Assets

#pragma once
// The page-image container: header id 0x7C1E00FF (u32 LE), a flags byte, the data length (i32 LE)
// and the bytes of an encoded image (PNG or JPEG).
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/assets/Texture2D.h"

enum class TextureFlags : uint8_t { None = 0, HasAlpha = 1, CanRead = 2, UseMipmaps = 4, WrapRepeat = 8 };
inline TextureFlags operator|(TextureFlags a, TextureFlags b) {
  return static_cast<TextureFlags>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
inline bool HasFlag(TextureFlags flags, TextureFlags flag) {
  return (static_cast<uint8_t>(flags) & static_cast<uint8_t>(flag)) != 0;
}

class CompressedTexture {
 public:
  static constexpr uint32_t HeaderID = 0x7C1E00FF;

  CompressedTexture(TextureFlags flags, std::vector<uint8_t> textureData);
  // ArgumentNullException naming "compressedData" for missing data; see ReadData.
  explicit CompressedTexture(std::span<const uint8_t> compressedData);

  // InvalidDataException "The provided data is not of valid format." for another header id;
  // EndOfStreamException when the header is cut short. Fewer data bytes than the length: the rest.
  void ReadData(std::span<const uint8_t> compressedData);
  void Save(const std::string& filePath) const;
  // The encoded image file alone.
  void Export(const std::string& filePath) const;
  static CompressedTexture LoadFromFile(const std::string& filePath);
  static CompressedTexture CreateFromFile(const std::string& filePath, TextureFlags flags);

  TextureFlags Flags() const { return flags_; }
  const std::vector<uint8_t>& TextureData() const { return textureData_; }
  std::vector<uint8_t> ToBytes() const;

 private:
  TextureFlags flags_ = TextureFlags::None;
  std::vector<uint8_t> textureData_;
};

class TextureExtension {
 public:
  // The container's image as a texture; "Failed to LoadImage" is logged and none returned when the
  // image does not decode.
  static std::shared_ptr<Engine::Texture2D> ConvertTexture(std::span<const uint8_t> dataAsset);
  // The whole texture, pivot at the centre, default pixels per unit.
  static std::shared_ptr<Engine::Sprite> TextureToSprite(const std::shared_ptr<Engine::Texture2D>& texture);
};

#include "platform/assets/ImageCodec.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>

#include "platform/runtime/Errors.h"
#include "platform/runtime/PerWorld.h"

#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#define STBI_WRITE_NO_STDIO
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace Engine {

namespace {

// Decoding runs on any thread.
struct Limits {
  std::mutex mutex;
  ImageLimits value;
};
PerWorld<Limits> limits;

void CheckEncodeArgs(std::span<const uint8_t> pixels, int width, int height, int channels) {
  if (width <= 0) throw ArgumentOutOfRangeException("width", std::to_string(width));
  if (height <= 0) throw ArgumentOutOfRangeException("height", std::to_string(height));
  if (channels != 3 && channels != 4) throw ArgumentOutOfRangeException("channels", std::to_string(channels));
  if (pixels.size() < static_cast<size_t>(width) * height * channels)
    throw ArgumentException("The pixel buffer is smaller than width x height x channels.", "pixels");
}

void AppendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(context);
  auto* bytes = static_cast<const uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

uint32_t Be32(const uint8_t* p) { return (uint32_t(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3]; }

// The size a header announces, read before stb so that a too-large image is named as such
// (stb refuses some of them itself, with a less telling reason).
bool HeaderSize(std::span<const uint8_t> b, ImageFormat format, int64_t& width, int64_t& height) {
  if (format == ImageFormat::Png) {
    if (b.size() < 24 || std::memcmp(b.data() + 12, "IHDR", 4) != 0) return false;
    width = Be32(b.data() + 16);
    height = Be32(b.data() + 20);
    return true;
  }
  size_t pos = 2;
  while (pos + 4 <= b.size()) {
    if (b[pos] != 0xFF) return false;
    uint8_t marker = b[pos + 1];
    if (marker == 0xFF) {
      ++pos;
      continue;
    }
    size_t length = (b[pos + 2] << 8) | b[pos + 3];
    bool sof = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (sof) {
      if (pos + 9 > b.size()) return false;
      height = (b[pos + 5] << 8) | b[pos + 6];
      width = (b[pos + 7] << 8) | b[pos + 8];
      return true;
    }
    if (length < 2) return false;
    pos += 2 + length;
  }
  return false;
}

void CheckLimits(int64_t width, int64_t height) {
  ImageLimits l = ImageCodec::Limits();
  if (width > l.maxSide || height > l.maxSide || width * height > l.maxPixels)
    throw InvalidDataException("The image is " + std::to_string(width) + " x " + std::to_string(height) +
                               " pixels, over the limit of " + std::to_string(l.maxSide) + " per side and " +
                               std::to_string(l.maxPixels) + " in all.");
}

}  // namespace

ImageLimits ImageCodec::Limits() {
  auto held = limits.Share();
  std::lock_guard lock(held->mutex);
  return held->value;
}

void ImageCodec::SetLimits(ImageLimits value) {
  auto held = limits.Share();
  std::lock_guard lock(held->mutex);
  held->value = value;
}

ImageFormat ImageCodec::DetectFormat(std::span<const uint8_t> bytes) {
  static const uint8_t png[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (bytes.size() >= sizeof png && std::memcmp(bytes.data(), png, sizeof png) == 0) return ImageFormat::Png;
  if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) return ImageFormat::Jpeg;
  return ImageFormat::Unknown;
}

ImageInfo ImageCodec::Probe(std::span<const uint8_t> bytes) {
  ImageInfo info;
  info.format = DetectFormat(bytes);
  if (info.format == ImageFormat::Unknown) throw InvalidDataException("The data is not a PNG or JPEG image.");
  if (bytes.size() > static_cast<size_t>(INT32_MAX))
    throw InvalidDataException("The image data is too large.");
  int64_t announcedWidth = 0, announcedHeight = 0;
  if (HeaderSize(bytes, info.format, announcedWidth, announcedHeight))
    CheckLimits(announcedWidth, announcedHeight);
  if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &info.width, &info.height,
                             &info.channels))
    throw InvalidDataException(std::string("The image header cannot be read: ") + stbi_failure_reason());
  if (info.width <= 0 || info.height <= 0) throw InvalidDataException("The image has no pixels.");
  CheckLimits(info.width, info.height);
  return info;
}

DecodedImage ImageCodec::Decode(std::span<const uint8_t> bytes) {
  DecodedImage image;
  image.info = Probe(bytes);
  int w = 0, h = 0, n = 0;
  stbi_uc* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &n, 4);
  if (!data) throw InvalidDataException(std::string("The image cannot be decoded: ") + stbi_failure_reason());
  std::unique_ptr<stbi_uc, void (*)(void*)> owner(data, stbi_image_free);
  // The header said one size; a decoder that disagrees means a broken file.
  if (w != image.info.width || h != image.info.height)
    throw InvalidDataException("The image size changed while decoding.");
  image.rgba.assign(data, data + static_cast<size_t>(w) * h * 4);
  return image;
}

std::vector<uint8_t> ImageCodec::EncodePng(std::span<const uint8_t> pixels, int width, int height,
                                           int channels) {
  CheckEncodeArgs(pixels, width, height, channels);
  std::vector<uint8_t> out;
  if (!stbi_write_png_to_func(AppendBytes, &out, width, height, channels, pixels.data(), width * channels))
    throw InvalidOperationException("The PNG could not be written.");
  return out;
}

std::vector<uint8_t> ImageCodec::EncodeJpg(std::span<const uint8_t> pixels, int width, int height,
                                           int channels, int quality) {
  CheckEncodeArgs(pixels, width, height, channels);
  std::vector<uint8_t> out;
  if (!stbi_write_jpg_to_func(AppendBytes, &out, width, height, channels, pixels.data(),
                              std::clamp(quality, 1, 100)))
    throw InvalidOperationException("The JPEG could not be written.");
  return out;
}

}  // namespace Engine

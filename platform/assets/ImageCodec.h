#pragma once
// PNG and JPEG decoding (libpng, libjpeg-turbo: images come from downloads and bundles) and
// encoding (stb_image_write). Decoding checks the image's size from its header before any pixel
// memory is taken: an image over the limits, or one that is not a readable PNG or JPEG, is an
// InvalidDataException.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Engine {

enum class ImageFormat { Unknown = 0, Png, Jpeg };

struct ImageInfo {
  ImageFormat format = ImageFormat::Unknown;
  int width = 0;
  int height = 0;
  // Channels stored in the file (1 grey, 2 grey+alpha, 3 RGB, 4 RGBA).
  int channels = 0;
  bool HasAlpha() const { return channels == 2 || channels == 4; }
};

// RGBA bytes, rows from the top of the picture.
struct DecodedImage {
  ImageInfo info;
  std::vector<uint8_t> rgba;
};

struct ImageLimits {
  int maxSide = 8192;
  int64_t maxPixels = 8192LL * 4096;
};

class ImageCodec {
 public:
  static ImageLimits Limits();
  static void SetLimits(ImageLimits limits);

  static ImageFormat DetectFormat(std::span<const uint8_t> bytes);
  // Header only; InvalidDataException for anything but a PNG or JPEG within the limits.
  static ImageInfo Probe(std::span<const uint8_t> bytes);
  static DecodedImage Decode(std::span<const uint8_t> bytes);

  // `pixels` holds `channels` (3 or 4) bytes per pixel, rows from the top.
  static std::vector<uint8_t> EncodePng(std::span<const uint8_t> pixels, int width, int height, int channels);
  // Quality 1..100 (clamped); alpha is dropped.
  static std::vector<uint8_t> EncodeJpg(std::span<const uint8_t> pixels, int width, int height, int channels,
                                        int quality = 75);

 private:
  // The header, checked against the limits; with `rgba`, the pixels too.
  static ImageInfo Read(std::span<const uint8_t> bytes, std::vector<uint8_t>* rgba);
};

// Stand-in limits for a scope (tests).
class ScopedImageLimits {
 public:
  explicit ScopedImageLimits(ImageLimits limits) : saved_(ImageCodec::Limits()) {
    ImageCodec::SetLimits(limits);
  }
  ~ScopedImageLimits() { ImageCodec::SetLimits(saved_); }
  ScopedImageLimits(const ScopedImageLimits&) = delete;
  ScopedImageLimits& operator=(const ScopedImageLimits&) = delete;

 private:
  ImageLimits saved_;
};

}  // namespace Engine

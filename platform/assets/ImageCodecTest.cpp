/*
 * Checks the image codec through encode and decode round trips, and through damaged input that
 * must end in InvalidDataException. Valid images are made in memory from computed pixels, and most
 * of the bad ones are cut or patched from them; two more are stored as Base64 text. PNG results
 * are compared byte for byte, JPEG results within a tolerance because that format is lossy.
 */
#include "platform/assets/ImageCodec.h"

#include <gtest/gtest.h>

#include "platform/runtime/Base64.h"
#include "platform/runtime/Errors.h"

namespace Engine {
namespace {

// The value depends on column, row and channel, so swapped axes or channels show up as mismatches.
// Sums wrap at 256: column 36, row 20, channel 2 gives 252 + 260 + 100 = 612, stored as 100.
std::vector<uint8_t> Gradient(int w, int h, int channels) {
  std::vector<uint8_t> px(static_cast<size_t>(w) * h * channels);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < channels; ++c)
        px[(static_cast<size_t>(y) * w + x) * channels + c] =
            static_cast<uint8_t>((x * 7 + y * 13 + c * 50) & 0xFF);
  return px;
}

TEST(ImageCodecTest, PngRoundTripKeepsEveryPixel) {
  // With 3 channels a row is 37 * 3 = 111 bytes, not a multiple of four, so an error in row
  // padding would shift the pixels.
  for (int channels : {3, 4}) {
    auto px = Gradient(37, 21, channels);
    auto png = ImageCodec::EncodePng(px, 37, 21, channels);
    EXPECT_EQ(ImageCodec::DetectFormat(png), ImageFormat::Png);
    auto info = ImageCodec::Probe(png);
    EXPECT_EQ(info.width, 37);
    EXPECT_EQ(info.height, 21);
    EXPECT_EQ(info.HasAlpha(), channels == 4);
    auto image = ImageCodec::Decode(png);
    // An assert, since the loop below indexes up to this size and would read past a shorter
    // buffer.
    ASSERT_EQ(image.rgba.size(), 37u * 21 * 4);
    for (size_t i = 0; i < 37u * 21; ++i) {
      for (int c = 0; c < channels; ++c) ASSERT_EQ(image.rgba[i * 4 + c], px[i * channels + c]) << i;
      if (channels == 3) {
        // The source had no alpha, so decoding has to fill in opaque.
        ASSERT_EQ(image.rgba[i * 4 + 3], 255);
      }
    }
  }
}

TEST(ImageCodecTest, JpegRoundTripIsClose) {
  std::vector<uint8_t> px(64 * 64 * 3, 0);
  // A flat colour loses little in JPEG, which lets the check below allow just 4 levels.
  for (size_t i = 0; i < px.size(); i += 3) px[i] = 200, px[i + 1] = 100, px[i + 2] = 50;
  auto jpg = ImageCodec::EncodeJpg(px, 64, 64, 3, 90);
  EXPECT_EQ(ImageCodec::DetectFormat(jpg), ImageFormat::Jpeg);
  auto image = ImageCodec::Decode(jpg);
  EXPECT_EQ(image.info.width, 64);
  EXPECT_FALSE(image.info.HasAlpha());
  EXPECT_NEAR(image.rgba[0], 200, 4);
  EXPECT_NEAR(image.rgba[1], 100, 4);
  EXPECT_NEAR(image.rgba[2], 50, 4);
}

TEST(ImageCodecTest, BrokenOrHugeImagesAreErrorsBeforeDecoding) {
  auto png = ImageCodec::EncodePng(Gradient(16, 16, 4), 16, 16, 4);
  // The signature and the IHDR chunk take 8 + 25 = 33 bytes, so 40 keeps the header whole and ends
  // inside the next chunk's start.
  std::vector<uint8_t> truncated(png.begin(), png.begin() + 40);
  std::vector<uint8_t> garbage(100, 0x42);
  // A PNG header announcing 100000 x 100000 pixels, with no data behind it.
  std::vector<uint8_t> huge(png.begin(), png.begin() + 33);
  // Width starts at byte 16 and height at byte 20, both big-endian: 0x000186A0 is 100000.
  huge[16] = 0x00, huge[17] = 0x01, huge[18] = 0x86, huge[19] = 0xA0;
  huge[20] = 0x00, huge[21] = 0x01, huge[22] = 0x86, huge[23] = 0xA0;
  for (const auto& bytes : {truncated, garbage, huge, std::vector<uint8_t>{}})
    EXPECT_THROW(ImageCodec::Decode(bytes), InvalidDataException);
  // Caught by hand because EXPECT_THROW does not show the message, which must name the size.
  try {
    ImageCodec::Probe(huge);
    FAIL();
  } catch (const InvalidDataException& e) {
    EXPECT_NE(std::string(e.what()).find("100000 x 100000"), std::string::npos) << e.what();
  }
  // The 16 x 16 picture breaks both limits: its side is over 8 and its 256 pixels are over 64.
  ScopedImageLimits small({8, 64});
  EXPECT_THROW(ImageCodec::Decode(png), InvalidDataException);
}

// Files a fuzzer made: stb_image read a Huffman table out of bounds for the JPEG and asked for
// gigabytes for the PNG's chunks; now each is a clear error.
TEST(ImageCodecTest, HostileFilesAreClearErrors) {
  const std::string jpeg =
      "/9j/4AAQSkZJRgABAQAAAQABAAD/2wCEABALDA4MChAODQ4SERATGCgaGBYWGDEjJR0oOjM9PDkzODdASFxOQERXRTc4UG1R"
      "V19iZ2hnPk1xeXBkeFxlZ2MBERISGBUYLxoaL2NCOEJjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2Nj"
      "Y2NjY2NjY2NjY//AABEIAAgAEAMBIgACEQEDEQH/xAGiAAABBQEBAQEBAQAAAAAAAAAAAQIDBBpaBABgYQAAAAIBAwMCBAMF"
      "BQQEAAABfQECAwAEEQUSITBBBhNRYQcicRQygZGhCCNCscEVUtHwJDJicoIJChYXGBkaJSYnKCkqNDU2Nzg5OkNERUZHSElK"
      "UwBVVleoplpjZGVmZ2gpanN0dXZ3eHl6g4SFhoeIiYqSk5SVlpeYmZqio6Slpqeoqaqys7S1tre4ubrCw8TFxsfIycrS09TV"
      "1tfY2drh4uPk5ebn6Onq8fLz9PX29/j5+gEAAwEBAQEBAQEBAQAAAAAAAAECAwQFBgcICQoLEQACAQIEBAMEBwUEBAABAncA"
      "AQIDEQQFiVBORw0KGgoAAAANSUhEUgAAAAQAAAAECAYAAACp8Z5+AAAAIUlEQVR4XmNk4JVSM0ECLBeAAMRngYELUAAXBPFB"
      "kjCVAIOyFbwvP4ZuAAAAAElFTkSuQmCCiYqSk5SVlpeYmZqio6Slpqeoqaqys7S1tre4ubrCw8TFxsfIyQAB09TV1tfY2dri"
      "4+Tl5ufo6ery8/T19vf4+fr/2gAMAwEAAhEDEQA/AKclloMEQeMy3DZxsigYH6/NgfrToho//Phff9+k/wDiqrxVcioA/9k=";
  const std::string png =
      "iVBORw0KGgoAAAANSUhEUgAAAAMAAAALCAIAAADoIgDZSgAAF0lEQVRAXv//////Y7X///////7////////////AAABb";
  for (const auto& text : {jpeg, png}) {
    auto bytes = Base64::Decode(text);
    // The format must be recognised, or the throw below would prove nothing about decoding.
    ASSERT_NE(ImageCodec::DetectFormat(bytes), ImageFormat::Unknown);
    EXPECT_THROW(ImageCodec::Decode(bytes), InvalidDataException);
  }
}

TEST(ImageCodecTest, CutShortJpegIsAnError) {
  auto jpg = ImageCodec::EncodeJpg(Gradient(64, 64, 3), 64, 64, 3, 90);
  std::vector<uint8_t> cut(jpg.begin(), jpg.begin() + static_cast<std::ptrdiff_t>(jpg.size() / 2));
  // The header lies in the first half, so probing works and the missing data shows up in Decode.
  EXPECT_NO_THROW(ImageCodec::Probe(cut));
  try {
    ImageCodec::Decode(cut);
    FAIL();
  } catch (const InvalidDataException& e) {
    EXPECT_NE(std::string(e.what()).find("cut short"), std::string::npos) << e.what();
  }
}

TEST(ImageCodecTest, EncodeRejectsBadArguments) {
  std::vector<uint8_t> px(12);
  EXPECT_THROW(ImageCodec::EncodePng(px, 0, 1, 4), ArgumentOutOfRangeException);
  // Two channels need 2 * 2 * 2 = 8 of the 12 bytes, so the channel count is what fails here; the
  // next call needs 64 bytes.
  EXPECT_THROW(ImageCodec::EncodePng(px, 2, 2, 2), ArgumentOutOfRangeException);
  EXPECT_THROW(ImageCodec::EncodePng(px, 4, 4, 4), ArgumentException);
}

}  // namespace
}  // namespace Engine

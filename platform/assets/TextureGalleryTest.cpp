/*
 * Saves one small texture under several names into a temporary gallery, then reads the files back
 * to see which encoding, size and folder they got.
 */
#include "platform/assets/TextureGallery.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/assets/ImageCodec.h"
#include "platform/assets/Texture2D.h"
#include "platform/device/PhotoGallery.h"
#include "platform/runtime/Errors.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TempFolder.h"

namespace Engine {
namespace {

class TextureGalleryTest : public TestWorld {};

std::vector<uint8_t> ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST_F(TextureGalleryTest, TheExtensionChoosesTheEncoding) {
  Peers::TempFolder folder;
  // The gallery root is redirected before the first save, so the files land in the temporary
  // folder.
  PhotoGallery::SetRoot(folder.Path());
  // Unequal sides make a swap of width and height show up in the probed size.
  Texture2D texture(8, 4);
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 4; ++y) texture.SetPixel(x, y, Color(x / 8.0f, y / 4.0f, 0.5f));
  struct Case {
    const char* name;
    ImageFormat format;
  };
  for (auto [name, format] : {Case{"picture.jpg", ImageFormat::Jpeg}, Case{"picture.png", ImageFormat::Png},
                              Case{"PICTURE.JPG", ImageFormat::Jpeg}}) {
    auto path = SaveTextureToGallery(texture, "Colouring/acc-7", name);
    EXPECT_EQ(path.parent_path(), std::filesystem::path(folder.Path()) / "Colouring" / "acc-7");
    auto bytes = ReadAll(path);
    ImageInfo info = ImageCodec::Probe(bytes);
    EXPECT_EQ(info.format, format) << name;
    EXPECT_EQ(info.width, 8);
    EXPECT_EQ(info.height, 4);
    if (format == ImageFormat::Jpeg) {
      // JPEG bytes depend on the quality, so equal bytes show that 75 was used.
      EXPECT_EQ(bytes, texture.EncodeToJPG(75)) << "quality 75";
    }
  }
  EXPECT_THROW(SaveTextureToGallery(texture, "Colouring", "picture.bmp"), ArgumentException);
  EXPECT_THROW(SaveTextureToGallery(texture, "Colouring", "picture"), ArgumentException);
  // The extension is fine here, so the refusal comes from PhotoGallery and its check of the album,
  // not from the choice of encoder.
  EXPECT_THROW(SaveTextureToGallery(texture, "Colouring/..", "picture.png"), ArgumentException);
}

}  // namespace
}  // namespace Engine

/*
 * These tests write pixels through Texture2D, read them back through the getters, the drawn
 * buffer, a PNG round trip or a Sprite, and compare exact values. Small sizes such as 3 x 2 or 2 x
 * 1 let each index be worked out by hand as row times width plus column, rows counted from the
 * bottom. Writes reach the drawn buffer at Apply, so tests of drawing check before and after it.
 * The last test covers UI elements sizing themselves from a sprite or texture.
 */
#include "platform/assets/Texture2D.h"

#include <gtest/gtest.h>

#include "platform/assets/ImageCodec.h"
#include "platform/assets/RenderTexture.h"
#include "platform/runtime/Errors.h"
#include "platform/ui/UiSceneTest.h"

namespace Engine {
namespace {

TEST(Texture2DTest, PixelsAreAddressedFromTheBottomRowInEveryFormat) {
  // ARGB32 stores its bytes in another order than RGBA32, but the getters and the drawn RGBA
  // buffer must give the same answers for both.
  for (auto format : {TextureFormat::RGBA32, TextureFormat::RGB24, TextureFormat::ARGB32}) {
    Texture2D tex(3, 2, format, false);
    tex.SetPixel(0, 0, Color(1, 0, 0, 0.5f));
    tex.SetPixel(2, 1, Color(0, 0, 1, 1));
    auto pixels = tex.GetPixels();
    ASSERT_EQ(pixels.size(), 6u);
    // An alpha of 0.5 is kept as a byte: 0.5 * 255 = 127.5, stored as 128, so it reads back as
    // 128/255. RGB24 has no alpha to keep and reads as opaque.
    float alpha = format == TextureFormat::RGB24 ? 1.0f : 128 / 255.0f;
    EXPECT_EQ(pixels[0], Color(1, 0, 0, alpha));
    EXPECT_EQ(pixels[5], Color(0, 0, 1, 1));
    EXPECT_EQ(tex.GetPixels32()[5], Color32(0, 0, 255, 255));
    // Drawing sees the writes only after Apply.
    EXPECT_EQ((*tex.DrawnPixels())[0], 0);
    tex.Apply();
    EXPECT_EQ((*tex.DrawnPixels())[0], 255);
    // Pixel (2, 1) is number 1 * 3 + 2 = 5; four bytes a pixel and offset 2 give its blue byte.
    EXPECT_EQ((*tex.DrawnPixels())[5 * 4 + 2], 255);
  }
}

TEST(Texture2DTest, WrapModesAndBilinearSampling) {
  Texture2D tex(2, 1, TextureFormat::RGBA32, false);
  std::vector<Color> two = {Color(0, 0, 0, 1), Color(1, 1, 1, 1)};
  tex.SetPixels(two);
  tex.wrapMode = TextureWrapMode::Clamp;
  EXPECT_EQ(tex.GetPixel(5, 0), Color(1, 1, 1, 1));
  EXPECT_EQ(tex.GetPixel(-3, 0), Color(0, 0, 0, 1));
  // With two texels the centres lie at u = 0.25 and 0.75, so 0.5 is halfway between black and
  // white, and 0.25 below hits the black one exactly.
  EXPECT_EQ(tex.GetPixelBilinear(0.5f, 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(tex.GetPixelBilinear(0.25f, 0.5f), Color(0, 0, 0, 1));
  tex.wrapMode = TextureWrapMode::Repeat;
  EXPECT_EQ(tex.GetPixel(3, 0), Color(1, 1, 1, 1));
  // Repeat wraps negative columns too: -1 becomes column 1, the white one, where Clamp gave column
  // 0 for -3.
  EXPECT_EQ(tex.GetPixel(-1, 0), Color(1, 1, 1, 1));
  // Between the last and (wrapped) first texel.
  EXPECT_EQ(tex.GetPixelBilinear(1.0f, 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
}

TEST(Texture2DTest, ImagesLoadAndEncodeTheRightWayUp) {
  Texture2D tex(4, 4);
  tex.SetPixel(0, 0, Color::red());    // bottom-left
  tex.SetPixel(3, 3, Color::green());  // top-right
  auto png = tex.EncodeToPNG();
  auto decoded = ImageCodec::Decode(png);
  // The file's first row is the picture's top.
  EXPECT_EQ(decoded.rgba[3 * 4 + 1], 255);
  // Pixel 12 starts the fourth and last row of the decoded file, so the red bottom-left pixel must
  // be there.
  EXPECT_EQ(decoded.rgba[(12) * 4 + 0], 255);
  auto back = std::make_shared<Texture2D>(2, 2, TextureFormat::RGB24);
  ASSERT_TRUE(back->LoadImage(png));
  EXPECT_EQ(back->width(), 4);
  EXPECT_EQ(back->format(), TextureFormat::RGB24);
  EXPECT_EQ(back->GetPixel(0, 0), Color::red());
  EXPECT_EQ(back->GetPixel(3, 3), Color::green());
  // The chain for 4 x 4 is 4, 2 and 1 pixels wide, so three levels.
  EXPECT_EQ(back->mipmapCount(), 3);
  auto jpg = back->EncodeToJPG(95);
  EXPECT_EQ(ImageCodec::DetectFormat(jpg), ImageFormat::Jpeg);
  std::vector<uint8_t> junk = {1, 2, 3};
  EXPECT_FALSE(back->LoadImage(junk));
  // Data that is no image must leave the texture as it was, not half changed.
  EXPECT_EQ(back->width(), 4);
  ASSERT_TRUE(back->LoadImage(png, true));
  EXPECT_FALSE(back->isReadable());
  EXPECT_THROW(back->GetPixel(0, 0), InvalidOperationException);
  // Drawing still has its pixels after the readable copy is gone: 4 * 4 pixels at four bytes each,
  // RGBA even though the format is RGB24.
  EXPECT_EQ(back->DrawnPixels()->size(), 64u);
  EXPECT_FALSE(back->Reinitialize(8, 8));
}

TEST(Texture2DTest, BadSizesAndBlocksAreErrors) {
  EXPECT_THROW(Texture2D(0, 4), ArgumentOutOfRangeException);
  EXPECT_THROW(Texture2D(4, 20000), ArgumentOutOfRangeException);
  Texture2D tex(4, 4);
  // Columns 2 to 5 are asked for, but the texture ends at column 3.
  EXPECT_THROW(tex.GetPixels(2, 2, 4, 1), ArgumentException);
  std::vector<Color> three(3);
  EXPECT_THROW(tex.SetPixels(three), ArgumentException);
  ASSERT_TRUE(tex.Reinitialize(8, 2));
  EXPECT_EQ(tex.GetPixels().size(), 16u);
}

TEST(SpriteTest, RectPivotAndBounds) {
  auto tex = Texture2D::Create(64, 32);
  tex->SetName("page");
  auto whole = Sprite::FromTexture(tex);
  EXPECT_EQ(whole->name(), "page");
  EXPECT_EQ(whole->rect(), Rect(0, 0, 64, 32));
  // The pivot goes in normalised and comes out in pixels: half of 64 x 32.
  EXPECT_EQ(whole->pivot(), Vector2(32, 16));
  EXPECT_EQ(whole->boundsSize(), Vector2(0.64f, 0.32f));
  EXPECT_EQ(whole->boundsCenter(), Vector2(0, 0));
  auto corner = Sprite::Create(tex, Rect(32, 0, 32, 32), {0, 0}, 32);
  // At 32 pixels per unit the sprite is one unit square; with the pivot in its bottom-left corner,
  // the centre is half a unit away on each axis.
  EXPECT_EQ(corner->boundsCenter(), Vector2(0.5f, 0.5f));
  // 40 + 32 = 72 runs past the texture's width of 64.
  EXPECT_THROW(Sprite::Create(tex, Rect(40, 0, 32, 32), {0, 0}), ArgumentException);
  EXPECT_THROW(Sprite::Create(nullptr, Rect(0, 0, 1, 1), {0, 0}), ArgumentNullException);
  auto sliced = Sprite::Create(tex, Rect(0, 0, 32, 32), {0.5f, 0.5f}, 100, Vector4(4, 5, 6, 7));
  EXPECT_EQ(sliced->border().y, 5);
  // Left and right borders of 20 need 40 pixels, more than the 32 the rect has.
  EXPECT_THROW(Sprite::Create(tex, Rect(0, 0, 32, 32), {0, 0}, 100, Vector4(20, 0, 20, 0)),
               ArgumentException);
  EXPECT_THROW(Sprite::Create(tex, Rect(0, 0, 32, 32), {0, 0}, 100, Vector4(-1, 0, 0, 0)), ArgumentException);
}

TEST(Texture2DTest, ApplyCopiesTheChangedRectangleAndLeavesHeldPicturesAlone) {
  for (auto format :
       {TextureFormat::RGBA32, TextureFormat::RGB24, TextureFormat::ARGB32, TextureFormat::Alpha8}) {
    Texture2D tex(8, 8, format, false);
    tex.SetPixels(std::vector<Color>(64, Color::white()));
    tex.Apply();
    // Only the raw pointer is taken: a shared_ptr kept here would count as someone holding the
    // picture, and the next changed Apply would make a copy instead of writing in place.
    auto drawn = tex.DrawnPixels().get();
    uint64_t version = tex.drawVersion();
    tex.Apply();
    EXPECT_EQ(tex.drawVersion(), version) << "nothing changed";
    // A block in place: the same buffer, only the block differs.
    tex.SetPixels(2, 3, 2, 2, std::vector<Color>(4, Color(0, 0, 0, 0)));
    tex.Apply();
    EXPECT_EQ(tex.DrawnPixels().get(), drawn);
    EXPECT_GT(tex.drawVersion(), version);
    auto px = *tex.DrawnPixels();
    auto at = [&](int x, int y) { return px[(static_cast<size_t>(y) * 8 + x) * 4 + 3]; };
    // The checks read alpha, the one channel Alpha8 has. RGB24 stays at 255 there whatever is
    // written.
    uint8_t cleared = format == TextureFormat::RGB24 ? 255 : 0;
    EXPECT_EQ(at(2, 3), cleared);
    EXPECT_EQ(at(3, 4), cleared);
    // The block covers columns 2 to 3 and rows 3 to 4, so this pixel and the next one lie just
    // outside it.
    EXPECT_EQ(at(4, 4), 255);
    EXPECT_EQ(at(1, 3), 255);
    // Someone drawing the old picture keeps it; the next one is a copy.
    auto held = tex.DrawnPixels();
    tex.SetPixel(0, 0, Color(0, 0, 0, 0));
    tex.Apply();
    EXPECT_NE(tex.DrawnPixels(), held);
    EXPECT_EQ((*held)[3], 255);
    EXPECT_EQ((*tex.DrawnPixels())[3], cleared);
    // The new buffer must carry over the earlier block as well as the pixel just changed.
    EXPECT_EQ((*tex.DrawnPixels())[(3 * 8 + 2) * 4 + 3], cleared);
  }
}

class UiNativeSizeTest : public UiTest {};

// The UI takes the pixel sizes of sprites and textures from here.
TEST_F(UiNativeSizeTest, ImagesTakeTheSizeOfTheirSpriteOrTexture) {
  auto* image = MakeImage("picture", {0, 0}, {80, 40});
  image->SetSprite(Sprite::FromTexture(Texture2D::Create(64, 32)));
  image->SetNativeSize();
  EXPECT_EQ(image->rectTransform()->rect().size(), Vector2(64, 32));
  auto* raw = Rect("raw", canvas->transform(), {0, 0}, {10, 10})->gameObject()->AddComponent<RawImage>();
  raw->SetTexture(std::make_shared<RenderTexture>(40, 20, 0));
  raw->uvRect = {0, 0, 0.5f, 1};
  raw->SetNativeSize();
  // The uvRect shows half the width, so the native size is 40 * 0.5 by 20 * 1.
  EXPECT_EQ(raw->rectTransform()->rect().size(), Vector2(20, 20));
}

}  // namespace
}  // namespace Engine

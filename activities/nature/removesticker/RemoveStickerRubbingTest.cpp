#include "activities/nature/removesticker/RemoveStickerRubbing.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/assets/Texture2D.h"
#include "tests/peers/TempFolder.h"

namespace RemoveSticker {
namespace {

std::shared_ptr<Engine::Texture2D> Opaque(int w, int h) {
  auto texture = Engine::Texture2D::Create(w, h);
  std::vector<Engine::Color32> pixels(static_cast<size_t>(w) * h, Engine::Color32{200, 40, 40, 255});
  texture->SetPixels32(pixels);
  texture->Apply();
  return texture;
}

int Cleared(const Engine::Texture2D& texture) {
  int n = 0;
  for (auto& c : texture.GetPixels32()) n += c.a == 0;
  return n;
}

TEST(RemoveStickerRubbingTest, MapTexelsWithGreenZeroOrOneAreStickers) {
  auto map = Engine::Texture2D::Create(9, 5);
  std::vector<Engine::Color32> pixels(45, Engine::Color32{255, 255, 255, 255});
  pixels[1 * 9 + 2] = {10, 0, 2, 255};  // correct, id 2
  pixels[3 * 9 + 2] = {10, 1, 0, 255};  // wrong, id 0
  pixels[4 * 9 + 7] = {10, 0, 1, 255};  // correct, id 1
  pixels[0 * 9 + 5] = {10, 2, 1, 255};  // background
  map->SetPixels32(pixels);
  map->Apply();
  EXPECT_EQ(ReadStagePlan(*map),
            (std::vector<StickerPlace>{{{-2, -1}, true, 2}, {{-2, 1}, false, 0}, {{3, 2}, true, 1}}));
}

TEST(RemoveStickerRubbingTest, ATapClearsASquareAndADragItsBandOnly) {
  struct Case {
    Engine::Vector2 start, end;
    bool first;
    int cleared;
  };
  for (auto c : {Case{{150, 150}, {150, 150}, true, 50 * 50}, Case{{150, 150}, {150, 150}, false, 0},
                 // A segment across: the band fills the box of 150 columns and 50 rows.
                 Case{{50, 150}, {150, 150}, false, 150 * 50},
                 // At the corner the box is clamped to the texture.
                 Case{{0, 0}, {0, 0}, true, 25 * 25}, Case{{299, 299}, {299, 299}, true, 26 * 26},
                 Case{{-40, -40}, {-40, -40}, true, 0}}) {
    auto texture = Opaque(300, 300);
    PaintTexture(*texture, c.start, c.end, c.first);
    EXPECT_EQ(Cleared(*texture), c.cleared) << c.start.x << "," << c.start.y << " " << c.end.x;
  }
}

TEST(RemoveStickerRubbingTest, TheRemovedShareCountsOpaqueTexelsOnly) {
  std::vector<Engine::Color> original(100, Engine::Color{1, 0, 0, 1});
  for (int i = 50; i < 100; ++i) original[i] = Engine::Color{0, 0, 0, 0};
  EXPECT_EQ(CalculatePercent2(original, original), 0);
  auto removed = original;
  // 40 of the 50 opaque texels cleared: every second one is sampled, 20 of 25.
  for (int i = 0; i < 40; ++i) removed[i] = Engine::Color{0, 0, 0, 0};
  EXPECT_FLOAT_EQ(CalculatePercent2(original, removed), 80);
  removed[40] = Engine::Color{0, 0, 0, 0};
  removed[41] = Engine::Color{0, 0, 0, 0};
  EXPECT_FLOAT_EQ(CalculatePercent2(original, removed), 84);
  EXPECT_EQ(CalculatePercent2(std::vector<Engine::Color>(10, Engine::Color{0, 0, 0, 0}),
                              std::vector<Engine::Color>(10)),
            0);
}

TEST(RemoveStickerRubbingTest, ARubbedStickerSavedAsPngShowsItsHoles) {
  auto texture = Opaque(120, 80);
  PaintTexture(*texture, {20, 40}, {100, 40}, true, 10);
  texture->Apply();
  auto png = texture->EncodeToPNG();
  Peers::TempFolder folder;
  auto file = folder / "sticker.png";
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  std::ifstream in(file, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto read = Engine::Texture2D::Create(1, 1);
  ASSERT_TRUE(read->LoadImage(bytes));
  EXPECT_EQ(read->GetPixel(60, 40).a, 0);
  EXPECT_EQ(read->GetPixel(60, 75).a, 1);
  EXPECT_EQ(read->GetPixel(5, 40).a, 1);
}

TEST(RemoveStickerRubbingTest, DistanceFromALineAndAScaledCopy) {
  struct Case {
    Engine::Vector2 p1, p2, p;
    float distance;
  };
  for (auto c : {Case{{0, 0}, {10, 0}, {5, 3}, 3}, Case{{0, 0}, {10, 0}, {-20, -4}, 4},
                 Case{{0, 0}, {3, 4}, {4, -3}, 5}, Case{{1, 1}, {1, 9}, {1, 50}, 0}})
    EXPECT_NEAR(GetDistanceLineBetweenPoint(c.p1, c.p2, c.p), c.distance, 1e-4f) << c.p.x << "," << c.p.y;

  auto uniform = ScaleTexture(*Opaque(4, 4), 9, 3);
  ASSERT_EQ(uniform->width(), 9);
  ASSERT_EQ(uniform->height(), 3);
  for (auto texel : uniform->GetPixels32()) EXPECT_EQ(texel, (Engine::Color32{200, 40, 40, 255}));
  // Dark on the left, light on the right (clamped at the edges): the copy keeps the dark side left.
  auto halves = Engine::Texture2D::Create(2, 1);
  halves->wrapMode = Engine::TextureWrapMode::Clamp;
  halves->SetPixels32(std::vector<Engine::Color32>{{0, 0, 0, 255}, {255, 255, 255, 255}});
  halves->Apply();
  auto wide = ScaleTexture(*halves, 8, 1)->GetPixels32();
  EXPECT_LT(wide.front().r, 64);
  EXPECT_GT(wide.back().r, 127);
  for (size_t x = 1; x < wide.size(); ++x) EXPECT_GE(wide[x].r, wide[x - 1].r) << x;
}

}  // namespace
}  // namespace RemoveSticker

// Painting on real pixels, as colouring and free writing do on every touch move, each beside the
// bare loop that does the same work (goals: within 3 times of it):
// - a tinted 64-pixel brush stamp into a 512 × 512 picture;
// - Texture2D.Apply after a stroke (a 64 × 64 block) against Apply after a whole new picture;
// - SetPixels and GetPixels of 512 × 512 colours against converting and copying them by hand;
// - SetPixels32 of a 64 × 64 block (a brush's worth) against copying its rows by hand (goal: within
//   2 times).
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "platform/render/Compositor.h"

namespace {

using namespace Engine;

constexpr int kSide = 512;
constexpr int kBrush = 64;

std::shared_ptr<Texture2D> Brush() {
  auto brush = Texture2D::Create(kBrush, kBrush, TextureFormat::RGBA32, false);
  std::vector<Color32> px(kBrush * kBrush);
  for (int y = 0; y < kBrush; ++y)
    for (int x = 0; x < kBrush; ++x) {
      int dx = x - kBrush / 2, dy = y - kBrush / 2;
      int d2 = dx * dx + dy * dy;
      px[static_cast<size_t>(y) * kBrush + x] =
          Color32(255, 255, 255, static_cast<uint8_t>(d2 >= 32 * 32 ? 0 : 255 - d2 * 255 / (32 * 32)));
    }
  brush->SetPixels32(px);
  brush->Apply();
  return brush;
}

void BM_BrushStamp(benchmark::State& state) {
  Compositor canvas(kSide, kSide);
  canvas.Clear(Color::white());
  auto brush = Brush();
  Color tint(0.9f, 0.2f, 0.3f, 0.8f);
  int i = 0;
  for (auto _ : state) {
    // Whole-pixel centres: the brush lands one texel a pixel, as a finger's stamps do.
    canvas.Stamp(*brush, {static_cast<float>(64 + (i * 37) % 384), static_cast<float>(64 + (i * 53) % 384)},
                 {kBrush, kBrush}, tint);
    ++i;
    benchmark::DoNotOptimize(canvas.pixels().data());
  }
  state.SetItemsProcessed(state.iterations() * kBrush * kBrush);
}
BENCHMARK(BM_BrushStamp);

// The same pixels blended by a plain loop: brush × tint over the picture, integer arithmetic.
void BM_BrushStampBareLoop(benchmark::State& state) {
  std::vector<uint8_t> canvas(static_cast<size_t>(kSide) * kSide * 4, 255);
  auto brush = Brush();
  auto texels = *brush->DrawnPixels();
  const unsigned tr = 230, tg = 51, tb = 77, ta = 205;
  int i = 0;
  for (auto _ : state) {
    int cx = 64 + (i * 37) % 384 - kBrush / 2, cy = 64 + (i * 53) % 384 - kBrush / 2;
    for (int y = 0; y < kBrush; ++y) {
      const uint8_t* s = texels.data() + static_cast<size_t>(y) * kBrush * 4;
      uint8_t* d = canvas.data() + (static_cast<size_t>(cy + y) * kSide + cx) * 4;
      for (int x = 0; x < kBrush; ++x, s += 4, d += 4) {
        unsigned a = s[3] * ta / 255;
        if (a == 0) continue;
        unsigned ia = 255 - a;
        d[0] = static_cast<uint8_t>((s[0] * tr / 255 * a + d[0] * ia + 127) / 255);
        d[1] = static_cast<uint8_t>((s[1] * tg / 255 * a + d[1] * ia + 127) / 255);
        d[2] = static_cast<uint8_t>((s[2] * tb / 255 * a + d[2] * ia + 127) / 255);
      }
    }
    ++i;
    benchmark::DoNotOptimize(canvas.data());
  }
  state.SetItemsProcessed(state.iterations() * kBrush * kBrush);
}
BENCHMARK(BM_BrushStampBareLoop);

// Apply after a stroke touched a 64 × 64 block, and after the whole picture changed.
void BM_TextureApply(benchmark::State& state) {
  bool whole = state.range(0) != 0;
  auto tex = Texture2D::Create(kSide, kSide, TextureFormat::RGBA32, false);
  std::vector<Color> block(kBrush * kBrush, Color(0.2f, 0.4f, 0.6f, 1));
  std::vector<Color32> all(static_cast<size_t>(kSide) * kSide, Color32(10, 20, 30, 255));
  tex->Apply();
  int i = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (whole)
      tex->SetPixels32(all);
    else
      tex->SetPixels((i * 64) % (kSide - kBrush), (i * 32) % (kSide - kBrush), kBrush, kBrush, block);
    ++i;
    state.ResumeTiming();
    tex->Apply(false);
    benchmark::DoNotOptimize(tex->DrawnPixels().get());
  }
}
BENCHMARK(BM_TextureApply)->Arg(0)->Arg(1)->ArgName("whole");

void BM_SetPixels(benchmark::State& state) {
  auto tex = Texture2D::Create(kSide, kSide, TextureFormat::RGBA32, false);
  std::vector<Color> colors(static_cast<size_t>(kSide) * kSide, Color(0.25f, 0.5f, 0.75f, 1));
  for (auto _ : state) {
    tex->SetPixels(colors);
    benchmark::DoNotOptimize(tex->GetRawTextureData().data());
  }
  state.SetItemsProcessed(state.iterations() * kSide * kSide);
}
BENCHMARK(BM_SetPixels)->Unit(benchmark::kMicrosecond);

void BM_SetPixelsBareLoop(benchmark::State& state) {
  std::vector<uint8_t> bytes(static_cast<size_t>(kSide) * kSide * 4);
  std::vector<Color> colors(static_cast<size_t>(kSide) * kSide, Color(0.25f, 0.5f, 0.75f, 1));
  for (auto _ : state) {
    uint8_t* out = bytes.data();
    for (const Color& c : colors) {
      Color32 c32(c);
      std::memcpy(out, &c32, 4);
      out += 4;
    }
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetItemsProcessed(state.iterations() * kSide * kSide);
}
BENCHMARK(BM_SetPixelsBareLoop)->Unit(benchmark::kMicrosecond);

constexpr int kBlock = 64;

void BM_SetPixels32Block(benchmark::State& state) {
  auto tex = Texture2D::Create(kSide, kSide, TextureFormat::RGBA32, false);
  std::vector<Color32> colors(static_cast<size_t>(kBlock) * kBlock, Color32(64, 128, 192, 255));
  int i = 0;
  for (auto _ : state) {
    int at = (i++ % 7) * 64;
    tex->SetPixels32(at, at, kBlock, kBlock, colors);
    benchmark::DoNotOptimize(tex->GetRawTextureData().data());
  }
  state.SetItemsProcessed(state.iterations() * kBlock * kBlock);
}
BENCHMARK(BM_SetPixels32Block)->Unit(benchmark::kNanosecond);

void BM_SetPixels32BlockBareLoop(benchmark::State& state) {
  std::vector<uint8_t> bytes(static_cast<size_t>(kSide) * kSide * 4);
  std::vector<Color32> colors(static_cast<size_t>(kBlock) * kBlock, Color32(64, 128, 192, 255));
  int i = 0;
  for (auto _ : state) {
    int at = (i++ % 7) * 64;
    for (int y = 0; y < kBlock; ++y)
      std::memcpy(bytes.data() + (static_cast<size_t>(at + y) * kSide + at) * 4, colors.data() + y * kBlock,
                  kBlock * 4);
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetItemsProcessed(state.iterations() * kBlock * kBlock);
}
BENCHMARK(BM_SetPixels32BlockBareLoop)->Unit(benchmark::kNanosecond);

void BM_GetPixels(benchmark::State& state) {
  auto tex = Texture2D::Create(kSide, kSide, TextureFormat::RGBA32, false);
  for (auto _ : state) {
    auto colors = tex->GetPixels();
    benchmark::DoNotOptimize(colors.data());
  }
  state.SetItemsProcessed(state.iterations() * kSide * kSide);
}
BENCHMARK(BM_GetPixels)->Unit(benchmark::kMicrosecond);

// A new array of colours converted from the bytes, as any GetPixels must return.
void BM_GetPixelsBareLoop(benchmark::State& state) {
  std::vector<uint8_t> bytes(static_cast<size_t>(kSide) * kSide * 4, 7);
  for (auto _ : state) {
    std::vector<Color> colors(static_cast<size_t>(kSide) * kSide);
    const uint8_t* in = bytes.data();
    for (Color& c : colors) {
      c = Color(Color32(in[0], in[1], in[2], in[3]));
      in += 4;
    }
    benchmark::DoNotOptimize(colors.data());
  }
  state.SetItemsProcessed(state.iterations() * kSide * kSide);
}
BENCHMARK(BM_GetPixelsBareLoop)->Unit(benchmark::kMicrosecond);

}  // namespace

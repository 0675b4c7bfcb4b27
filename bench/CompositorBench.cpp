// Compositing a 1280x720 frame of 200 sprites (goal: under 5 ms). "mixed" makes half of them
// scaled 0.5 to 3 times, tinted or flipped; ns_per_pixel, against the all-1:1 frame of the same
// run, should stay within 3 times.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

#include "platform/assets/Compositor.h"

namespace {

using namespace Engine;

struct Placed {
  Rect dest;
  Color tint;
  bool flipX, flipY;
};

void BM_Composite200Sprites(benchmark::State& state) {
  bool mixed = state.range(0) != 0;
  auto tex = Texture2D::Create(256, 256, TextureFormat::RGBA32, false);
  std::vector<Color32> px(256 * 256);
  for (size_t i = 0; i < px.size(); ++i)
    px[i] = Color32(static_cast<uint8_t>(i), static_cast<uint8_t>(i / 256), 128, (i % 7) ? 255 : 128);
  tex->SetPixels32(px);
  tex->Apply();
  std::vector<std::shared_ptr<Sprite>> sprites;
  for (int i = 0; i < 4; ++i)
    sprites.push_back(Sprite::Create(
        tex, Rect(static_cast<float>(i % 2) * 128, static_cast<float>(i / 2) * 128, 64, 64), {0.5f, 0.5f}));
  std::mt19937 rng(3);
  std::uniform_real_distribution<float> scale(0.5f, 3.0f);
  std::vector<Placed> places;
  double pixels = 1280.0 * 720;  // the clear
  for (int i = 0; i < 200; ++i) {
    Placed p{{static_cast<float>(rng() % 1240), static_cast<float>(rng() % 680), 64, 64},
             Color::white(),
             false,
             false};
    if (mixed && i % 2 == 1) {
      float s = scale(rng);
      p.dest.width = p.dest.height = std::round(64 * s);
      switch (i % 6) {
        case 1:
          p.tint = Color(1, 0.6f, 0.3f, 0.9f);
          break;
        case 3:
          p.flipX = true;
          break;
        default:
          p.flipY = true, p.tint = Color(0.5f, 1, 1, 1);
          break;
      }
    }
    float w = std::min(p.dest.xMax(), 1280.0f) - p.dest.x, h = std::min(p.dest.yMax(), 720.0f) - p.dest.y;
    pixels += static_cast<double>(w) * h;
    places.push_back(p);
  }
  Compositor out(1280, 720);
  for (auto _ : state) {
    out.Clear(Color::white());
    for (int i = 0; i < 200; ++i)
      out.DrawSprite(*sprites[i % 4], places[i].dest, places[i].tint, places[i].flipX, places[i].flipY);
    benchmark::DoNotOptimize(out.pixels().data());
  }
  state.counters["ns_per_pixel"] =
      benchmark::Counter(pixels * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Composite200Sprites)->Arg(0)->Arg(1)->ArgName("mixed")->Unit(benchmark::kMillisecond);

}  // namespace

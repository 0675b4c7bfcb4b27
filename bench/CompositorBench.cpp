// Compositing a 1280x720 frame of 200 sprites (goal: under 5 ms).
#include <benchmark/benchmark.h>

#include <random>

#include "platform/render/Compositor.h"

namespace {

using namespace Engine;

void BM_Composite200Sprites(benchmark::State& state) {
  bool scaled = state.range(0) != 0;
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
  std::vector<Rect> places;
  for (int i = 0; i < 200; ++i) {
    float size = scaled ? 48.0f + static_cast<float>(rng() % 48) : 64.0f;
    places.emplace_back(static_cast<float>(rng() % 1240), static_cast<float>(rng() % 680), size, size);
  }
  Compositor out(1280, 720);
  for (auto _ : state) {
    out.Clear(Color::white());
    for (int i = 0; i < 200; ++i) out.DrawSprite(*sprites[i % 4], places[i], Color::white());
    benchmark::DoNotOptimize(out.pixels().data());
  }
}
BENCHMARK(BM_Composite200Sprites)->Arg(0)->Arg(1)->ArgName("scaled")->Unit(benchmark::kMillisecond);

}  // namespace

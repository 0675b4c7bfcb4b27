// The in-book magic pencil on a 1024 x 1024 grey copy rubbed with a radius of 100 texels: one drag
// event (the band painted and the texture updated) beside a plain fill of the same box, and the
// share count at a lift beside a plain pass over the same pixels. Each pair is timed in one run
// (CPU time); the "ratio" counter is the pencil's time over the plain one.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "bench/BareFrame.h"
#include "books/games/BookGameMagicPencil.h"
#include "platform/assets/Texture2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Image.h"

namespace {

using BenchFrame::CpuNs;
using VeskBook2::Game::RemoveImage;

constexpr int kSize = 1024;
constexpr int kRadius = 100;
// A drag event's move in texels.
constexpr float kMove = 24;

std::shared_ptr<Engine::Texture2D> OpaquePicture() {
  auto texture = Engine::Texture2D::Create(kSize, kSize);
  texture->SetPixels32(std::vector<Engine::Color32>(size_t(kSize) * kSize, Engine::Color32{200, 120, 40, 255}));
  texture->Apply();
  return texture;
}

// A grey copy the size of its texture (one book unit a texel), so the line width is the radius.
RemoveImage* MakeCopy() {
  auto* object = Engine::GameObject::Create("Gray");
  object->AddComponent<Engine::RectTransform>()->SetSizeDelta({kSize, kSize});
  object->AddComponent<Engine::RawImage>();
  auto* copy = object->AddComponent<RemoveImage>();
  copy->SetLineWidth(kRadius);
  copy->SetImageFromTexture2D(*OpaquePicture());
  return copy;
}

// The finger's points: a diagonal across the middle of the copy, back to its start at the end.
struct Stroke {
  float at = 200;
  void Next(Engine::Vector2& from, Engine::Vector2& to) {
    if (at + kMove > kSize - 200) at = 200;
    from = {at, at * 0.5f + 256};
    at += kMove;
    to = {at, at * 0.5f + 256};
  }
};

void BM_DragEventBesideBoxFill(benchmark::State& state) {
  Engine::Runtime::Reset();
  auto* copy = MakeCopy();
  std::vector<Engine::Color32> plain(size_t(kSize) * kSize, Engine::Color32{200, 120, 40, 255});
  Stroke stroke;
  double pencilNs = 0, fillNs = 0;
  for (auto _ : state) {
    Engine::Vector2 from, to;
    stroke.Next(from, to);
    double t0 = CpuNs();
    copy->PaintTexture(from, to, false);
    copy->Tex()->Apply();
    double t1 = CpuNs();
    int x0 = std::clamp(static_cast<int>(std::min(from.x, to.x)) - kRadius, 0, kSize);
    int x1 = std::clamp(static_cast<int>(std::max(from.x, to.x)) + kRadius, 0, kSize);
    int y0 = std::clamp(static_cast<int>(std::min(from.y, to.y)) - kRadius, 0, kSize);
    int y1 = std::clamp(static_cast<int>(std::max(from.y, to.y)) + kRadius, 0, kSize);
    for (int y = y0; y < y1; ++y)
      std::fill(plain.begin() + size_t(y) * kSize + x0, plain.begin() + size_t(y) * kSize + x1,
                Engine::Color32{0, 0, 0, 0});
    benchmark::DoNotOptimize(plain.data());
    benchmark::ClobberMemory();
    double t2 = CpuNs();
    pencilNs += t1 - t0;
    fillNs += t2 - t1;
  }
  state.counters["pencil_us"] = benchmark::Counter(pencilNs / 1e3 / static_cast<double>(state.iterations()));
  state.counters["fill_us"] = benchmark::Counter(fillNs / 1e3 / static_cast<double>(state.iterations()));
  state.counters["ratio"] = fillNs > 0 ? pencilNs / fillNs : 0;
  Engine::Runtime::Reset();
}
BENCHMARK(BM_DragEventBesideBoxFill);

// The count reads every second pixel of the picture and of the rubbed copy; the plain pass reads
// every pixel of both.
void BM_ShareAtLiftBesidePlainPass(benchmark::State& state) {
  Engine::Runtime::Reset();
  auto* copy = MakeCopy();
  std::vector<Engine::Color32> original(size_t(kSize) * kSize, Engine::Color32{200, 120, 40, 255});
  auto rubbed = original;
  for (size_t i = 0; i < rubbed.size() / 2; ++i) rubbed[i] = {0, 0, 0, 0};
  double shareNs = 0, passNs = 0;
  float share = 0;
  for (auto _ : state) {
    double t0 = CpuNs();
    share = copy->CalculatePercent2();
    benchmark::DoNotOptimize(share);
    double t1 = CpuNs();
    uint64_t sum = 0;
    for (size_t i = 0; i < original.size(); ++i) sum += original[i].a + rubbed[i].a;
    benchmark::DoNotOptimize(sum);
    double t2 = CpuNs();
    shareNs += t1 - t0;
    passNs += t2 - t1;
  }
  state.counters["share_us"] = benchmark::Counter(shareNs / 1e3 / static_cast<double>(state.iterations()));
  state.counters["pass_us"] = benchmark::Counter(passNs / 1e3 / static_cast<double>(state.iterations()));
  state.counters["ratio"] = passNs > 0 ? shareNs / passNs : 0;
  Engine::Runtime::Reset();
}
BENCHMARK(BM_ShareAtLiftBesidePlainPass)->Unit(benchmark::kMicrosecond);

}  // namespace

// The gallery picture of a colouring: a 980 x 560 capture given its white border and the
// watermark in its top-right corner, applied and encoded as a JPEG, beside the JPEG encoding alone
// of the same picture (the "ratio" counter). CPU time.
#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>
#include <vector>

#include "activities/colour/colouringplay/ScreenShotModule.h"
#include "platform/assets/Texture2D.h"

namespace {

constexpr int kWidth = 980, kHeight = 560, kBorder = 10;

// A picture with gradients and edges, as a coloured page gives.
std::vector<Engine::Color> PagePixels() {
  std::vector<Engine::Color> pixels(static_cast<size_t>(kWidth) * kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      float band = ((x / 40 + y / 40) % 2) ? 0.8f : 0.2f;
      pixels[static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)] = {
          static_cast<float>(x) / kWidth, static_cast<float>(y) / kHeight, band, 1};
    }
  return pixels;
}

std::shared_ptr<Engine::Texture2D> Picture(const std::vector<Engine::Color>& pixels) {
  // RGB24 and readable, as the capture makes it.
  auto picture = Engine::Texture2D::Create(kWidth, kHeight, Engine::TextureFormat::RGB24, true);
  picture->SetPixels(pixels);
  picture->Apply();
  return picture;
}

// A 200 x 60 logo: opaque letters on a clear ground with soft edges.
std::shared_ptr<Engine::Texture2D> Watermark() {
  constexpr int w = 200, h = 60;
  auto mark = Engine::Texture2D::Create(w, h, Engine::TextureFormat::RGBA32, false);
  std::vector<Engine::Color> pixels(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float a = (x / 8 + y / 8) % 3 == 0 ? 1.0f : ((x + y) % 5 == 0 ? 0.5f : 0.0f);
      pixels[static_cast<size_t>(y) * w + static_cast<size_t>(x)] = {1, 0.5f, 0.1f, a};
    }
  mark->SetPixels(pixels);
  mark->Apply();
  return mark;
}

double CpuNs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}

void BM_FramedPictureToJpeg(benchmark::State& state) {
  auto picture = Picture(PagePixels());
  auto mark = Watermark();
  double framed = 0, encoded = 0;
  long rounds = 0;
  // Each round frames and encodes the picture, then encodes it alone, so that both share the
  // machine's load. Framing a framed picture again does the same work as the first time.
  for (auto _ : state) {
    const double start = CpuNs();
    Colouring::ScreenShotModule::PaintBorderLine(*picture, kWidth, kHeight, kBorder);
    Colouring::ScreenShotModule::PaintLogo(*picture, *mark, kBorder);
    picture->Apply();
    benchmark::DoNotOptimize(picture->EncodeToJPG(75));
    const double middle = CpuNs();
    benchmark::DoNotOptimize(picture->EncodeToJPG(75));
    framed += middle - start;
    encoded += CpuNs() - middle;
    ++rounds;
  }
  if (!rounds) return;
  state.counters["module_ns"] = framed / static_cast<double>(rounds);
  state.counters["encode_ns"] = encoded / static_cast<double>(rounds);
  state.counters["ratio"] = encoded > 0 ? framed / encoded : 0;
}
BENCHMARK(BM_FramedPictureToJpeg)->Unit(benchmark::kMillisecond);

// The encoding alone, for its own line.
void BM_PictureToJpeg(benchmark::State& state) {
  auto picture = Picture(PagePixels());
  for (auto _ : state) benchmark::DoNotOptimize(picture->EncodeToJPG(75));
}
BENCHMARK(BM_PictureToJpeg)->Unit(benchmark::kMillisecond);

}  // namespace

// The speech player's two waveforms of a 60 s, 48 kHz mono clip (main and fill colour, each read
// as strided samples, painted and applied) beside a bare loop writing the same pixels into a
// plain buffer from the same strided samples.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "dashboard/analysis/speech/SpeechAnalysisItemWaveform.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/Texture2D.h"
#include "platform/scene/Runtime.h"

namespace {

using Waveform = VazDashboard::SpeechAnalysisItemWaveformPresenter;

std::shared_ptr<Engine::AudioClip> Minute() {
  std::vector<float> samples(60 * 48000);
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = 0.6f * std::sin(static_cast<float>(i) * 0.013f) * std::sin(static_cast<float>(i) * 0.00007f);
  return Engine::AudioClip::FromSamples("minute", std::move(samples), 1, 48000);
}

void BM_BothWaveforms(benchmark::State& state) {
  Engine::Runtime::Reset();
  auto clip = Minute();
  const Engine::Color main{0.62f, 0.66f, 0.74f, 1}, fill{0.31f, 0.77f, 0.93f, 1}, paper{1, 1, 1, 1};
  for (auto _ : state) {
    auto a = Waveform::CreateWaveformSpectrum(*clip, Waveform::Width, Waveform::Height, main, paper);
    auto b = Waveform::CreateWaveformSpectrum(*clip, Waveform::Width, Waveform::Height, fill, paper);
    benchmark::DoNotOptimize(a.get());
    benchmark::DoNotOptimize(b.get());
    a->texture()->Destroy();
    b->texture()->Destroy();
    a->Destroy();
    b->Destroy();
  }
}
BENCHMARK(BM_BothWaveforms)->Unit(benchmark::kMicrosecond);

// The same two drawings into plain RGBA buffers, samples read straight from a vector.
void BM_BareLoop(benchmark::State& state) {
  auto clip = Minute();
  const std::vector<float> samples = clip->AllSamples();
  const int width = Waveform::Width, height = Waveform::Height;
  const uint32_t colours[2] = {0xffbda89eu, 0xffedc44fu};
  std::vector<uint32_t> pixels(static_cast<std::size_t>(width * height));
  for (auto _ : state) {
    for (uint32_t ink : colours) {
      std::fill(pixels.begin(), pixels.end(), 0xffffffffu);
      const int count = static_cast<int>(samples.size());
      const int step = count / width + 1;
      const int centre = height / 2;
      for (int x = 0; x < width; ++x) {
        const float v = x * step < count ? std::fabs(samples[static_cast<std::size_t>(x * step)]) : 0.0f;
        const int reach = std::min(static_cast<int>(height * 0.75f * v), centre);
        for (int j = 0; j <= reach; ++j) {
          pixels[static_cast<std::size_t>((centre + j) * width + x)] = ink;
          pixels[static_cast<std::size_t>((centre - j) * width + x)] = ink;
        }
      }
      benchmark::DoNotOptimize(pixels.data());
    }
  }
}
BENCHMARK(BM_BareLoop)->Unit(benchmark::kMicrosecond);

}  // namespace

// Ogg Vorbis and MP3 decoding: one minute of 44.1 kHz stereo per iteration; the real-time
// factor is the "realtime_x" counter (seconds of audio decoded per second).
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/assets/AudioCodec.h"

namespace {

using namespace Engine;
constexpr int kRate = 44100;
constexpr int kSeconds = 60;

std::vector<float> Music() {
  std::vector<float> s(static_cast<size_t>(kRate) * kSeconds * 2);
  for (size_t i = 0; i < s.size() / 2; ++i) {
    float t = static_cast<float>(i) / kRate;
    s[2 * i] = 0.3f * std::sin(2 * 3.14159f * 440 * t) + 0.1f * std::sin(2 * 3.14159f * 1320 * t);
    s[2 * i + 1] = 0.3f * std::sin(2 * 3.14159f * 660 * t);
  }
  return s;
}

void Report(benchmark::State& state) {
  state.counters["realtime_x"] =
      benchmark::Counter(static_cast<double>(kSeconds) * state.iterations(), benchmark::Counter::kIsRate);
}

void BM_DecodeOggVorbisMinute(benchmark::State& state) {
  auto ogg = AudioCodec::EncodeOgg(Music(), 2, kRate);
  for (auto _ : state) benchmark::DoNotOptimize(AudioCodec::DecodeOgg(ogg, "music"));
  Report(state);
}
BENCHMARK(BM_DecodeOggVorbisMinute)->Unit(benchmark::kMillisecond);

void BM_DecodeMp3Minute(benchmark::State& state) {
  auto mp3 = AudioCodec::EncodeMp3(Music(), 2, kRate, 128);
  for (auto _ : state) benchmark::DoNotOptimize(AudioCodec::DecodeMp3(mp3, "music"));
  Report(state);
}
BENCHMARK(BM_DecodeMp3Minute)->Unit(benchmark::kMillisecond);

}  // namespace

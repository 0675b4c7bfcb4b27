// Ogg Vorbis and MP3 decoding: one minute of 44.1 kHz stereo per iteration, each beside the
// decoder library alone (libvorbisfile, LAME's hip decoder) filling an interleaved float buffer.
// The real-time factor is the "realtime_x" counter (seconds of audio decoded per CPU second).
#include <benchmark/benchmark.h>
#include <lame.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>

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

struct Memory {
  const std::vector<uint8_t>* bytes;
  size_t pos = 0;
};

void BM_VorbisfileAloneMinute(benchmark::State& state) {
  auto ogg = AudioCodec::EncodeOgg(Music(), 2, kRate);
  ov_callbacks callbacks{[](void* out, size_t size, size_t count, void* source) -> size_t {
                           auto* m = static_cast<Memory*>(source);
                           size_t n = std::min(size * count, m->bytes->size() - m->pos);
                           std::memcpy(out, m->bytes->data() + m->pos, n);
                           m->pos += n;
                           return size ? n / size : 0;
                         },
                         nullptr, nullptr, nullptr};
  for (auto _ : state) {
    Memory source{&ogg};
    OggVorbis_File file;
    if (ov_open_callbacks(&source, &file, nullptr, 0, callbacks) != 0) state.SkipWithError("open");
    std::vector<float> out;
    out.reserve(static_cast<size_t>(kRate) * kSeconds * 2);
    int section = 0;
    float** pcm = nullptr;
    for (long n; (n = ov_read_float(&file, &pcm, 4096, &section)) > 0;)
      for (long i = 0; i < n; ++i) {
        out.push_back(pcm[0][i]);
        out.push_back(pcm[1][i]);
      }
    ov_clear(&file);
    benchmark::DoNotOptimize(out.data());
  }
  Report(state);
}
BENCHMARK(BM_VorbisfileAloneMinute)->Unit(benchmark::kMillisecond);

void BM_DecodeMp3Minute(benchmark::State& state) {
  auto mp3 = AudioCodec::EncodeMp3(Music(), 2, kRate, 128);
  for (auto _ : state) benchmark::DoNotOptimize(AudioCodec::DecodeMp3(mp3, "music"));
  Report(state);
}
BENCHMARK(BM_DecodeMp3Minute)->Unit(benchmark::kMillisecond);

void BM_HipDecoderAloneMinute(benchmark::State& state) {
  auto mp3 = AudioCodec::EncodeMp3(Music(), 2, kRate, 128);
  std::vector<short> left(1152 * 4), right(1152 * 4);
  for (auto _ : state) {
    hip_t hip = hip_decode_init();
    std::vector<float> out;
    out.reserve(static_cast<size_t>(kRate) * kSeconds * 2 + 4 * 1152);
    auto take = [&](int n) {
      for (int i = 0; i < n; ++i) {
        out.push_back(left[i] / 32768.0f);
        out.push_back(right[i] / 32768.0f);
      }
    };
    for (size_t pos = 0; pos < mp3.size(); pos += 4096) {
      size_t len = std::min<size_t>(4096, mp3.size() - pos);
      int n = hip_decode1(hip, mp3.data() + pos, len, left.data(), right.data());
      for (; n > 0; n = hip_decode1(hip, nullptr, 0, left.data(), right.data())) take(n);
    }
    for (int empty = 0; empty < 4;) {
      int n = hip_decode1(hip, nullptr, 0, left.data(), right.data());
      empty = n > 0 ? 0 : empty + 1;
      take(n);
    }
    hip_decode_exit(hip);
    benchmark::DoNotOptimize(out.data());
  }
  Report(state);
}
BENCHMARK(BM_HipDecoderAloneMinute)->Unit(benchmark::kMillisecond);

}  // namespace

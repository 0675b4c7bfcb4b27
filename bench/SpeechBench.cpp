// Speech encoding: one 0.2 s microphone chunk at 16 kHz mono to one Ogg Vorbis file (through the
// native plugin's file, as the app does, and in process), and a 5 s recording to MP3 for the
// upload. "realtime_x" is seconds of audio encoded per CPU second; "ogg_bytes" and "pcm16_bytes"
// put a chunk's encoded size beside the raw 16-bit PCM the basic encoder would send.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>

#include "speech/recognition/ManagedPcmEncoder.h"
#include "speech/recognition/NativePcmEncoder.h"
#include "speech/score/GroovyMp3Encoder.h"

namespace {

using namespace VeskSpeechModule;
using namespace VeskSpeechModule::SpeechRecognition;

constexpr int kRate = 16000;

// A voice-like signal: a pitch with its harmonics under a syllable-rate envelope.
std::vector<float> Voice(int frames, int offset = 0) {
  std::vector<float> s(static_cast<size_t>(frames));
  for (int i = 0; i < frames; ++i) {
    float t = static_cast<float>(i + offset) / kRate;
    float envelope = 0.5f + 0.5f * std::sin(2 * 3.14159f * 4 * t);
    s[i] = envelope * (0.3f * std::sin(2 * 3.14159f * 180 * t) + 0.15f * std::sin(2 * 3.14159f * 360 * t) +
                       0.05f * std::sin(2 * 3.14159f * 2500 * t));
  }
  return s;
}

void ChunkCounters(benchmark::State& state, size_t oggBytes, double seconds) {
  state.counters["realtime_x"] = benchmark::Counter(seconds * state.iterations(), benchmark::Counter::kIsRate);
  state.counters["ogg_bytes"] = static_cast<double>(oggBytes);
  state.counters["pcm16_bytes"] = static_cast<double>(kRate / 5 * 2);
}

void BM_NativeOggChunk200ms(benchmark::State& state) {
  auto folder = std::filesystem::temp_directory_path() / "lumeno-speech-bench";
  NativePcmEncoder encoder(folder.string());
  auto chunk = Voice(kRate / 5);
  size_t bytes = 0;
  for (auto _ : state) {
    auto ogg = encoder.Encode(chunk, 1, kRate);
    bytes = ogg.size();
    benchmark::DoNotOptimize(ogg.data());
  }
  ChunkCounters(state, bytes, 0.2);
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_NativeOggChunk200ms)->Unit(benchmark::kMicrosecond);

void BM_ManagedOggChunk200ms(benchmark::State& state) {
  ManagedPcmEncoder encoder;
  auto chunk = Voice(kRate / 5);
  size_t bytes = 0;
  for (auto _ : state) {
    auto ogg = encoder.Encode(chunk, 1, kRate);
    bytes = ogg.size();
    benchmark::DoNotOptimize(ogg.data());
  }
  // Whole blocks of 1024 frames only: 3072 of the 3200 frames are encoded.
  ChunkCounters(state, bytes, 3072.0 / kRate);
}
BENCHMARK(BM_ManagedOggChunk200ms)->Unit(benchmark::kMicrosecond);

void BM_Mp3Recording5s(benchmark::State& state) {
  GroovyMp3Encoder encoder(std::make_shared<LameEncoder>());
  auto clip = Engine::AudioClip::FromSamples("rec", Voice(kRate * 5), 1, kRate);
  int bytes = 0;
  for (auto _ : state) {
    auto mp3 = encoder.EncodeMp3(clip.get());
    bytes = mp3.second;
    benchmark::DoNotOptimize(mp3.first.data());
  }
  state.counters["realtime_x"] = benchmark::Counter(5.0 * state.iterations(), benchmark::Counter::kIsRate);
  state.counters["mp3_bytes"] = bytes;
  state.counters["pcm16_bytes"] = kRate * 5 * 2;
}
BENCHMARK(BM_Mp3Recording5s)->Unit(benchmark::kMillisecond);

}  // namespace

// Ogg Vorbis and MP3 decoding: one minute of 44.1 kHz stereo per iteration; the real-time
// factor is the "realtime_x" counter (seconds of audio decoded per second).
#include <benchmark/benchmark.h>
#include <lame.h>
#include <vorbis/vorbisenc.h>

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

std::vector<uint8_t> Ogg(const std::vector<float>& samples) {
  vorbis_info vi;
  vorbis_info_init(&vi);
  vorbis_encode_init_vbr(&vi, 2, kRate, 0.4f);
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 1);
  std::vector<uint8_t> out;
  auto pages = [&](bool flush) {
    ogg_page og;
    while (flush ? ogg_stream_flush(&os, &og) : ogg_stream_pageout(&os, &og)) {
      out.insert(out.end(), og.header, og.header + og.header_len);
      out.insert(out.end(), og.body, og.body + og.body_len);
    }
  };
  ogg_packet a, b, c;
  vorbis_analysis_headerout(&vd, &vc, &a, &b, &c);
  ogg_stream_packetin(&os, &a);
  ogg_stream_packetin(&os, &b);
  ogg_stream_packetin(&os, &c);
  pages(true);
  size_t frames = samples.size() / 2;
  for (size_t at = 0; at < frames; at += 4096) {
    int n = static_cast<int>(std::min<size_t>(4096, frames - at));
    float** buf = vorbis_analysis_buffer(&vd, n);
    for (int i = 0; i < n; ++i) buf[0][i] = samples[2 * (at + i)], buf[1][i] = samples[2 * (at + i) + 1];
    vorbis_analysis_wrote(&vd, n);
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet op;
      while (vorbis_bitrate_flushpacket(&vd, &op)) {
        ogg_stream_packetin(&os, &op);
        pages(false);
      }
    }
  }
  vorbis_analysis_wrote(&vd, 0);
  while (vorbis_analysis_blockout(&vd, &vb) == 1) {
    vorbis_analysis(&vb, nullptr);
    vorbis_bitrate_addblock(&vb);
    ogg_packet op;
    while (vorbis_bitrate_flushpacket(&vd, &op)) {
      ogg_stream_packetin(&os, &op);
      pages(false);
    }
  }
  pages(true);
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return out;
}

std::vector<uint8_t> Mp3(const std::vector<float>& samples) {
  lame_t lame = lame_init();
  lame_set_num_channels(lame, 2);
  lame_set_in_samplerate(lame, kRate);
  lame_set_brate(lame, 128);
  lame_init_params(lame);
  size_t frames = samples.size() / 2;
  std::vector<short> l(frames), r(frames);
  for (size_t i = 0; i < frames; ++i)
    l[i] = static_cast<short>(samples[2 * i] * 32767), r[i] = static_cast<short>(samples[2 * i + 1] * 32767);
  std::vector<uint8_t> out(frames * 5 / 4 + 7200);
  int n = lame_encode_buffer(lame, l.data(), r.data(), static_cast<int>(frames), out.data(),
                             static_cast<int>(out.size()));
  n += lame_encode_flush(lame, out.data() + n, static_cast<int>(out.size()) - n);
  lame_close(lame);
  out.resize(n);
  return out;
}

void Report(benchmark::State& state) {
  state.counters["realtime_x"] =
      benchmark::Counter(static_cast<double>(kSeconds) * state.iterations(), benchmark::Counter::kIsRate);
}

void BM_DecodeOggVorbisMinute(benchmark::State& state) {
  auto ogg = Ogg(Music());
  for (auto _ : state) benchmark::DoNotOptimize(AudioCodec::DecodeOgg(ogg, "music"));
  Report(state);
}
BENCHMARK(BM_DecodeOggVorbisMinute)->Unit(benchmark::kMillisecond);

void BM_DecodeMp3Minute(benchmark::State& state) {
  auto mp3 = Mp3(Music());
  for (auto _ : state) benchmark::DoNotOptimize(AudioCodec::DecodeMp3(mp3, "music"));
  Report(state);
}
BENCHMARK(BM_DecodeMp3Minute)->Unit(benchmark::kMillisecond);

}  // namespace

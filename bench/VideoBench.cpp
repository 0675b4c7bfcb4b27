// The video player's decoding of a 720p clip (H.264 and AAC, 30 frames a second, made here):
// - each picture decoded and converted into a 1280 × 720 texture, beside FFmpeg's own decode of
//   the same file to no output (the same decoders and threads, nothing converted), and beside the
//   ffmpeg program's "-f null" run when it is installed (goal: at most 1.3 ×);
// - the clip playing in real time at 60 frames a second into a 1280 × 720 texture, its sound
//   mixed: the whole process's CPU a second (goal: at most half a core). The window's share is
//   WindowFrameBench's video page.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/assets/RenderTexture.h"
#include "platform/assets/VideoClip.h"
#include "platform/assets/VideoContainer.h"
#include "platform/assets/VideoSource.h"
#include "platform/audio/GeneratedClipTest.h"
#include "platform/audio/VideoDecoder.h"
#include "platform/audio/VideoPlayer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Runtime.h"

namespace {

struct Clip720 {
  std::shared_ptr<const std::vector<uint8_t>> bytes;
  std::string path;
  int frames = 0;
  ~Clip720() {
    if (!path.empty()) std::remove(path.c_str());
  }
};

const Clip720& Clip() {
  static const Clip720 clip = [] {
    Engine::TestClips::ClipPlan plan;
    plan.width = 1280;
    plan.height = 720;
    plan.fps = 30;
    plan.colours = {{200, 60, 60},  {60, 200, 60},  {60, 60, 200},
                    {200, 200, 60}, {60, 200, 200}, {200, 60, 200}};
    plan.tones = {440, 550, 660, 770, 880, 990};
    plan.preset = "veryfast";
    plan.noisyTop = true;
    Clip720 made;
    made.bytes = std::make_shared<const std::vector<uint8_t>>(Engine::TestClips::Make(plan));
    made.frames = static_cast<int>(plan.colours.size()) * plan.fps;
    made.path = Engine::TestClips::TempPath("mp4");
    std::FILE* f = std::fopen(made.path.c_str(), "wb");
    std::fwrite(made.bytes->data(), 1, made.bytes->size(), f);
    std::fclose(f);
    return made;
  }();
  return clip;
}

double ProcessSeconds() {
  rusage use{};
  getrusage(RUSAGE_SELF, &use);
  return static_cast<double>(use.ru_utime.tv_sec + use.ru_stime.tv_sec) +
         static_cast<double>(use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e6;
}

double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The player's decoder: every picture converted in order, the sound taken as the mix would.
double DecodeAndConvert() {
  Engine::RenderTexture target(1280, 720);
  std::vector<float> mix(2 * 4096);
  double start = Now();
  Engine::VideoDecoder decoder([] { return std::make_unique<Engine::MemoryVideoSource>(Clip().bytes); },
                               "bench", 48000);
  int drawn = 0;
  while (!decoder.failed() && !decoder.drained()) {
    bool took = decoder.DrawDue(-1, &target, true);
    drawn += took ? 1 : 0;
    int sound = decoder.TakeAudio(mix, 4096, 1.0, 1.0f);
    if (!took && sound == 0) std::this_thread::yield();
  }
  if (decoder.failed() || drawn != Clip().frames)
    std::fprintf(stderr, "decode: %s, %d pictures\n", decoder.error().c_str(), drawn);
  return Now() - start;
}

// FFmpeg's own decode of the same bytes: demux, decode both streams, nothing kept.
double FfmpegDecode() {
  double start = Now();
  Engine::VideoContainer container(std::make_shared<Engine::MemoryVideoSource>(Clip().bytes));
  AVFormatContext* format = container.format();
  AVCodecContext* contexts[2] = {nullptr, nullptr};
  int streams[2] = {container.videoStream(), container.audioStream()};
  for (int i = 0; i < 2; ++i) {
    if (streams[i] < 0) continue;
    AVStream* stream = format->streams[streams[i]];
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    contexts[i] = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(contexts[i], stream->codecpar);
    if (i == 0) {
      contexts[i]->thread_count = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
      contexts[i]->thread_type = FF_THREAD_FRAME | FF_THREAD_SLICE;
    }
    avcodec_open2(contexts[i], codec, nullptr);
  }
  AVPacket* packet = av_packet_alloc();
  AVFrame* frame = av_frame_alloc();
  auto drain = [&](AVCodecContext* c) {
    while (avcodec_receive_frame(c, frame) == 0) av_frame_unref(frame);
  };
  while (av_read_frame(format, packet) >= 0) {
    for (int i = 0; i < 2; ++i)
      if (contexts[i] && packet->stream_index == streams[i]) {
        avcodec_send_packet(contexts[i], packet);
        drain(contexts[i]);
      }
    av_packet_unref(packet);
  }
  for (auto* c : contexts)
    if (c) {
      avcodec_send_packet(c, nullptr);
      drain(c);
    }
  av_frame_free(&frame);
  av_packet_free(&packet);
  for (auto*& c : contexts) avcodec_free_context(&c);
  return Now() - start;
}

void BM_Decode720pAgainstFfmpeg(benchmark::State& state) {
  Clip();
  double ours = 0, theirs = 0;
  for (auto _ : state) {
    theirs += FfmpegDecode();
    ours += DecodeAndConvert();
  }
  double n = static_cast<double>(state.iterations()) * Clip().frames;
  state.counters["ours_ms_per_frame"] = ours * 1e3 / n;
  state.counters["ffmpeg_lib_ms_per_frame"] = theirs * 1e3 / n;
  state.counters["ratio_to_lib"] = ours / theirs;
  // The ffmpeg program, when installed: its wall time for the same file.
  std::string command =
      "ffmpeg -hide_banner -loglevel error -threads 4 -i '" + Clip().path + "' -f null - 2>/dev/null";
  if (std::system("command -v ffmpeg >/dev/null 2>&1") == 0) {
    double start = Now();
    int runs = 3;
    for (int i = 0; i < runs; ++i)
      if (std::system(command.c_str()) != 0) runs = 0;
    double cli = (Now() - start) / std::max(1, runs);
    if (runs > 0) {
      state.counters["ffmpeg_cli_ms_per_frame"] = cli * 1e3 / Clip().frames;
      state.counters["ratio_to_cli"] = ours / static_cast<double>(state.iterations()) / cli;
    }
  }
}
BENCHMARK(BM_Decode720pAgainstFfmpeg)->Unit(benchmark::kMillisecond)->Iterations(5);

// The player in real time: 60 frames a second, the 720p clip looping into its texture.
void BM_Playing720pInRealTime(benchmark::State& state) {
  Engine::Runtime::Reset();
  auto clip = Engine::VideoClip::FromFile(*Clip().bytes, "bench");
  auto* player = Engine::GameObject::Create("video")->AddComponent<Engine::VideoPlayer>();
  player->targetTexture = std::make_shared<Engine::RenderTexture>(1280, 720);
  player->clip = clip;
  player->isLooping = true;
  player->Play();
  double process = 0, wall = 0;
  uint64_t drawn0 = 0;
  for (auto _ : state) {
    // Prepared and playing before the clock starts.
    while (!player->isPlaying()) {
      Engine::Runtime::Step(1.0f / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    drawn0 = player->drawnFrames();
    double cpu0 = ProcessSeconds(), start = Now();
    double next = start;
    while (Now() - start < 4.0) {
      Engine::Runtime::Step(1.0f / 60);
      next += 1.0 / 60;
      std::this_thread::sleep_for(std::chrono::duration<double>(std::max(0.0, next - Now())));
    }
    wall += Now() - start;
    process += ProcessSeconds() - cpu0;
  }
  state.counters["process_core"] = process / wall;
  state.counters["pictures_per_second"] = static_cast<double>(player->drawnFrames() - drawn0) / wall;
  state.counters["dropped"] = static_cast<double>(player->droppedFrames());
  Engine::Runtime::Reset();
}
BENCHMARK(BM_Playing720pInRealTime)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

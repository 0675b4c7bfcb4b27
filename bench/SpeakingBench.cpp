// The frame cost of one recording attempt of the speaking activities (microphone, streamer,
// encoder, socket to a loopback recognizer) beside a bare frame step of as many objects, and the
// speech score of long sentences beside a bare UTF-16 conversion of them. CPU time per frame or call.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "activities/speaking/recorder/RecordCycle.h"
#include "activities/speaking/recorder/RecordScore.h"
#include "platform/assets/AudioCodec.h"
#include "platform/audio/Microphone.h"
#include "platform/device/Application.h"
#include "platform/device/Files.h"
#include "platform/runtime/Utf8.h"
#include "platform/scene/Engine.h"
#include "speech/config/SpeechServiceSettings.h"
#include "speech/recognition/MainThreadScheduler.h"
#include "tests/peers/SpeechSocketPeer.h"
#include "tests/peers/TempFolder.h"

namespace {

struct Host : Engine::MonoBehaviour {};

class Spinner : public Engine::MonoBehaviour {
 public:
  float angle = 0;

 protected:
  void Update() override { angle += 90.0f * Engine::Time::deltaTime(); }
};

int ObjectCount() { return static_cast<int>(Engine::FindObjectsOfType<Engine::Transform>(true).size()); }

// A recording that runs: the recognizer streams 0.1 s chunks to a peer that listens and never
// answers, so every measured frame is a frame of a live attempt.
void BM_RecordingAttemptFrame(benchmark::State& state) {
  Peers::TempFolder temp;
  Engine::ApplicationOptions options;
  options.dataFolder = temp.Path();
  Engine::Application::Configure(options);
  Engine::Runtime::Reset();
  VeskSpeechModule::MainThreadScheduler::Init();
  Peers::SpeechSocketPeer peer(Peers::SpeechSocketPeer::Answer::Silent);
  VeskSpeechModule::SpeechServiceSettings::Set({"", peer.Url()});
  // The child's voice from a WAV file, as the tests play it.
  std::vector<float> voice(16000 * 4);
  for (size_t i = 0; i < voice.size(); ++i)
    voice[i] = 0.4f * std::sin(2 * 3.14159265f * 220 * static_cast<float>(i) / 16000);
  Engine::Files::WriteAllBytes(temp / "voice.wav", Engine::AudioCodec::EncodeWav(voice, 1, 16000));
  Engine::Microphone::SetDevices({Engine::MicrophoneDevice{
      "mic", 16000, 48000, Engine::ClipCaptureSource::FromFile(temp / "voice.wav", true)}});
  auto* host = Engine::GameObject::Create("Recorder")->AddComponent<Host>();
  Speaking::RecordCycle cycle;
  bool started = false;
  // A long clip, so the microphone does not fill up while the benchmark runs.
  host->StartRoutine(cycle.Start("the cat sat on the mat", 600, [&](Speaking::StartOutcome o) {
    started = o == Speaking::StartOutcome::Started;
  }));
  for (int i = 0; i < 5000 && !started; ++i) {
    Engine::Runtime::Step(0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (!started) {
    state.SkipWithError("the recognizer did not start");
    return;
  }
  state.counters["objects"] = ObjectCount();
  for (auto _ : state) Engine::Runtime::Step(1.0f / 60);
  cycle.Stop();
  Engine::Runtime::Reset();
}
BENCHMARK(BM_RecordingAttemptFrame)->Iterations(20000);

void BM_BareFrameOfAsManyObjects(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  Engine::Runtime::Reset();
  auto* root = Engine::GameObject::Create("Root");
  for (int i = 1; i < objects; ++i)
    Engine::GameObject::Create("Object", root->transform())->AddComponent<Spinner>();
  Engine::Runtime::Step(1.0f / 60);
  for (auto _ : state) Engine::Runtime::Step(1.0f / 60);
  Engine::Runtime::Reset();
}
// As many objects as the recording attempt holds (the recorder and the hidden streamer).
BENCHMARK(BM_BareFrameOfAsManyObjects)->Arg(2);

std::vector<std::pair<std::string, std::string>> LongSentences() {
  std::vector<std::pair<std::string, std::string>> out;
  std::string target, heard;
  for (int i = 0; i < 12; ++i) {
    target += "The quick brown fox jumps over the lazy dog. ";
    heard += i % 3 ? "the quick brown fox jumped over a lazy dog "
                   : "The quick brown fox jumps over the lazy dog. ";
  }
  out.emplace_back(target, heard);
  out.emplace_back("Über den Wolken muss die Freiheit wohl grenzenlos sein. " + target,
                   "über den wolken muss die freiheit wohl grenzenlos sein " + heard);
  return out;
}

void BM_ScoreOfLongSentences(benchmark::State& state) {
  auto sentences = LongSentences();
  for (auto _ : state)
    for (auto& [target, heard] : sentences)
      benchmark::DoNotOptimize(Speaking::RecordScore::CalculateScore(target, heard));
  state.counters["chars"] = static_cast<double>(sentences[0].first.size());
}
BENCHMARK(BM_ScoreOfLongSentences);

void BM_Utf16OfLongSentences(benchmark::State& state) {
  auto sentences = LongSentences();
  for (auto _ : state)
    for (auto& [target, heard] : sentences) {
      benchmark::DoNotOptimize(Engine::Utf8::ToUtf16(target));
      benchmark::DoNotOptimize(Engine::Utf8::ToUtf16(heard));
    }
}
BENCHMARK(BM_Utf16OfLongSentences);

}  // namespace

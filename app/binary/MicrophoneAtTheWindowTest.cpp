// The window's microphone end to end: SDL's disk audio driver plays an espeak-ng recording into
// the capture device, the speech client streams what it hears to the services, and their
// recognizer tells the sentence asked for from another.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/device/Application.h"
#include "platform/scene/WorldTest.h"
#include "platform/window/CaptureDevices.h"
#include "services/servers/SentenceRecognizer.h"
#include "services/servers/SpeechSocketPeer.h"
#include "speech/recognition/EngineMicrophoneStreamer.h"
#include "speech/recognition/EventStreamClient.h"
#include "speech/recognition/MainThreadScheduler.h"
#include "speech/recognition/Microphone.h"
#include "speech/recognition/MicrophoneStream.h"
#include "speech/recognition/NativePcmEncoder.h"
#include "speech/recognition/SpeechRecognizer.h"
#include "tests/peers/TempFolder.h"

namespace {

using namespace VeskSpeechModule::SpeechRecognition;

class MicrophoneAtTheWindowTest : public Engine::TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    VeskSpeechModule::MainThreadScheduler::Init();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    Engine::Permission::Script(Engine::Permission::Microphone, Engine::PermissionState::Granted, true);
  }
  void TearDown() override {
    Engine::Microphone::SetDevices({});
    unsetenv("SDL_DISKAUDIOFILEIN");
    TestWorld::TearDown();
  }
  // espeak-ng says `sentence` into raw 16-bit mono samples at 16000 Hz, the format of the device
  // the microphone opens, for the disk driver to hear.
  std::string Recording(const std::string& name, const std::string& sentence) {
    std::string wav = folder / (name + ".wav"), raw = folder / (name + ".raw");
    std::string say = "espeak-ng -v en-us -s 140 -w '" + wav + "' '" + sentence + "'";
    std::string convert = "sox '" + wav + "' -t raw -e signed -b 16 -r 16000 -c 1 '" + raw + "' pad 0.2 0.5";
    EXPECT_EQ(std::system(say.c_str()), 0) << say;
    EXPECT_EQ(std::system(convert.c_str()), 0) << convert;
    return raw;
  }
  // Steps frames at the pace of real time until `done` or `seconds` pass.
  template <class F>
  static bool StepUntil(F done, double seconds) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    auto last = std::chrono::steady_clock::now();
    while (!done() && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(16));
      auto now = std::chrono::steady_clock::now();
      Step(std::chrono::duration<float>(now - last).count());
      last = now;
    }
    return done();
  }
  Peers::TempFolder folder;
};

TEST_F(MicrophoneAtTheWindowTest, WhatTheDeviceHearsIsStreamedAndRecognized) {
  Peers::SpeechSocketPeer peer;
  peer.SetRecognizer(std::make_shared<Peers::SentenceRecognizer>());
  const std::string target = "I like red apples.";
  struct Case {
    const char* said;
    bool right;
  };
  const Case cases[] = {{"I like red apples", true}, {"the dog can jump over the box", false}};
  size_t sessions = 0;
  for (auto [said, right] : cases) {
    setenv("SDL_DISKAUDIOFILEIN", Recording(right ? "right" : "wrong", said).c_str(), 1);
    ASSERT_EQ(Engine::CaptureDevices::Install(), 1);
    auto mic = std::make_shared<Common::VoiceRecorder::Microphone>(std::nullopt, false, 5);
    auto* streamer = EngineMicrophoneStreamer::Create(mic, 0.2f);
    streamer->Init(std::make_shared<MicrophoneStream>(mic), 0.1f);
    SpeechRecognizer recognizer(streamer, std::make_shared<NativePcmEncoder>(folder / "cache"),
                                std::make_shared<EventStreamClient>(peer.Url()));
    std::string heard;
    bool completed = false;
    recognizer.AddResultReceived([&](const SpeechRecognitionResult& r) {
      if (!r.isPartial) heard = r.transcript;
    });
    recognizer.AddCompleted([&] { completed = true; });

    auto started = recognizer.StartAsync(target, 16000);
    ASSERT_TRUE(StepUntil([&] { return started.IsCompleted(); }, 10));
    started.Wait();
    // The recording lasts under four seconds; the device hears it in real time.
    StepUntil([] { return false; }, 4);
    EXPECT_TRUE(mic->IsRecording());
    recognizer.End();
    ASSERT_TRUE(StepUntil([&] { return completed; }, 30));

    auto session = peer.Sessions(++sessions).back();
    EXPECT_TRUE(session.violations.empty()) << session.violations[0];
    EXPECT_GE(session.chunks, 30) << "about ten chunks a second";
    long frames = 0;
    for (long f : session.chunkFrames) frames += f;
    EXPECT_GT(frames, 16000 * 3);
    if (right)
      EXPECT_EQ(heard, "i like red apples");
    else
      EXPECT_EQ(heard.find("red apples"), std::string::npos) << heard;
  }
}

}  // namespace

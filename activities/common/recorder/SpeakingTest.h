#pragma once
// Test helpers of the speaking activities: an installed app over a temporary folder, the
// microphone stand-in playing a WAV of 16 kHz mono speech, the streaming recognizer's socket peer
// and the speech-upload peer on 127.0.0.1, and stepping frames while real time passes for them.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/state/CommonGlobalStateData.h"
#include "platform/assets/AudioCodec.h"
#include "platform/audio/Microphone.h"
#include "platform/device/Files.h"
#include "platform/net/HttpTransfer.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/WorldTest.h"
#include "services/servers/SpeechServicePeer.h"
#include "services/servers/SpeechSocketPeer.h"
#include "speech/config/SpeechServiceSettings.h"
#include "speech/recognition/MainThreadScheduler.h"
#include "speech/score/VeskSpeechWrapper.h"
#include "tests/peers/RefusedPort.h"
#include "tests/peers/TestInstall.h"
#include "web/FakeSignedInTest.h"

namespace SpeakingTest {

using Answer = Peers::SpeechSocketPeer::Answer;

// `seconds` of a voice-like tone as a 16 kHz mono WAV file at `path`.
inline std::string WriteVoiceWav(const std::string& path, float seconds) {
  std::vector<float> voice(static_cast<size_t>(16000 * seconds));
  for (size_t i = 0; i < voice.size(); ++i)
    voice[i] = 0.4f * std::sin(2 * 3.14159265f * 220 * static_cast<float>(i) / 16000) *
               (0.5f + 0.5f * std::sin(static_cast<float>(i) / 800));
  Engine::Files::WriteAllBytes(path, Engine::AudioCodec::EncodeWav(voice, 1, 16000));
  return path;
}

// A committed recording of a sample keyword ("cat", "hat", "bat"): 16 kHz mono speech.
inline std::string TestWav(const std::string& word) {
  return std::string(LUMENO_RECORDER_TESTDATA) + "/" + word + ".wav";
}

// The phone's one microphone plays `wav` into what it records.
inline void UseMicrophoneWav(const std::string& wav) {
  Engine::Microphone::SetDevices(
      {Engine::MicrophoneDevice{"mic", 16000, 48000, Engine::ClipCaptureSource::FromFile(wav, true)}});
}

class SpeakingWorld : public Engine::TestWorld {
 protected:
  SpeakingWorld() {
    VeskSpeechModule::MainThreadScheduler::Init();
    UseMicrophoneWav(WriteVoiceWav(install.Folder() / "voice.wav", 8));
  }
  ~SpeakingWorld() override { Engine::HttpTransfer::SetExtraCaFile(""); }

  // The recognizer's socket on 127.0.0.1, answering as `answer`.
  Peers::SpeechSocketPeer& UseSocket(Answer answer = Answer::Scores) {
    socket = std::make_unique<Peers::SpeechSocketPeer>(answer);
    auto settings = VeskSpeechModule::SpeechServiceSettings::Current();
    settings.speechSocketUrl = socket->Url();
    VeskSpeechModule::SpeechServiceSettings::Set(settings);
    return *socket;
  }
  // No speech service: the socket's address refuses connections.
  void UseNoSocket() {
    auto settings = VeskSpeechModule::SpeechServiceSettings::Current();
    settings.speechSocketUrl = "ws" + refused.Url().substr(4);
    VeskSpeechModule::SpeechServiceSettings::Set(settings);
  }
  // The speech-upload service, reached through the app's speech initializer.
  Peers::SpeechServicePeer& UseUploads() {
    uploads = std::make_unique<Peers::SpeechServicePeer>();
    Engine::HttpTransfer::SetExtraCaFile(uploads->CaFile());
    CommonGlobalStateData::accessToken() = uploads->Token();
    FakeSignedInSession::Install(uploads->Token());
    Common::ModuleInitializer::VeskSpeechInitializer::InstallAtStartUp(uploads->BaseUrl());
    return *uploads;
  }

  // Steps frames of `dt` with a little real time between them (for the peers' threads) until
  // `done` holds; false after 30 s of real time.
  template <class F>
  static bool StepUntil(F done, float dt = kFrame) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done() && std::chrono::steady_clock::now() < until) {
      Step(dt);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  // Leaves the page for an empty scene and steps until the recognizer's socket has seen
  // `connections` sessions end; false after 30 s of real time.
  bool LeaveAndEndStreams(int connections) {
    Engine::SceneManager::RegisterScene("Elsewhere", [](Engine::Scene) {});
    Engine::SceneManager::LoadScene("Elsewhere");
    return StepUntil([&] { return socket->FinishedConnections() == connections; });
  }
  // Waits without stepping (the virtual clock stands) until `done` or 30 s of real time, running
  // what the main thread was handed.
  template <class F>
  static bool WaitUntil(F done) {
    return StepUntil(done, 0.0f);
  }

  Peers::TestInstall install;
  Peers::RefusedPort refused;
  std::unique_ptr<Peers::SpeechSocketPeer> socket;
  std::unique_ptr<Peers::SpeechServicePeer> uploads;
};

}  // namespace SpeakingTest

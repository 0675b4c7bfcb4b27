/*
 * Checks recording, trimming, level, permission and streaming against a simulated device whose
 * sample values give away their frame index, so a test can tell which frames it got and not just
 * how many. The tests move time themselves: Step and StepSeconds run world frames, while
 * Engine::Microphone::Advance moves the recording by an exact time. The device list is set through
 * a static call, so the fixture's constructor puts the same device in place before each test. The
 * streaming tests build on one another's layers: a Microphone feeds a MicrophoneStream, which the
 * streamer polls into its chunk queue.
 */
#include "speech/recognition/Microphone.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/audio/Microphone.h"
#include "platform/device/Application.h"
#include "platform/runtime/Log.h"
#include "platform/scene/AppLifecycle.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/WorldTest.h"
#include "speech/recognition/EngineMicrophone.h"
#include "speech/recognition/EngineMicrophoneStreamer.h"
#include "speech/recognition/MicrophoneStream.h"

namespace Common::VoiceRecorder {
namespace {

using VeskSpeechModule::SpeechRecognition::EngineMicrophoneStreamer;
using VeskSpeechModule::SpeechRecognition::MicrophoneStream;

// A microphone whose n-th sample (from the start of the recording) is n / 10000.
class MicrophoneTest : public Engine::TestWorld {
 protected:
  MicrophoneTest() {
    Engine::Microphone::SetDevices({Engine::MicrophoneDevice{
        "mic", 1000, 48000, std::make_shared<Engine::SignalCaptureSource>([](double t) {
          // Time times 1024 is the frame index only when recording at 1024 Hz, which is why the
          // tests that check values start at that rate: 0.125 s gives frame 128 and the value
          // 0.0128.
          return static_cast<float>(t * 1024 / 10000);
        })}});
  }
};

TEST_F(MicrophoneTest, TrimmingRoundsTheRecordedTimeHalfUpToWholeSeconds) {
  auto clip = Engine::AudioClip::Create("rec", 5 * 100, 1, 100);
  struct Case {
    float recorded;
    int seconds;
  };
  // 2.49 falls to 2 and 2.5 rises to 3. Both 0.2 and 0.0 give 1, so a cut clip keeps at least one
  // second.
  for (auto [recorded, seconds] :
       {Case{0.2f, 1}, Case{2.49f, 2}, Case{2.5f, 3}, Case{0.0f, 1}, Case{4.6f, 5}}) {
    auto cut = Microphone::CutAudioClipAsRecordedTime(clip, recorded);
    EXPECT_EQ(cut->samples(), seconds * 100) << recorded;
    EXPECT_EQ(cut->name(), "newClip");
  }
  EXPECT_EQ(Microphone::CutAudioClipAsRecordedTime(nullptr, 1.0f), nullptr);
}

TEST_F(MicrophoneTest, EndTrimsARunningRecordingButLeavesAFullOneShotClipAlone) {
  Microphone mic(std::nullopt, false, 2);
  mic.Start(1024);
  // 1.2 s rounds to one second, so End cuts the 2048-frame clip to 1024 frames, while RecordedTime
  // stays unrounded.
  StepSeconds(1.2f);
  EXPECT_TRUE(mic.IsRecording());
  mic.End();
  EXPECT_FALSE(mic.IsRecording());
  EXPECT_NEAR(mic.RecordedTime(), 1.2f, 1e-4);
  EXPECT_EQ(mic.RecordingClip()->samples(), 1024);

  Microphone full(std::string("mic"), false, 1);
  full.Start(1024);
  // 1.5 s outlasts the one-second clip, so the device has stopped before End is called; the clip
  // then keeps its full length and the recorded time stays 0.
  StepSeconds(1.5f);
  EXPECT_FALSE(full.IsRecording());
  full.End();
  EXPECT_EQ(full.RecordingClip()->samples(), 1024);
  EXPECT_EQ(full.RecordedTime(), 0.0f);
}

TEST_F(MicrophoneTest, PeakLevelReadsTheWindowBehindTheWritePosition) {
  Microphone mic(std::nullopt, false, 2);
  EXPECT_EQ(mic.GetCurrentMaxLevel(), 0.0f);
  mic.Start(1024);
  Engine::Microphone::Advance(128.0 / 1024);
  EXPECT_EQ(mic.GetPosition(), 128);
  // With exactly 128 frames written the level still reads 0; it takes one more frame before the
  // window can be read, and that newest frame is not part of it.
  EXPECT_EQ(mic.GetCurrentMaxLevel(), 0.0f);
  Engine::Microphone::Advance(1.0 / 1024);
  // Frames 0..127: the largest is frame 127.
  float last = 127.0f / 10000;
  // The level is the square of the peak sample, not the peak itself.
  EXPECT_FLOAT_EQ(mic.GetCurrentMaxLevel(), last * last);
  EXPECT_EQ(mic.GetDeviceFrequencyCapabilities(), (Range{1000, 48000}));
  EXPECT_EQ(Microphone::GetMicrophoneDevices(), std::vector<std::string>{"mic"});
}

TEST_F(MicrophoneTest, AmplifyMultipliesEverySampleOfAFinishedRecording) {
  Microphone mic(std::nullopt, false, 2);
  EXPECT_FALSE(mic.AmplifyVolume(2));
  mic.Start(1024);
  StepSeconds(1.0f);
  EXPECT_FALSE(mic.AmplifyVolume(2));  // still recording
  mic.End();
  // Taken before the call, as the values to multiply for the comparison.
  auto before = mic.RecordingClip()->AllSamples();
  // The last of the 1024 frames is about 0.1023, so a factor of 200 lifts it to about 20, far past
  // full scale.
  ASSERT_TRUE(mic.AmplifyVolume(200));
  auto samples = mic.RecordingClip()->AllSamples();
  ASSERT_EQ(samples.size(), before.size());
  for (std::size_t i = 0; i < samples.size(); ++i) EXPECT_FLOAT_EQ(samples[i], before[i] * 200) << i;
  EXPECT_GT(*std::max_element(samples.begin(), samples.end()), 1.0f);  // nothing held at full scale
}

TEST_F(MicrophoneTest, WithoutADeviceNothingIsRecordedAndTheClipHasNoChannels) {
  Engine::Microphone::SetDevices({});
  Microphone mic(std::nullopt, false, 2);
  // Start still returns a clip object here, so callers must not take a non-null result as proof of
  // a recording; it is Channels that throws.
  auto clip = mic.Start(16000);
  EXPECT_EQ(mic.RecordingClip(), nullptr);
  EXPECT_EQ(mic.GetPosition(), 0);
  EXPECT_THROW(clip->Channels(), Engine::InvalidOperationException);
}

TEST_F(MicrophoneTest, PermissionAlreadyGrantedAnswersAfterOneFrameWithoutADialog) {
  Engine::Permission::Script(Engine::Permission::Microphone, Engine::PermissionState::Granted, true);
  auto granted = Microphone::RequestUserAuthorization();
  // Even a permission already held is not answered within the call: the task completes on the next
  // frame.
  EXPECT_FALSE(granted.IsCompleted());
  Step();
  ASSERT_TRUE(granted.IsCompleted());
  EXPECT_TRUE(granted.Result());
  EXPECT_EQ(Engine::Permission::DialogCount(Engine::Permission::Microphone), 0);

  // Asked: the dialog shows, the answer counts once the app has its focus again.
  Engine::Permission::Script(Engine::Permission::Microphone, Engine::PermissionState::Ask, false);
  Engine::AppLifecycle::SetFocus(false);
  auto refused = Microphone::RequestUserAuthorization();
  // A whole second of frames without focus must not complete the request; only the frame after
  // focus returns does.
  StepSeconds(1.0f);
  EXPECT_FALSE(refused.IsCompleted());
  Engine::AppLifecycle::SetFocus(true);
  Step();
  ASSERT_TRUE(refused.IsCompleted());
  EXPECT_FALSE(refused.Result());
  EXPECT_EQ(Engine::Permission::DialogCount(Engine::Permission::Microphone), 1);
}

TEST_F(MicrophoneTest, StreamHandsOutOnlyTheNewFrames) {
  // Five seconds at 1024 Hz hold 5120 frames, so the 384 frames recorded below never wrap round.
  auto mic = std::make_shared<Microphone>(std::nullopt, false, 5);
  MicrophoneStream stream(mic);
  EXPECT_THROW(stream.GetPcmSamples(), Engine::InvalidOperationException);
  stream.Start(1024);
  EXPECT_TRUE(stream.GetPcmSamples().empty());
  // 0.25 s is 256 frames, numbered 0 to 255. The next 0.125 s adds 128, which must begin at frame
  // 256 with no gap or repeat.
  Engine::Microphone::Advance(0.25);
  auto first = stream.GetPcmSamples();
  ASSERT_EQ(first.size(), 256u);
  EXPECT_FLOAT_EQ(first[255], 255.0f / 10000);
  EXPECT_TRUE(stream.GetPcmSamples().empty());
  Engine::Microphone::Advance(0.125);
  auto second = stream.GetPcmSamples();
  ASSERT_EQ(second.size(), 128u);
  EXPECT_FLOAT_EQ(second[0], 256.0f / 10000);
  EXPECT_EQ(stream.LastPosition(), 384);
  stream.End();
  EXPECT_EQ(stream.LastPosition(), 0);
  EXPECT_THROW(stream.GetPcmSamples(), Engine::InvalidOperationException);
}

TEST_F(MicrophoneTest, StreamerTakesAChunkAtTheFirstFrameAfterEachInterval) {
  auto mic = std::make_shared<Microphone>(std::nullopt, false, 5);
  auto* streamer = EngineMicrophoneStreamer::Create(mic, 0.2f);
  // A second Create returns the existing streamer and ignores its arguments: the segment duration
  // remains 0.2.
  EXPECT_EQ(EngineMicrophoneStreamer::Create(nullptr, 0.5f), streamer);
  EXPECT_EQ(streamer->AudioSegmentDuration(), 0.2f);
  EXPECT_EQ(streamer->gameObject()->name(), "__MICROPHONE_STREAMER__");
  // A hidden helper: not listed in the scene hierarchy, not saved with a scene.
  EXPECT_TRUE(Engine::HasFlags(streamer->gameObject()->hideFlags(),
                               Engine::HideFlags::HideInHierarchy | Engine::HideFlags::DontSave));
  streamer->Init(std::make_shared<MicrophoneStream>(mic), 0.1f);

  streamer->StartStreaming(1024);
  std::vector<int> chunkFrames;
  for (int frame = 1; frame <= 60; ++frame) {
    Step(1.0f / 60);
    if (streamer->GetPcmChunkQueue()->Count() > 0) {
      chunkFrames.push_back(frame);
      // Emptied after each find, so that a non-empty queue on a later frame means a new chunk.
      streamer->GetPcmChunkQueue()->Clear();
    }
  }
  // An interval of 0.1 s is six frames at 60 per second, and rounding can push a chunk to the
  // seventh. Even with every gap at seven, 60 frames hold eight chunks.
  ASSERT_GE(chunkFrames.size(), 8u);
  for (size_t i = 1; i < chunkFrames.size(); ++i) {
    int gap = chunkFrames[i] - chunkFrames[i - 1];
    EXPECT_TRUE(gap == 6 || gap == 7) << gap;
  }
  streamer->End();
  EXPECT_FALSE(streamer->IsStreaming());
  // Ten frames last about 0.17 s, longer than the interval, so a stream still running would have
  // queued a chunk.
  StepFrames(10, 1.0f / 60);
  EXPECT_EQ(streamer->GetPcmChunkQueue()->Count(), 0u);

  // A session left without End: the next page's stream has not started, and nothing reads it.
  streamer->StartStreaming(1024);
  streamer->Init(std::make_shared<MicrophoneStream>(mic), 0.1f);
  EXPECT_FALSE(streamer->IsStreaming());
  {
    Engine::LogCapture log;
    StepFrames(10, 1.0f / 60);
    EXPECT_FALSE(log.Contains("micClip is null")) << log.Count(Engine::LogType::Exception);
  }
  EXPECT_EQ(streamer->GetPcmChunkQueue()->Count(), 0u);

  streamer->Init(nullptr, 0.1f);
  EXPECT_THROW(streamer->StartStreaming(16000), Engine::InvalidOperationException);
  EXPECT_THROW(streamer->End(), Engine::InvalidOperationException);
}

}  // namespace
}  // namespace Common::VoiceRecorder

/*
 * Drives the microphone with sources held in memory and steps the frame clock by fixed amounts, so
 * positions and samples can be worked out beforehand. The tests cover a looping clip, one that
 * fills up and stops, and the requests that must give no clip.
 */
#include "platform/audio/Microphone.h"

#include <gtest/gtest.h>

#include "platform/assets/AudioCodec.h"
#include "platform/device/Application.h"
#include "platform/runtime/Log.h"
#include "platform/scene/WorldTest.h"

namespace Engine {
namespace {

class MicrophoneTest : public TestWorld {
 protected:
  // Grants the permission for each test, since Start refuses without it; the last test takes it
  // away again.
  void SetUp() override {
    TestWorld::SetUp();
    Permission::Script(Permission::Microphone, PermissionState::Granted, true);
  }
};

TEST_F(MicrophoneTest, FillsALoopingClipFromTheSourceAsFramesPass) {
  std::vector<float> ramp(1000);
  // Sample i holds i / 1000, so a value read back tells which source frame it came from.
  for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / 1000;
  auto source = std::make_shared<ClipCaptureSource>(AudioClip::FromSamples("voice", ramp, 1, 1000));
  Microphone::SetDevices({{"Built-in", 8000, 48000, source}});
  EXPECT_EQ(Microphone::devices(), (std::vector<std::string>{"Built-in"}));
  int lo = 0, hi = 0;
  Microphone::GetDeviceCaps("", lo, hi);
  EXPECT_EQ(lo, 8000);
  EXPECT_EQ(hi, 48000);
  // One second at 1000 Hz is a ring of 1000 frames, at the source's own rate, so clip and source
  // indices agree.
  auto clip = Microphone::Start("", true, 1, 1000);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->samples(), 1000);
  EXPECT_TRUE(Microphone::IsRecording(""));
  // 3 steps of 0.1 s at 1000 Hz write 300 frames.
  StepFrames(3, 0.1f);
  EXPECT_EQ(Microphone::GetPosition(""), 300);
  std::vector<float> got(1);
  clip->GetData(got, 250);
  EXPECT_FLOAT_EQ(got[0], 0.25f);
  // 8 more steps make 1100 frames in all, 100 past the end of the ring.
  StepFrames(8, 0.1f);
  EXPECT_EQ(Microphone::GetPosition(""), 100);  // wrapped round the ring
  Microphone::End("");
  EXPECT_FALSE(Microphone::IsRecording(""));
  EXPECT_EQ(Microphone::GetPosition(""), 0);
}

TEST_F(MicrophoneTest, NonLoopingClipStopsWhenFullAndWavFilesServeAsSource) {
  auto wav = AudioCodec::EncodeWav(std::vector<float>(16000, 0.5f), 1, 16000);
  auto clip = AudioCodec::Decode(wav, "file");
  Microphone::SetDevices({{"WAV", 16000, 16000, std::make_shared<ClipCaptureSource>(clip)}});
  // The clip has room for two seconds while the source holds one.
  auto recording = Microphone::Start("WAV", false, 2, 16000);
  // 2.5 seconds pass, more than the clip can take, so it must have stopped without End.
  StepFrames(25, 0.1f);
  EXPECT_FALSE(Microphone::IsRecording("WAV"));
  auto all = recording->AllSamples();
  EXPECT_NEAR(all[100], 0.5f, 1e-3);
  EXPECT_EQ(all[20000], 0.0f);  // the file ended after one second
}

TEST_F(MicrophoneTest, FailuresGiveNoClip) {
  LogCapture log;
  EXPECT_FALSE(Microphone::Start("", false, 5, 16000));
  Microphone::SetDevices({{"Mic", 16000, 48000, SignalCaptureSource::Sine(440)}});
  EXPECT_FALSE(Microphone::Start("Other", false, 5, 16000));
  EXPECT_FALSE(Microphone::Start("", false, 0, 16000));
  EXPECT_FALSE(Microphone::Start("", false, 5, 0));
  // Left until last because Start checks the permission before length and rate; denied earlier, it
  // would hide those two failures.
  Permission::Script(Permission::Microphone, PermissionState::Denied, false);
  EXPECT_FALSE(Microphone::Start("", false, 5, 16000));
  // One error for each refusal: no device, unknown name, zero length, zero rate, no permission.
  EXPECT_EQ(log.Count(LogType::Error, "Microphone"), 5);
}

}  // namespace
}  // namespace Engine

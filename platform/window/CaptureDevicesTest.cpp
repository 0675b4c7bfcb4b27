#include "platform/window/CaptureDevices.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "platform/device/Application.h"
#include "platform/runtime/Log.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TempFolder.h"

namespace Engine {
namespace {

// SDL's disk driver records from a file of raw samples in the format the device was opened
// with (16-bit mono at the rate asked), at the pace of real time.
class CaptureDevicesTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    Permission::Script(Permission::Microphone, PermissionState::Granted, true);
  }
  void TearDown() override {
    Microphone::SetDevices({});
    unsetenv("SDL_DISKAUDIOFILEIN");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    TestWorld::TearDown();
  }
  // A file of `samples` (16-bit) for the disk driver to hear.
  std::string HeardFile(const std::vector<int16_t>& samples) {
    std::string path = folder.Path() + "/heard.raw";
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(samples.data()),
               static_cast<std::streamsize>(samples.size() * sizeof(int16_t)));
    setenv("SDL_DISKAUDIOFILEIN", path.c_str(), 1);
    return path;
  }
  // Steps frames in real time until the microphone stops or `seconds` pass.
  static void RecordFor(double seconds) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (Microphone::IsRecording("") && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(16));
      Step();
    }
  }
  Peers::TempFolder folder;
};

TEST_F(CaptureDevicesTest, TheDiskDriversFileIsRecordedIntoTheClip) {
  std::vector<int16_t> tone(8000);
  for (size_t i = 0; i < tone.size(); ++i)
    tone[i] = static_cast<int16_t>(12000 * std::sin(2 * 3.14159265 * 440 * static_cast<double>(i) / 16000));
  HeardFile(tone);
  ASSERT_EQ(CaptureDevices::Install(), 1);
  ASSERT_EQ(Microphone::devices().size(), 1u);
  int lo = 0, hi = 0;
  Microphone::GetDeviceCaps("", lo, hi);
  EXPECT_EQ(lo, CaptureDevices::kMinFrequency);
  EXPECT_EQ(hi, CaptureDevices::kMaxFrequency);

  auto clip = Microphone::Start(Microphone::devices()[0], false, 1, 16000);
  ASSERT_TRUE(clip);
  EXPECT_TRUE(Microphone::IsRecording(""));
  RecordFor(5);
  // The one-second clip filled from the device and stopped by itself.
  EXPECT_FALSE(Microphone::IsRecording(""));
  auto recorded = clip->AllSamples();
  ASSERT_EQ(recorded.size(), 16000u);
  for (size_t i = 0; i < tone.size(); i += 97)
    ASSERT_NEAR(recorded[i], tone[i] / 32768.0f, 1e-4) << "sample " << i;
  // After the file, the driver hears silence.
  EXPECT_NEAR(recorded[12000], 0.0f, 1e-6);
}

TEST_F(CaptureDevicesTest, PositionFollowsWhatTheDeviceHeardAndEndStopsIt) {
  HeardFile(std::vector<int16_t>(32000, 8000));
  ASSERT_EQ(CaptureDevices::Install(), 1);
  auto clip = Microphone::Start("", true, 4, 16000);
  ASSERT_TRUE(clip);
  RecordFor(0.5);
  int position = Microphone::GetPosition("");
  // Real time, not the frame clock's: the frames stepped say less than the device heard.
  EXPECT_GT(position, 16000 * 0.25);
  EXPECT_LT(position, 16000 * 1.5);
  Microphone::End("");
  EXPECT_FALSE(Microphone::IsRecording(""));
  EXPECT_EQ(Microphone::GetPosition(""), 0);
  EXPECT_NEAR(clip->AllSamples()[100], 8000 / 32768.0f, 1e-4);
  // A second recording opens the device again.
  ASSERT_TRUE(Microphone::Start("", false, 1, 22050));
  RecordFor(0.3);
  EXPECT_GT(Microphone::GetPosition(""), 0);
  Microphone::End("");
}

TEST_F(CaptureDevicesTest, ADeviceThatCannotOpenGivesNoClipAndSaysWhy) {
  // A file the driver cannot open: the device refuses the recording.
  setenv("SDL_DISKAUDIOFILEIN", (folder.Path() + "/missing/heard.raw").c_str(), 1);
  ASSERT_EQ(CaptureDevices::Install(), 1);
  LogCapture log;
  EXPECT_FALSE(Microphone::Start("", false, 1, 16000));
  EXPECT_FALSE(Microphone::IsRecording(""));
  EXPECT_TRUE(log.Contains("cannot record at 16000 Hz"));
}

TEST_F(CaptureDevicesTest, ADeviceThatGoesAwayEndsTheRecordingWithWhatItHeard) {
  HeardFile(std::vector<int16_t>(32000, 8000));
  ASSERT_EQ(CaptureDevices::Install(), 1);
  auto clip = Microphone::Start("", false, 4, 16000);
  ASSERT_TRUE(clip);
  RecordFor(0.4);
  int heard = Microphone::GetPosition("");
  ASSERT_GT(heard, 0);
  // The sound system stops under the app, as when the device is unplugged.
  LogCapture log;
  SDL_AudioQuit();
  Step();
  EXPECT_FALSE(Microphone::IsRecording(""));
  EXPECT_TRUE(log.Contains("went away while recording"));
  EXPECT_NEAR(clip->AllSamples()[heard / 2], 8000 / 32768.0f, 1e-4);
}

TEST_F(CaptureDevicesTest, RecordingNeedsThePermission) {
  HeardFile(std::vector<int16_t>(1600, 8000));
  ASSERT_EQ(CaptureDevices::Install(), 1);
  Permission::Script(Permission::Microphone, PermissionState::Denied, false);
  LogCapture log;
  EXPECT_FALSE(Microphone::Start("", false, 1, 16000));
  EXPECT_TRUE(log.Contains("not permitted"));
}

}  // namespace
}  // namespace Engine

/*
 * Exercises the plugin on real files in a temporary folder. The first test writes a mono file,
 * decodes it with the engine's own AudioCodec and then runs a table of calls that must fail. The
 * second writes stereo and reads it back through the plugin, whole and in steps, before trying a
 * text file and a missing one.
 */
#include "platform/plugins/VorbisPlugin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "platform/assets/AudioCodec.h"
#include "platform/device/Files.h"
#include "tests/peers/TempFolder.h"

namespace {

TEST(VorbisPluginTest, WritesOneOggFileOrAStatusAndNoFile) {
  Peers::TempFolder temp;
  std::string path = (temp / "chunk.ogg");
  std::vector<float> samples(3200);
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.3f * std::sin(static_cast<float>(i) * 0.1f);
  ASSERT_EQ(WriteAllPcmDataToFile(path.c_str(), samples.data(), 3200, 1, 16000, 0.4f, 1024), VorbisPluginOk);
  auto clip = Engine::AudioCodec::DecodeOgg(Engine::Files::ReadAllBytes(path), "chunk");
  EXPECT_EQ(clip->samples(), 3200);
  EXPECT_EQ(clip->frequency(), 16000);

  struct Case {
    const char* path;
    int32_t length, channels, frequency;
    float quality;
    int32_t status;
  };
  std::string bad = (temp / "bad.ogg");
  // The folder is never created, so the arguments pass and opening the file is what fails.
  std::string noFolder = (temp / "missing/bad.ogg");
  // Each row spoils one thing: 3199 floats, for instance, do not divide into 2 channels.
  for (auto c : {Case{nullptr, 3200, 1, 16000, 0.4f, VorbisPluginInvalidArgument},
                 Case{bad.c_str(), 0, 1, 16000, 0.4f, VorbisPluginInvalidArgument},
                 Case{bad.c_str(), 3199, 2, 16000, 0.4f, VorbisPluginInvalidArgument},
                 Case{bad.c_str(), 3200, 1, 0, 0.4f, VorbisPluginInvalidArgument},
                 Case{bad.c_str(), 3200, 1, 16000, NAN, VorbisPluginInvalidArgument},
                 Case{bad.c_str(), 3200, 1, 16000, 7.0f, VorbisPluginInvalidArgument},
                 Case{noFolder.c_str(), 3200, 1, 16000, 0.4f, VorbisPluginFileOpen}}) {
    EXPECT_EQ(
        WriteAllPcmDataToFile(c.path, samples.data(), c.length, c.channels, c.frequency, c.quality, 1024),
        c.status);
  }
  // The rows using this path are rejected before the file would be created.
  EXPECT_FALSE(std::filesystem::exists(bad));
}

}  // namespace

TEST(VorbisPluginTest, ReadsBackWhatItWroteWholeOrInSteps) {
  Peers::TempFolder temp;
  std::string path = (temp / "stereo.ogg");
  std::vector<float> samples(2 * 4000);
  // i / 2 gives both channels of a frame the same value.
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.3f * std::sin(static_cast<float>(i / 2) * 0.05f);
  ASSERT_EQ(WriteAllPcmDataToFile(path.c_str(), samples.data(), 8000, 2, 22050, 0.4f, 1024), VorbisPluginOk);

  // Widening char by char is correct only while the path is ASCII.
  std::u16string wide(path.begin(), path.end());
  float* all = nullptr;
  int32_t length = 0, channels = 0, frequency = 0;
  ASSERT_EQ(ReadAllPcmDataFromFile(wide.c_str(), &all, &length, &channels, &frequency, 1000), VorbisPluginOk);
  EXPECT_EQ(length, 8000);
  EXPECT_EQ(channels, 2);
  EXPECT_EQ(frequency, 22050);
  // Lossy, but the wave comes back.
  double error = 0;
  // Compares floats 1000 to 6999, which are frames 500 to 3499, leaving out both ends of the clip.
  for (int32_t i = 1000; i < 7000; ++i) error = std::max(error, std::abs(double(all[i]) - samples[i]));
  EXPECT_LT(error, 0.1);
  EXPECT_EQ(FreeSamplesArrayNativeMemory(&all), VorbisPluginOk);
  EXPECT_EQ(all, nullptr);

  // In steps of whole frames, ending with 0.
  void* stream = OpenReadFileStream(path.c_str(), &channels, &frequency);
  ASSERT_NE(stream, nullptr);
  // An odd size on purpose: with two channels each read may fill at most 300 of the 301 floats.
  std::vector<float> step(301);
  int32_t total = 0, got = 0;
  while ((got = ReadFromFileStream(stream, step.data(), 301)) > 0) {
    EXPECT_EQ(got % 2, 0);
    EXPECT_LE(got, 300);
    total += got;
  }
  // Tells a clean end from a failure, which would be negative and also stop the loop.
  EXPECT_EQ(got, 0);
  EXPECT_EQ(total, 8000);
  EXPECT_EQ(CloseFileStream(stream), VorbisPluginOk);

  // Not an Ogg file, or none at all.
  std::string text = (temp / "text.ogg");
  Engine::Files::WriteAllText(text, "not a stream");
  std::u16string wideText(text.begin(), text.end());
  EXPECT_EQ(ReadAllPcmDataFromFile(wideText.c_str(), &all, &length, &channels, &frequency, 1000),
            VorbisPluginFileRead);
  EXPECT_EQ(all, nullptr);
  // length still held 8000 from the first read, so 0 shows that a failure resets it.
  EXPECT_EQ(length, 0);
  EXPECT_EQ(OpenReadFileStream(text.c_str(), &channels, &frequency), nullptr);
  EXPECT_EQ(OpenReadFileStream((temp / "missing.ogg").c_str(), &channels, &frequency), nullptr);
}

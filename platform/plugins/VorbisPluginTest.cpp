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
  std::string noFolder = (temp / "missing/bad.ogg");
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
  EXPECT_FALSE(std::filesystem::exists(bad));
}

}  // namespace

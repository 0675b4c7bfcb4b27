/*
 * Checks the encoders by decoding what they produce and comparing channels, rate and frame count
 * with the input. The native encoder is also held to leaving its folder empty, after success and
 * after failure alike. The managed encoder differs in dropping an incomplete last block, and the
 * logging wrapper is tested around it.
 */
#include "speech/recognition/NativePcmEncoder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "platform/assets/AudioCodec.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "speech/recognition/LoggedPcmEncoder.h"
#include "speech/recognition/ManagedPcmEncoder.h"
#include "tests/peers/TempFolder.h"

namespace VeskSpeechModule::SpeechRecognition {
namespace {

// Builds a 440 Hz sine with interleaved channels: frame i of channel c sits at i * channels + c,
// and every channel carries the same wave.
std::vector<float> Tone(int frames, int channels, int rate) {
  std::vector<float> out(static_cast<size_t>(frames) * channels);
  for (int i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c)
      out[static_cast<size_t>(i) * channels + c] = 0.4f * std::sin(2 * 3.14159265 * 440 * i / rate);
  return out;
}

size_t Entries(const std::string& folder) {
  return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

TEST(NativePcmEncoderTest, EachChunkIsOneWholeOggFileAndNoFileStaysBehind) {
  Peers::TempFolder temp;
  // Two levels that do not exist yet, so the constructor has to create the parent as well.
  std::string folder = (std::filesystem::path(temp.Path()) / "cache" / "speech").string();
  NativePcmEncoder encoder(folder);
  EXPECT_TRUE(std::filesystem::is_directory(folder));

  struct Case {
    int frames, channels, rate;
  };
  // None of these lengths is a multiple of 1024, yet the native encoder must give back the exact
  // frame count.
  for (auto [frames, channels, rate] : {Case{3200, 1, 16000}, Case{1600, 1, 16000}, Case{4410, 2, 44100}}) {
    auto bytes = encoder.Encode(Tone(frames, channels, rate), channels, rate);
    auto clip = Engine::AudioCodec::DecodeOgg(bytes, "chunk");
    EXPECT_EQ(clip->channels(), channels);
    EXPECT_EQ(clip->frequency(), rate);
    EXPECT_EQ(clip->samples(), frames);
    EXPECT_EQ(Entries(folder), 0u);
  }
  EXPECT_TRUE(encoder.Encode({}, 1, 16000).empty());

  // A NaN in the microphone's data is encoded as silence rather than breaking the stream.
  auto withNan = Tone(1600, 1, 16000);
  withNan[100] = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(Engine::AudioCodec::DecodeOgg(encoder.Encode(withNan, 1, 16000), "nan")->samples(), 1600);
}

TEST(NativePcmEncoderTest, LibraryFailureNamesTheStatusAndLeavesNoFile) {
  Peers::TempFolder temp;
  NativePcmEncoder encoder(temp.Path());
  // Three floats cannot be two channels.
  try {
    encoder.Encode(std::vector<float>{0.1f, 0.2f, 0.3f}, 2, 16000);
    FAIL() << "no error";
  } catch (const Engine::Exception& e) {
    EXPECT_STREQ(e.what(), "VorbisPlugin error: 1");
  }
  // A channel count of zero must surface as an exception too, again without leaving a file.
  EXPECT_THROW(encoder.Encode(Tone(160, 1, 16000), 0, 16000), Engine::Exception);
  EXPECT_EQ(Entries(temp.Path()), 0u);
}

TEST(NativePcmEncoderTest, ManagedEncoderKeepsWholeBlocksOnly) {
  ManagedPcmEncoder encoder;
  EXPECT_TRUE(encoder.Encode({}, 1, 16000).empty());
  // 1600 frames hold one block of 1024; the remaining 576 are dropped.
  EXPECT_EQ(Engine::AudioCodec::DecodeOgg(encoder.Encode(Tone(1600, 1, 16000), 1, 16000), "a")->samples(),
            1024);
  // Shorter than a block: headers and the end of the stream only, still a valid file.
  auto shortChunk = encoder.Encode(Tone(1000, 1, 16000), 1, 16000);
  EXPECT_FALSE(shortChunk.empty());
  EXPECT_EQ(std::string(shortChunk.begin(), shortChunk.begin() + 4), "OggS");
  // Blocks are counted in frames, not floats: these 4096 floats are 2048 stereo frames, two whole
  // blocks, so nothing is lost.
  EXPECT_EQ(Engine::AudioCodec::DecodeOgg(encoder.Encode(Tone(2048, 2, 16000), 2, 16000), "b")->samples(),
            2048);
}

TEST(NativePcmEncoderTest, LoggedEncoderWritesOneLinePerChunk) {
  std::vector<std::string> lines;
  int sink = Engine::Log::AddSink([&](const Engine::LogEntry& e) { lines.push_back(e.message); });
  LoggedPcmEncoder logged(std::make_shared<ManagedPcmEncoder>());
  auto bytes = logged.Encode(Tone(2048, 1, 16000), 1, 16000);
  // Removed before the checks, since the sink writes to the local vector by reference.
  Engine::Log::RemoveSink(sink);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0].starts_with("Encode Duration: ")) << lines[0];
  EXPECT_NE(lines[0].find("ms\nPcm byte count: 2048\nOgg byte count: " + std::to_string(bytes.size())),
            std::string::npos)
      << lines[0];
  EXPECT_THROW(LoggedPcmEncoder(nullptr), Engine::ArgumentNullException);
}

}  // namespace
}  // namespace VeskSpeechModule::SpeechRecognition

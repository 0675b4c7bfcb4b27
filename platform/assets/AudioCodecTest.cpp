#include "platform/assets/AudioCodec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "platform/runtime/Errors.h"

namespace Engine {
namespace {

std::vector<float> Sine(int frames, int channels, int rate, float hz) {
  std::vector<float> s(static_cast<size_t>(frames) * channels);
  for (int i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c) s[i * channels + c] = 0.5f * std::sin(2 * 3.14159265f * hz * i / rate);
  return s;
}

TEST(AudioCodecTest, WavRoundTripKeepsShapeAndSamples) {
  auto samples = Sine(22050, 2, 22050, 440);
  auto wav = AudioCodec::EncodeWav(samples, 2, 22050);
  EXPECT_EQ(AudioCodec::Detect(wav), AudioType::Wav);
  auto clip = AudioCodec::Decode(wav, "tone");
  EXPECT_EQ(clip->name(), "tone");
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->frequency(), 22050);
  EXPECT_EQ(clip->samples(), 22050);
  EXPECT_FLOAT_EQ(clip->length(), 1.0f);
  auto back = clip->AllSamples();
  for (size_t i = 0; i < samples.size(); i += 97) ASSERT_NEAR(back[i], samples[i], 1.0 / 16000) << i;
}

TEST(AudioCodecTest, WavSampleEncodings) {
  // One chunk per encoding: 8-bit unsigned, 24-bit and 32-bit float, each holding half scale.
  auto make = [](uint16_t format, uint16_t bits, std::vector<uint8_t> sample) {
    std::vector<uint8_t> w = {'R', 'I', 'F', 'F', 0,   0,   0,  0, 'W', 'A',
                              'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0,   0};
    uint16_t align = bits / 8;
    uint8_t fmt[16] = {uint8_t(format), 0, 1, 0, 0x40, 0x1F, 0, 0, 0, 0, 0, 0, uint8_t(align), 0,
                       uint8_t(bits),   0};
    w.insert(w.end(), fmt, fmt + 16);
    w.insert(w.end(), {'d', 'a', 't', 'a', uint8_t(sample.size()), 0, 0, 0});
    w.insert(w.end(), sample.begin(), sample.end());
    return w;
  };
  float half = 0.5f;
  uint8_t f[4];
  std::memcpy(f, &half, 4);
  struct Case {
    std::vector<uint8_t> wav;
    float value;
  };
  for (auto& c : {Case{make(1, 8, {192}), 0.5f}, Case{make(1, 24, {0, 0, 0x40}), 0.5f},
                  Case{make(3, 32, {f[0], f[1], f[2], f[3]}), 0.5f}, Case{make(1, 16, {0, 0x80}), -1.0f}}) {
    auto clip = AudioCodec::DecodeWav(c.wav, "x");
    ASSERT_EQ(clip->samples(), 1);
    EXPECT_EQ(clip->frequency(), 8000);
    EXPECT_FLOAT_EQ(clip->AllSamples()[0], c.value);
  }
}

TEST(AudioCodecTest, OggVorbisDecodesToTheEncodedLength) {
  auto samples = Sine(44100, 2, 44100, 440);
  auto ogg = AudioCodec::EncodeOgg(samples, 2, 44100);
  EXPECT_EQ(AudioCodec::Detect(ogg), AudioType::OggVorbis);
  auto clip = AudioCodec::Decode(ogg, "ogg");
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->frequency(), 44100);
  EXPECT_EQ(clip->samples(), 44100);
  auto back = clip->AllSamples();
  double err = 0;
  for (size_t i = 0; i < back.size(); ++i) err += std::fabs(back[i] - samples[i]);
  EXPECT_LT(err / back.size(), 0.05);
}

TEST(AudioCodecTest, Mp3DecodesThroughLame) {
  auto samples = Sine(16000, 1, 16000, 300);
  auto mp3 = AudioCodec::EncodeMp3(samples, 1, 16000);
  EXPECT_EQ(AudioCodec::Detect(mp3), AudioType::Mpeg);
  auto clip = AudioCodec::Decode(mp3, "mp3");
  EXPECT_EQ(clip->channels(), 1);
  EXPECT_EQ(clip->frequency(), 16000);
  // The encoder adds its delay and padding: the clip is about one second, never shorter.
  EXPECT_GE(clip->samples(), 16000);
  EXPECT_LT(clip->samples(), 16000 + 4 * 1152);
  float peak = 0;
  for (float s : clip->AllSamples()) peak = std::max(peak, std::fabs(s));
  EXPECT_NEAR(peak, 0.5f, 0.1f);
}

TEST(AudioCodecTest, BrokenFilesAreErrors) {
  auto wav = AudioCodec::EncodeWav(Sine(100, 1, 8000, 100), 1, 8000);
  std::vector<uint8_t> noData(wav.begin(), wav.begin() + 36);
  std::vector<uint8_t> badOgg = {'O', 'g', 'g', 'S', 1, 2, 3, 4, 5, 6, 7, 8};
  std::vector<uint8_t> badMp3 = {'I', 'D', '3', 3, 0, 0, 0, 0, 0, 2, 1, 2};
  std::vector<uint8_t> text = {'h', 'e', 'l', 'l', 'o'};
  for (const auto& b : {noData, badOgg, badMp3, text})
    EXPECT_THROW(AudioCodec::Decode(b, "x"), InvalidDataException);
}

TEST(AudioClipTest, CreateGetAndSetDataWrapRoundTheRing) {
  auto clip = AudioClip::Create("newClip", 4, 2, 8000);
  EXPECT_FLOAT_EQ(clip->length(), 0.0005f);
  std::vector<float> in = {1, 2, 3, 4, 5, 6};
  ASSERT_TRUE(clip->SetData(in, 3));  // frame 3 then wraps to frames 0 and 1
  std::vector<float> out(8);
  ASSERT_TRUE(clip->GetData(out, 0));
  EXPECT_EQ(out, (std::vector<float>{3, 4, 5, 6, 0, 0, 1, 2}));
  EXPECT_FALSE(clip->GetData(out, 4));
  EXPECT_FALSE(clip->GetData(out, -1));
  EXPECT_THROW(AudioClip::Create("x", 0, 1, 8000), ArgumentException);
  EXPECT_THROW(AudioClip::Create("x", 1, 0, 8000), ArgumentException);
  EXPECT_THROW(AudioClip::Create("x", 1, 1, 0), ArgumentException);
  clip->Destroy();
  EXPECT_FALSE(clip->GetData(out, 0));
  EXPECT_EQ(clip->length(), 0);
}

}  // namespace
}  // namespace Engine

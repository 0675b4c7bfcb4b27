#include "platform/assets/AudioCodec.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "platform/runtime/Errors.h"
#include "tests/peers/TempFolder.h"

extern char** environ;

namespace Engine {
namespace {

namespace fs = std::filesystem;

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

// The `lame` command, run without a shell; its exit status.
int RunLame(std::vector<std::string> args) {
  args.insert(args.begin(), {"lame", "--quiet"});
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid;
  int spawned = posix_spawnp(&pid, "lame", &quiet, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (spawned != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<uint8_t> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The encoder delay and padding written in a LAME information frame, read from the bytes.
struct EncoderGap {
  int delay = 0, padding = 0;
};
std::optional<EncoderGap> ReadLameTag(const std::vector<uint8_t>& mp3) {
  size_t start = 0;
  if (mp3.size() > 10 && std::memcmp(mp3.data(), "ID3", 3) == 0)
    start = 10 + ((mp3[6] & 0x7F) << 21 | (mp3[7] & 0x7F) << 14 | (mp3[8] & 0x7F) << 7 | (mp3[9] & 0x7F));
  for (size_t p = start; p + 200 < mp3.size() && p < start + 64; ++p) {
    if (std::memcmp(&mp3[p], "Info", 4) != 0 && std::memcmp(&mp3[p], "Xing", 4) != 0) continue;
    uint32_t flags = mp3[p + 7];
    size_t q = p + 8 + ((flags & 1) ? 4 : 0) + ((flags & 2) ? 4 : 0) + ((flags & 4) ? 100 : 0) +
               ((flags & 8) ? 4 : 0);
    if (q + 24 > mp3.size() || std::memcmp(&mp3[q], "LAME", 4) != 0) return std::nullopt;
    // Encoder name (9), revision, low-pass, peak (4), two gains (2 + 2), flags, bit rate: then
    // 12 bits of delay and 12 of padding.
    const uint8_t* d = &mp3[q + 21];
    return EncoderGap{d[0] << 4 | d[1] >> 4, (d[1] & 0x0F) << 8 | d[2]};
  }
  return std::nullopt;
}

class Mp3InteropTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(RunLame({"--version"}), 0) << "the lame command is missing (scripts/setup.sh installs it)";
  }
  Peers::TempFolder temp_;
  fs::path folder_{temp_.Path()};
};

TEST_F(Mp3InteropTest, FilesOfTheLameCommandDecodeToTheirWholeLength) {
  struct Case {
    int frames, channels, rate;
    std::vector<std::string> options;
  };
  const Case cases[] = {
      {700, 1, 16000, {"-b", "64"}},
      {1152 * 3, 2, 44100, {"-b", "128"}},
      {44100 + 17, 2, 44100, {}},
      {48000 * 2 + 333, 1, 48000, {"-V", "4"}},
      {22050 * 3 + 1, 2, 22050, {"-b", "64"}},
      {30000, 2, 32000, {"--add-id3v2", "--tt", "Tone"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.frames) + " frames, " + std::to_string(c.rate) + " Hz");
    auto wav = folder_ / "in.wav", mp3 = folder_ / "in.mp3";
    WriteFile(wav, AudioCodec::EncodeWav(Sine(c.frames, c.channels, c.rate, 330), c.channels, c.rate));
    std::vector<std::string> args = c.options;
    args.insert(args.end(), {wav.string(), mp3.string()});
    ASSERT_EQ(RunLame(args), 0);
    auto bytes = ReadFile(mp3);
    auto gap = ReadLameTag(bytes);
    ASSERT_TRUE(gap);
    auto clip = AudioCodec::DecodeMp3(bytes, "x");
    EXPECT_EQ(clip->channels(), c.channels);
    EXPECT_EQ(clip->frequency(), c.rate);
    EXPECT_GE(clip->samples(), c.frames);
    EXPECT_LE(clip->samples(), c.frames + gap->delay + gap->padding);
  }
}

TEST_F(Mp3InteropTest, EncodedFilesKeepTheRateAndDecodeToTheExactLengthWithTheLameCommand) {
  struct Case {
    int frames, channels, rate, kbps;
  };
  for (auto c : {Case{44100, 2, 44100, 96}, Case{16000 * 2 + 77, 1, 16000, 96}, Case{5000, 2, 48000, 128},
                 Case{22050 + 1151, 1, 22050, 64}, Case{900, 1, 8000, 32}}) {
    SCOPED_TRACE(std::to_string(c.frames) + " frames, " + std::to_string(c.rate) + " Hz");
    auto samples = Sine(c.frames, c.channels, c.rate, 440);
    auto bytes = AudioCodec::EncodeMp3(samples, c.channels, c.rate, c.kbps);
    auto mp3 = folder_ / "ours.mp3", wav = folder_ / "ours.wav";
    WriteFile(mp3, bytes);
    ASSERT_EQ(RunLame({"--decode", mp3.string(), wav.string()}), 0);
    auto decoded = AudioCodec::DecodeWav(ReadFile(wav), "back");
    EXPECT_EQ(decoded->frequency(), c.rate);
    EXPECT_EQ(decoded->channels(), c.channels);
    EXPECT_EQ(decoded->samples(), c.frames);

    // Our own decoder gives the same rate and at most the delay and padding the tag states.
    auto gap = ReadLameTag(bytes);
    ASSERT_TRUE(gap);
    auto clip = AudioCodec::DecodeMp3(bytes, "ours");
    EXPECT_EQ(clip->frequency(), c.rate);
    EXPECT_GE(clip->samples(), c.frames);
    EXPECT_LE(clip->samples(), c.frames + gap->delay + gap->padding);
  }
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

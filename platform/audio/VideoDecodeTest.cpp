// The video player decoding generated clips: the colour and the tone of each second at its time,
// seeking, pausing, looping, speed, the sound's volume and mute, and every kind of bad input.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/assets/VideoClip.h"
#include "platform/audio/VideoTestKitTest.h"
#include "platform/runtime/Errors.h"

namespace Engine {
namespace {

// The default plan, 3 seconds of 64 x 36 at 10 pictures a second. The tests take their expected
// colours and tones from it, so a change there carries over to them.
const TestClips::ClipPlan kSpec{};

// Encoded on first use and kept for the whole run, so the tests share one encoding.
const std::vector<uint8_t>& ThreeSeconds() {
  static const std::vector<uint8_t> bytes = TestClips::Make(kSpec);
  return bytes;
}

std::shared_ptr<VideoClip> Clip() { return VideoClip::FromFile(ThreeSeconds(), "three"); }

class VideoDecodeTest : public VideoTestWorld {
 protected:
  // Installs a new output each time. Tests that loop over cases call this again, so the sound of
  // one case cannot count towards the next.
  void SetUp() override {
    VideoTestWorld::SetUp();
    output = std::make_shared<CapturedOutput>();
    AudioSystem::SetOutput(output);
  }
  std::shared_ptr<CapturedOutput> output;
};

TEST(VideoClipFileTest, AFileGivesItsLengthSizeRateAndSound) {
  auto clip = Clip();
  // 30 pictures at 10 a second are 3 seconds; the tolerance leaves room for sound, which is padded
  // to whole blocks.
  EXPECT_NEAR(clip->length(), 3.0, 0.05);
  EXPECT_EQ(clip->width(), 64);
  EXPECT_EQ(clip->height(), 36);
  EXPECT_NEAR(clip->frameRate(), 10, 1e-6);
  EXPECT_EQ(clip->frameCount(), 30u);
  EXPECT_TRUE(clip->hasAudio());
  ASSERT_TRUE(clip->data());
  EXPECT_EQ(clip->data()->size(), ThreeSeconds().size());
}

// Each second's colour is drawn while the clock is in it, and the mix carries that second's tone.
TEST_F(VideoDecodeTest, ColoursAndTonesFollowTheClipsTime) {
  auto* player = NewPlayer();
  player->clip = Clip();
  player->Prepare();
  // Waits for either outcome, so a failure is reported with its text and does not run into the
  // time limit.
  ASSERT_TRUE(StepUntil([&] { return player->isPrepared() || Has("error"); })) << error;
  ASSERT_FALSE(Has("error")) << error;
  EXPECT_NEAR(player->length(), 3.0, 0.05);
  EXPECT_TRUE(Near(Centre(*player), kSpec.colours[0])) << RgbText(Centre(*player));
  // Drops what was mixed before playback, so the offsets recorded below start at zero.
  output->samples.clear();
  player->Play();
  // What one check saw: the clip time, the colour at the centre and the range of output samples
  // that belongs to it.
  struct Seen {
    double time;
    TestClips::Rgb colour;
    std::size_t from, to;
  };
  std::vector<Seen> seen;
  // The condition doubles as a recorder: it stores a snapshot at each check and ends the wait at
  // the end event.
  ASSERT_TRUE(StepUntil([&] {
    std::size_t from = output->samples.size();
    seen.push_back({player->time(), Centre(*player), from, from});
    return Has("end");
  }));
  // A snapshot's sound runs until the next one begins. The last keeps an empty range.
  for (std::size_t i = 0; i + 1 < seen.size(); ++i) seen[i].to = seen[i + 1].from;
  for (int second = 0; second < 3; ++second) {
    std::vector<float> mixed;
    int frames = 0;
    for (const Seen& s : seen) {
      // Uses the middle of each second, 1.2 to 1.8 for the second one, so that pictures and sound
      // near a change cannot blur the result.
      if (s.time < second + 0.2 || s.time > second + 0.8) continue;
      ++frames;
      EXPECT_TRUE(Near(s.colour, kSpec.colours[second])) << "at " << s.time << " " << RgbText(s.colour);
      mixed.insert(mixed.end(), output->samples.begin() + static_cast<std::ptrdiff_t>(s.from),
                   output->samples.begin() + static_cast<std::ptrdiff_t>(s.to));
    }
    // Guards against a vacuous pass: without enough snapshots the colour checks above would have
    // tested little or nothing.
    EXPECT_GT(frames, 10) << second;
    for (int other = 0; other < 3; ++other) {
      // The clip's tones have an amplitude of 0.5. The second's own tone must come through clearly
      // and the other two must be almost absent, which shows that sound and clock agree.
      double strength = ToneStrength(mixed, kSpec.tones[other]);
      if (other == second)
        EXPECT_GT(strength, 0.3) << "second " << second;
      else
        EXPECT_LT(strength, 0.05) << "second " << second << " tone " << other;
    }
  }
  // Compares the whole list, so an extra or repeated event fails as well.
  EXPECT_EQ(events, (std::vector<std::string>{"prepared", "started", "end"}));
  EXPECT_FALSE(player->isPlaying());
  EXPECT_NEAR(player->time(), 3.0, 0.05);
  // The clip has 30 pictures; the limit allows for some that are skipped.
  EXPECT_GT(player->drawnFrames(), 20u);
}

// A seek shows the picture of its time at once, also while paused; a pause holds the time and the
// sound; a looping clip starts again after its end; twice the speed plays a second in half.
TEST_F(VideoDecodeTest, SeekPauseLoopAndSpeed) {
  auto* player = NewPlayer();
  player->clip = Clip();
  // Play is called without Prepare here, so the player has to prepare itself.
  player->Play();
  ASSERT_TRUE(StepUntil([&] { return player->time() > 0.3; }));
  player->Pause();
  player->SetTime(2.5);
  // Time 2.5 lies in the third second, so the third colour has to appear although the player is
  // paused.
  ASSERT_TRUE(StepUntil([&] { return Near(Centre(*player), kSpec.colours[2]); }, 10))
      << RgbText(Centre(*player));
  output->samples.clear();
  StepFrames(10, kDt);
  // Compared exactly, because a paused clock must not move at all.
  EXPECT_EQ(player->time(), 2.5);
  EXPECT_FALSE(player->isPlaying());
  // Silence has to be complete too: the peak is exactly 0 over the ten paused steps.
  EXPECT_EQ(Peak(output->samples), 0);

  player->SetTime(1.2);
  player->Play();
  ASSERT_TRUE(StepUntil([&] { return player->time() > 1.4; }, 10));
  EXPECT_TRUE(Near(Centre(*player), kSpec.colours[1])) << RgbText(Centre(*player));

  player->isLooping = true;
  // Both conditions are needed: the time is already past 0.3 when the wait begins, and the end
  // event is what shows that the clip came round.
  ASSERT_TRUE(StepUntil([&] { return Has("end") && player->time() > 0.3; }));
  EXPECT_TRUE(player->isPlaying());
  // A time below 1 together with the first colour proves that playback began again from the start.
  EXPECT_LT(player->time(), 1.0);
  EXPECT_TRUE(Near(Centre(*player), kSpec.colours[0])) << RgbText(Centre(*player));
  EXPECT_EQ(Count("end"), 1);

  player->isLooping = false;
  player->playbackSpeed = 2;
  player->SetTime(1.0);
  ASSERT_TRUE(StepUntil([&] { return player->time() > 1.05; }, 10));
  // The worker decodes a second of sound ahead meanwhile.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  double from = player->time();
  // 0.25 s of frames at twice the speed should move the clip by 0.5 s.
  StepFrames(15, kDt);  // a quarter of a second
  EXPECT_NEAR(player->time() - from, 0.5, 0.1);

  // Unlike a pause, a stop gives up the prepared state and returns the time to 0.
  player->Stop();
  EXPECT_FALSE(player->isPrepared());
  EXPECT_EQ(player->time(), 0);
}

// The sound goes through the audio source on the player's object: its volume and mute.
TEST_F(VideoDecodeTest, SoundFollowsTheAudioSourceAndTheDirectVolume) {
  // The expected peak is the clip's amplitude of 0.5 times the volume, so half volume gives 0.25;
  // mute and the mode None give 0.
  struct Case {
    VideoAudioOutputMode mode;
    float volume;
    bool mute;
    double peak;
  } cases[] = {
      {VideoAudioOutputMode::Direct, 1.0f, false, 0.5},
      {VideoAudioOutputMode::Direct, 0.5f, false, 0.25},
      {VideoAudioOutputMode::Direct, 1.0f, true, 0},
      {VideoAudioOutputMode::AudioSource, 0.5f, false, 0.25},
      {VideoAudioOutputMode::AudioSource, 1.0f, true, 0},
      {VideoAudioOutputMode::None, 1.0f, false, 0},
  };
  for (const Case& c : cases) {
    // Starts each case afresh, with its own output and, after the next line, no earlier events.
    SetUp();
    events.clear();
    auto* player = NewPlayer();
    player->audioOutputMode = c.mode;
    // The volume and mute are set on the component that the mode reads, the audio source here and
    // the player's first track otherwise.
    if (c.mode == VideoAudioOutputMode::AudioSource) {
      auto* audio = player->gameObject()->AddComponent<AudioSource>();
      audio->playOnAwake = false;
      audio->SetVolume(c.volume);
      audio->mute = c.mute;
    } else {
      player->SetDirectAudioVolume(0, c.volume);
      player->SetDirectAudioMute(0, c.mute);
    }
    player->clip = Clip();
    player->Play();
    ASSERT_TRUE(StepUntil([&] { return player->time() > 0.3; }));
    // Measures from 0.3 to 0.8 s, after the start and within the first tone, so a change of tone
    // plays no part in the peak.
    output->samples.clear();
    ASSERT_TRUE(StepUntil([&] { return player->time() > 0.8; }));
    EXPECT_NEAR(Peak(output->samples), c.peak, 0.06) << static_cast<int>(c.mode) << " " << c.volume;
  }
}

// Bad files raise the error event with words and never the end; nothing crashes or hangs.
TEST_F(VideoDecodeTest, BadFilesRaiseTheErrorEvent) {
  const auto& good = ThreeSeconds();
  // The index stands at the front of the MP4, so half the file still has a whole header and import
  // accepts it; the fault shows while decoding.
  std::vector<uint8_t> half(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
  std::vector<uint8_t> headerOnly(good.begin(), good.begin() + 600);
  std::vector<uint8_t> noise = good;
  // Everything after the movie header is noise: no picture decodes.
  for (std::size_t i = noise.size() / 5; i < noise.size(); ++i) noise[i] = static_cast<uint8_t>(i * 131 + 7);
  std::vector<uint8_t> badHeader = good;
  // Overwrites bytes 40 to 399 and leaves the start and the length of the file as they were.
  for (std::size_t i = 40; i < 400 && i < badHeader.size(); ++i) badHeader[i] = static_cast<uint8_t>(i * 17);
  // The PNG signature and the beginning of its first chunk, enough to be known as a picture.
  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  std::string wav = "RIFF\x24\x00\x00\x00WAVEfmt ";
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* words;   // in the error text
    bool importRefuses;  // VideoClip::FromFile tells from the header alone
  } cases[] = {
      {"empty", {}, "no video", true},
      {"header only", headerOnly, "", true},
      {"half", half, "", false},
      {"noise after the header", noise, "", false},
      {"damaged header", badHeader, "", true},
      {"a picture named .mp4", png, "no video", true},
      {"a sound named .mp4", std::vector<uint8_t>(wav.begin(), wav.end()), "no video", true},
      {"a frame of 100000 x 100000", TestClips::HugeFrameHeader(100000, 100000), "100000 x 100000", true},
      {"a frame of 8192 x 8192", TestClips::HugeFrameHeader(8192, 8192), "frame size", true},
  };
  // The process id keeps runs at the same time out of each other's folder.
  auto folder = std::filesystem::temp_directory_path() / ("lumeno-bad-videos-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  for (const Case& c : cases) {
    SetUp();
    events.clear();
    error.clear();
    auto path = folder / "clip.mp4";
    // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
    // before the player opens the path. It also replaces the file of the case before.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(c.bytes.data()), static_cast<std::streamsize>(c.bytes.size()));
    auto* player = NewPlayer();
    player->source = VideoSource::Url;
    player->url = "file://" + path.string();
    player->Play();
    // Waits for the end event as well, so a player that wrongly finishes fails the checks below
    // instead of using up the time limit.
    ASSERT_TRUE(StepUntil([&] { return Has("error") || Has("end"); }, 30)) << c.name;
    EXPECT_TRUE(Has("error")) << c.name;
    EXPECT_FALSE(Has("end")) << c.name;
    EXPECT_NE(error.find(c.words), std::string::npos) << c.name << ": " << error;
    // The message has to name the file, so that a user can tell which one is bad.
    EXPECT_NE(error.find(path.string()), std::string::npos) << c.name << ": " << error;
    EXPECT_FALSE(player->isPlaying()) << c.name;
    // Import gets the same bytes directly. The two cases marked false have a usable header and
    // fail later, when pictures are decoded.
    if (c.importRefuses) {
      EXPECT_THROW(VideoClip::FromFile(c.bytes, c.name), InvalidDataException) << c.name;
    }
  }
  std::filesystem::remove_all(folder);
}

// The container is read from the bytes, not from the name: an MP4 named .mkv plays.
TEST_F(VideoDecodeTest, AnotherExtensionStillPlaysAVideo) {
  auto path = std::filesystem::temp_directory_path() / ("lumeno-named-" + std::to_string(getpid()) + ".mkv");
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(ThreeSeconds().data()),
             static_cast<std::streamsize>(ThreeSeconds().size()));
  // The colours stay at their defaults, so kSpec still gives the expected picture; container and
  // video codec differ.
  TestClips::ClipPlan mkv;
  mkv.container = "matroska";
  mkv.videoEncoder = "mpeg4";
  // The first source is the misnamed file, opened by URL; the word matroska selects a clip made in
  // memory.
  for (const std::string& source : {path.string(), std::string("matroska")}) {
    SetUp();
    events.clear();
    auto* player = NewPlayer();
    if (source == "matroska") {
      player->clip = VideoClip::FromFile(TestClips::Make(mkv), "mkv");
    } else {
      player->source = VideoSource::Url;
      player->url = source;
    }
    player->Play();
    // Stops past 1.5 s, in the second that shows the second colour.
    ASSERT_TRUE(StepUntil([&] { return player->time() > 1.5 || Has("error"); })) << error;
    EXPECT_TRUE(Near(Centre(*player), kSpec.colours[1])) << source << " " << RgbText(Centre(*player));
  }
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace Engine

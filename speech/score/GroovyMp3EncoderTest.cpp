/*
 * Checks the encoder and decoder against each other: synthetic clips are encoded, cut to the
 * reported length and decoded again, and the frame counts show what was kept. Lossy coding and
 * padding rule out an exact comparison, so lengths are checked by bounds.
 */
#include "speech/score/GroovyMp3Encoder.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/io/Stream.h"
#include "platform/assets/AudioCodec.h"
#include "platform/runtime/Errors.h"
#include "speech/score/GroovyMp3Decoder.h"

namespace VeskSpeechModule {
namespace {

// A sine of amplitude 0.5 with the last silentTail frames left at exact zero, the value the
// encoder trims. Frame 0 is zero too, as sin(0) is 0, so a clip needs at least two frames before
// its tail to hold any sound.
std::shared_ptr<Engine::AudioClip> Clip(int frames, int silentTail, int channels = 1, int rate = 16000) {
  std::vector<float> samples(static_cast<size_t>(frames) * channels);
  for (int i = 0; i < frames - silentTail; ++i)
    for (int c = 0; c < channels; ++c)
      samples[static_cast<size_t>(i) * channels + c] = 0.5f * std::sin(i * 0.07f);
  return Engine::AudioClip::FromSamples("rec", std::move(samples), channels, rate);
}

// Cuts the buffer to its reported length; the bytes behind it are unused room.
std::vector<uint8_t> Stream(const std::pair<std::vector<uint8_t>, int>& encoded) {
  return {encoded.first.begin(), encoded.first.begin() + encoded.second};
}

TEST(GroovyMp3EncoderTest, TrailingSilenceIsLeftOutAndEachCallIsAWholeStream) {
  GroovyMp3Encoder encoder(std::make_shared<LameEncoder>());
  auto withTail = encoder.EncodeMp3(Clip(16000, 4000).get());
  auto full = encoder.EncodeMp3(Clip(16000, 0).get());
  ASSERT_GT(withTail.second, 0);
  EXPECT_LE(static_cast<size_t>(withTail.second), withTail.first.size());
  // Each stream decodes on its own; the kept 12000 frames (plus LAME's padding) come back.
  auto a = Engine::AudioCodec::DecodeMp3(Stream(withTail), "a");
  auto b = Engine::AudioCodec::DecodeMp3(Stream(full), "b");
  EXPECT_EQ(a->frequency(), 16000);
  EXPECT_EQ(a->channels(), 1);
  EXPECT_GE(a->samples(), 12000);
  // The full clip gives at least 16000 frames, so a count under 14500 shows that the silent tail
  // was dropped.
  EXPECT_LT(a->samples(), 14500);
  EXPECT_GE(b->samples(), 16000);
  EXPECT_EQ(Engine::AudioCodec::DecodeMp3(Stream(encoder.EncodeMp3(Clip(8000, 0, 2, 22050).get())), "s")
                ->channels(),
            2);
}

TEST(GroovyMp3EncoderTest, TinyClipsFitAndNothingToEncodeIsAClearError) {
  GroovyMp3Encoder encoder(std::make_shared<LameEncoder>());
  // Fewer samples than one flushed frame: the output still holds the whole stream.
  for (int frames : {2, 10, 100}) {
    auto encoded = encoder.EncodeMp3(Clip(frames, 0).get());
    EXPECT_GT(encoded.second, 0) << frames;
    EXPECT_LE(static_cast<size_t>(encoded.second), encoded.first.size());
  }
  // All 1600 frames are zero, so trimming leaves no sample.
  EXPECT_THROW(encoder.EncodeMp3(Clip(1600, 1600).get()), Engine::InvalidOperationException);
  try {
    encoder.EncodeMp3(nullptr);
    FAIL();
  } catch (const Engine::Exception& e) {
    EXPECT_STREQ(e.what(), "Could not get audio data");
  }
  // Sound is present, so it is the three channels that are refused.
  EXPECT_THROW(encoder.EncodeMp3(Clip(100, 0, 3).get()), Engine::ArgumentException);
}

TEST(GroovyMp3EncoderTest, DecoderGivesTheSamplesAndRefusesWhatIsNotMp3) {
  GroovyMp3Encoder encoder(std::make_shared<LameEncoder>());
  GroovyMp3Decoder decoder;
  Utils::IO::MemoryStream mp3(Stream(encoder.EncodeMp3(Clip(8000, 0).get())));
  auto decoded = decoder.DecodeMp3(mp3);
  // Channels and rate come from the stream itself; the decoder is told neither.
  EXPECT_EQ(decoded.Channels(), 1);
  EXPECT_EQ(decoded.SampleRate(), 16000);
  EXPECT_EQ(decoded.SampleLength(), static_cast<int>(decoded.GetSamples().size()));
  // A lower bound, since LAME's padding may add samples to the 8000.
  EXPECT_GE(decoded.SampleLength(), 8000);
  auto clip = decoded.LoadAudioClip();
  EXPECT_EQ(clip->name(), "speech_download");
  EXPECT_EQ(clip->samples(), decoded.SampleLength());
  // Equal when they share the samples; a copy of the same values is another recording.
  DecodedAudioFile copy = decoded;
  EXPECT_EQ(copy, decoded);
  EXPECT_FALSE(DecodedAudioFile(decoded.GetSamples(), 1, 1, 16000) == decoded);

  Utils::IO::MemoryStream text(std::vector<uint8_t>{'n', 'o', 't', ' ', 'm', 'p', '3'});
  EXPECT_THROW(decoder.DecodeMp3(text), Engine::InvalidDataException);
}

}  // namespace
}  // namespace VeskSpeechModule

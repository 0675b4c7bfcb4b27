/*
 * Checks the averaging on small buffers whose means can be worked out by hand, then the cases of
 * equal rates, empty input, a raised rate and refused rates.
 */
#include "speech/recognition/PcmDownsampler.h"

#include <gtest/gtest.h>

#include "platform/runtime/Errors.h"

namespace VeskSpeechModule::SpeechRecognition {
namespace {

TEST(PcmDownsamplerTest, AveragesEachRun) {
  PcmDownsampler downsampler;
  std::vector<float> ten{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  // 48 kHz to 16 kHz: every three samples; 10/3 rounds to 3 outputs, the last the mean of 6..8.
  EXPECT_EQ(downsampler.Downsample(ten, 48000, 16000), (std::vector<float>{1, 4, 7}));
  EXPECT_EQ(downsampler.Downsample(ten, 16000, 16000), ten);
  // A ratio of 2 averages pairs: 0 and 1 give 0.5, 8 and 9 give 8.5.
  EXPECT_EQ(downsampler.Downsample(ten, 20000, 10000), (std::vector<float>{0.5f, 2.5f, 4.5f, 6.5f, 8.5f}));
  EXPECT_TRUE(downsampler.Downsample({}, 48000, 16000).empty());
}

TEST(PcmDownsamplerTest, RaisingTheRateRepeatsSamplesAndBadRatesAreRefused) {
  PcmDownsampler downsampler;
  std::vector<float> two{1, 3};
  // The ratio is 0.25, so most runs are empty and repeat the sample before them: the result is 1
  // five times, then 3 three times.
  auto up = downsampler.Downsample(two, 8000, 32000);
  ASSERT_EQ(up.size(), 8u);
  for (float x : up) EXPECT_TRUE(x == 1 || x == 3) << x;
  EXPECT_EQ(up.front(), 1);
  EXPECT_EQ(up.back(), 3);
  EXPECT_THROW(downsampler.Downsample(two, 16000, 0), Engine::ArgumentOutOfRangeException);
  EXPECT_THROW(downsampler.Downsample(two, 0, 16000), Engine::ArgumentOutOfRangeException);
  EXPECT_THROW(downsampler.Downsample(two, -5, 16000), Engine::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace VeskSpeechModule::SpeechRecognition

/*
 * Checks the float to 16-bit conversion at its edges, and that BasicPcmEncoder passes samples
 * through in order.
 */
#include "speech/recognition/ByteUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "speech/recognition/BasicPcmEncoder.h"

namespace VeskSpeechModule::SpeechRecognition {
namespace {

// Reads byte pairs back as signed values, low byte first: 0xff, 0x7f gives 32767. A trailing odd
// byte would be ignored.
std::vector<int16_t> Values(const std::vector<uint8_t>& bytes) {
  std::vector<int16_t> out;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2)
    out.push_back(static_cast<int16_t>(static_cast<uint16_t>(bytes[i] | (bytes[i + 1] << 8))));
  return out;
}

TEST(ByteUtilTest, ClampsScalesAndRoundsHalfToEven) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float input;
    int16_t value;
  };
  // 0.5 is the rounding case: 0.5 * 32767 = 16383.5 lies halfway and goes to the even 16384. -0.5
  // * 32768 is exactly -16384, and both infinities clamp to the ends.
  for (auto [input, value] :
       {Case{1.0f, 32767}, Case{-1.0f, -32768}, Case{0.5f, 16384}, Case{2.0f, 32767}, Case{-3.0f, -32768},
        Case{0.0f, 0}, Case{nan, 0}, Case{inf, 32767}, Case{-inf, -32768}, Case{-0.5f, -16384}})
    EXPECT_EQ(Values(Utils::ByteUtil::ToByteArray(std::vector<float>{input})), std::vector<int16_t>{value})
        << input;
  // Little-endian: low byte first.
  EXPECT_EQ(Utils::ByteUtil::ToByteArray(std::vector<float>{1.0f}), (std::vector<uint8_t>{0xff, 0x7f}));
}

TEST(ByteUtilTest, BasicEncoderKeepsTheInterleavingAndGivesNothingForNothing) {
  BasicPcmEncoder encoder;
  EXPECT_TRUE(encoder.Encode({}, 1, 16000).empty());
  std::vector<float> stereo{0.5f, -0.5f, 1.0f, -1.0f};
  EXPECT_EQ(Values(encoder.Encode(stereo, 2, 16000)), (std::vector<int16_t>{16384, -16384, 32767, -32768}));
}

}  // namespace
}  // namespace VeskSpeechModule::SpeechRecognition

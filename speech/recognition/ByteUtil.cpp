#include "speech/recognition/ByteUtil.h"

#include <algorithm>
#include <cmath>

namespace VeskSpeechModule::SpeechRecognition::Utils {

std::vector<std::uint8_t> ByteUtil::ToByteArray(std::span<const float> input) {
  std::vector<std::uint8_t> out(input.size() * 2);
  for (std::size_t i = 0; i < input.size(); ++i) {
    float x = input[i];
    // A NaN would survive the clamp and make the integer conversion undefined.
    if (std::isnan(x)) x = 0.0f;
    x = std::clamp(x, -1.0f, 1.0f);
    double scaled = x >= 0 ? x * 32767.0 : x * 32768.0;
    // nearbyint rounds half to even in the default rounding mode.
    auto value = static_cast<std::int16_t>(std::nearbyint(scaled));
    auto bits = static_cast<std::uint16_t>(value);
    out[2 * i] = static_cast<std::uint8_t>(bits & 0xff);
    out[2 * i + 1] = static_cast<std::uint8_t>(bits >> 8);
  }
  return out;
}

}  // namespace VeskSpeechModule::SpeechRecognition::Utils

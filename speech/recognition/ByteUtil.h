#pragma once
// Float samples to 16-bit little-endian PCM.
#include <cstdint>
#include <span>
#include <vector>

namespace VeskSpeechModule::SpeechRecognition::Utils {

class ByteUtil {
 public:
  // Two bytes per sample: clamped to -1..1 (NaN counts as silence), scaled by 32767 above zero
  // and 32768 below, rounded half to even.
  static std::vector<std::uint8_t> ToByteArray(std::span<const float> input);
};

}  // namespace VeskSpeechModule::SpeechRecognition::Utils

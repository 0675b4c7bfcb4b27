/*
 * Hands the samples straight to ByteUtil; channel count and sample rate do not affect the bytes.
 */
#include "speech/recognition/BasicPcmEncoder.h"

#include "speech/recognition/ByteUtil.h"

namespace VeskSpeechModule::SpeechRecognition {

std::vector<std::uint8_t> BasicPcmEncoder::Encode(std::span<const float> pcmSamples, int, int) {
  return Utils::ByteUtil::ToByteArray(pcmSamples);
}

}  // namespace VeskSpeechModule::SpeechRecognition

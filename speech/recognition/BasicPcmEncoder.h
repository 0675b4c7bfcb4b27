#pragma once
// Raw 16-bit little-endian PCM of the chunk, interleaved as it came.
#include "speech/recognition/IPcmEncoder.h"

namespace VeskSpeechModule::SpeechRecognition {

class BasicPcmEncoder final : public IPcmEncoder {
 public:
  std::vector<std::uint8_t> Encode(std::span<const float> pcmSamples, int channelCount,
                                   int sampleRate) override;
};

}  // namespace VeskSpeechModule::SpeechRecognition

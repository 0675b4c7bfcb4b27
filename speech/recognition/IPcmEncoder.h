#pragma once
// Turns one microphone chunk (interleaved floats in -1..1) into the payload of one binary socket
// message. Every encoder gives the empty array for an empty chunk and a non-empty one otherwise.
#include <cstdint>
#include <span>
#include <vector>

namespace VeskSpeechModule::SpeechRecognition {

class IPcmEncoder {
 public:
  virtual ~IPcmEncoder() = default;
  virtual std::vector<std::uint8_t> Encode(std::span<const float> pcmSamples, int channelCount,
                                           int sampleRate) = 0;
};

}  // namespace VeskSpeechModule::SpeechRecognition

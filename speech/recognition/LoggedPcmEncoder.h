#pragma once
// Wraps an encoder and writes one engine log line per chunk: its duration and sizes.
#include <memory>

#include "speech/recognition/IPcmEncoder.h"

namespace VeskSpeechModule::SpeechRecognition {

class LoggedPcmEncoder final : public IPcmEncoder {
 public:
  // ArgumentNullException("pcmEncoder") for none.
  explicit LoggedPcmEncoder(std::shared_ptr<IPcmEncoder> pcmEncoder);
  std::vector<std::uint8_t> Encode(std::span<const float> pcmSamples, int channelCount,
                                   int sampleRate) override;

 private:
  std::shared_ptr<IPcmEncoder> pcmEncoder_;
};

}  // namespace VeskSpeechModule::SpeechRecognition

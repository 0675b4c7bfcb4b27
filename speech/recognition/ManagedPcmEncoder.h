#pragma once
// One complete Ogg Vorbis stream per chunk, encoded in process at quality 0.5. Only whole blocks
// of 1024 frames are encoded; a chunk shorter than one block gives the headers and the end of
// the stream alone.
#include "speech/recognition/IPcmEncoder.h"

namespace VeskSpeechModule::SpeechRecognition {

class ManagedPcmEncoder final : public IPcmEncoder {
 public:
  static constexpr int WriteBufferSize = 1024;
  // InvalidOperationException when the codec refuses the channel count or rate.
  std::vector<std::uint8_t> Encode(std::span<const float> pcmSamples, int channelCount,
                                   int sampleRate) override;
};

}  // namespace VeskSpeechModule::SpeechRecognition

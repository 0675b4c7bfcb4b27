#pragma once
// The LAME-backed MP3 decoder of the speech-score client (LAME's hip decoder, through the
// platform's audio codec).
#include "speech/score/IMp3Codec.h"

namespace VeskSpeechModule {

class GroovyMp3Decoder final : public IMp3Decoder {
 public:
  static constexpr int DecodeBufferSize = 4096;
  // Engine::InvalidDataException for a stream that holds no MP3 frames.
  DecodedAudioFile DecodeMp3(Utils::IO::Stream& stream) override;
};

}  // namespace VeskSpeechModule

#pragma once
// What the speech-score client needs of an MP3 codec: a clip to MP3 bytes, and MP3 bytes back to
// samples.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/io/Stream.h"
#include "platform/assets/AudioClip.h"
#include "speech/score/DecodedAudioFile.h"

namespace VeskSpeechModule {

class IMp3Encoder {
 public:
  virtual ~IMp3Encoder() = default;
  // (bytes, length): only the first `length` bytes hold the MP3 stream.
  virtual std::pair<std::vector<std::uint8_t>, int> EncodeMp3(const Engine::AudioClip* audio) = 0;
};

class IMp3Decoder {
 public:
  virtual ~IMp3Decoder() = default;
  // Reads the stream from its position to its end.
  virtual DecodedAudioFile DecodeMp3(Utils::IO::Stream& stream) = 0;
};

}  // namespace VeskSpeechModule

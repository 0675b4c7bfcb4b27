#pragma once
// The LAME-backed MP3 encoder of the speech-score client. Each call makes one complete,
// independent MP3 stream of the clip, trailing exact zeros left out.
#include <memory>

#include "speech/score/IMp3Codec.h"

namespace VeskSpeechModule {

// LAME's settings for the recordings: quality 5 (0 best .. 9), constant bit rate; bit rate and
// channel mode are LAME's choice.
struct LameEncoder {
  int quality = 5;
  bool variableBitRate = false;
};

class GroovyMp3Encoder final : public IMp3Encoder {
 public:
  explicit GroovyMp3Encoder(std::shared_ptr<LameEncoder> encoder);
  // Engine::Exception "Could not get audio data" when the clip gives no samples;
  // InvalidOperationException when nothing but silence is left to encode; ArgumentException
  // when LAME refuses the clip's format.
  std::pair<std::vector<std::uint8_t>, int> EncodeMp3(const Engine::AudioClip* audio) override;

 private:
  std::shared_ptr<LameEncoder> encoder_;
};

}  // namespace VeskSpeechModule

/*
 * Drains the stream in blocks of 4096 bytes until a read gives zero, decodes the joined bytes
 * through the platform's codec and returns the samples with the clip's channel count and rate.
 */
#include "speech/score/GroovyMp3Decoder.h"

#include "platform/assets/AudioCodec.h"

namespace VeskSpeechModule {

DecodedAudioFile GroovyMp3Decoder::DecodeMp3(Utils::IO::Stream& stream) {
  std::vector<std::uint8_t> bytes;
  std::vector<std::uint8_t> block(DecodeBufferSize);
  while (std::size_t n = stream.Read(block)) bytes.insert(bytes.end(), block.begin(), block.begin() + n);
  auto clip = Engine::AudioCodec::DecodeMp3(bytes, "speech_download");
  auto samples = clip->AllSamples();
  int length = static_cast<int>(samples.size());
  return DecodedAudioFile(std::move(samples), length, clip->channels(), clip->frequency());
}

}  // namespace VeskSpeechModule

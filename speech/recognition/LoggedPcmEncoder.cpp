/*
 * Times an encode by passing the chunk unchanged to the wrapped encoder, writes the duration and
 * sizes as a single log entry, and returns the wrapped encoder's bytes untouched.
 */
#include "speech/recognition/LoggedPcmEncoder.h"

#include <chrono>

#include "platform/runtime/Errors.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"

namespace VeskSpeechModule::SpeechRecognition {

LoggedPcmEncoder::LoggedPcmEncoder(std::shared_ptr<IPcmEncoder> pcmEncoder)
    : pcmEncoder_(std::move(pcmEncoder)) {
  if (!pcmEncoder_) throw Engine::ArgumentNullException("pcmEncoder");
}

std::vector<std::uint8_t> LoggedPcmEncoder::Encode(std::span<const float> pcmSamples, int channelCount,
                                                   int sampleRate) {
  // A steady clock keeps changes of the system time out of the measurement.
  auto start = std::chrono::steady_clock::now();
  auto bytes = pcmEncoder_->Encode(pcmSamples, channelCount, sampleRate);
  auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  // The cast to milliseconds truncates, so 0.9 ms is logged as 0. When the wrapped encoder throws,
  // this is skipped and the exception reaches the caller.
  Engine::Log::Info(Engine::Format("Encode Duration: {0}ms\n", static_cast<long long>(ms)) +
                    Engine::Format("Pcm byte count: {0}\n", static_cast<long long>(pcmSamples.size())) +
                    Engine::Format("Ogg byte count: {0}", static_cast<long long>(bytes.size())));
  return bytes;
}

}  // namespace VeskSpeechModule::SpeechRecognition

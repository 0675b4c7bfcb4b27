/*
 * Splits the input into consecutive runs, one for each output sample, and averages each run, with
 * the run boundaries rounded from the rate ratio.
 */
#include "speech/recognition/PcmDownsampler.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/runtime/Errors.h"

namespace VeskSpeechModule::SpeechRecognition {

std::vector<float> PcmDownsampler::Downsample(std::span<const float> buffer, int inputSampleRate,
                                              int outputSampleRate) const {
  if (inputSampleRate <= 0)
    throw Engine::ArgumentOutOfRangeException("inputSampleRate", std::to_string(inputSampleRate));
  if (outputSampleRate <= 0)
    throw Engine::ArgumentOutOfRangeException("outputSampleRate", std::to_string(outputSampleRate));
  if (inputSampleRate == outputSampleRate) return {buffer.begin(), buffer.end()};
  const double ratio = static_cast<double>(inputSampleRate) / outputSampleRate;
  const auto length = static_cast<std::size_t>(std::round(buffer.size() / ratio));
  std::vector<float> out(length);
  std::size_t start = 0;
  for (std::size_t i = 0; i < length; ++i) {
    // Each boundary is computed afresh from the index, so rounding errors do not add up. From
    // 44100 to 16000 the ratio is 2.75625 and the boundaries are 3, 6 and 8, giving runs of 3, 3
    // and 2 samples.
    auto end = static_cast<std::size_t>(std::round(ratio * static_cast<double>(i + 1)));
    std::size_t stop = std::min(end, buffer.size());
    if (start < stop) {
      double sum = 0;
      for (std::size_t k = start; k < stop; ++k) sum += buffer[k];
      out[i] = static_cast<float>(sum / static_cast<double>(stop - start));
    } else {
      // Up-sampling: no input sample falls in this run.
      out[i] = buffer.empty() ? 0.0f : buffer[start == 0 ? 0 : std::min(start, buffer.size()) - 1];
    }
    // Runs adjoin, so no sample is counted twice; this value is not clamped, hence the min calls
    // above.
    start = end;
  }
  return out;
}

}  // namespace VeskSpeechModule::SpeechRecognition

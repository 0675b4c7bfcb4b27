#pragma once
// Lowers the sample rate of a float buffer by averaging runs of input samples (channel-blind).
#include <span>
#include <vector>

namespace VeskSpeechModule::SpeechRecognition {

class PcmDownsampler {
 public:
  // Equal rates give the buffer back. Output length = input length / (in / out), rounded half away
  // from zero; each output sample is the mean of its run. Asked to raise the rate, a run can be
  // empty: that sample repeats the nearest input sample before it. ArgumentOutOfRangeException
  // for a rate of 0 or less.
  std::vector<float> Downsample(std::span<const float> buffer, int inputSampleRate,
                                int outputSampleRate) const;
};

}  // namespace VeskSpeechModule::SpeechRecognition

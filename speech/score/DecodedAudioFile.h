#pragma once
// A downloaded recording decoded into samples (channels interleaved). Read-only; copies share
// the samples, and two values are equal when they share them and agree on channels and rate.
#include <memory>
#include <vector>

#include "platform/assets/AudioClip.h"

namespace VeskSpeechModule {

class DecodedAudioFile {
 public:
  DecodedAudioFile() = default;
  DecodedAudioFile(std::vector<float> samples, int sampleLength, int channels, int sampleRate);

  int Channels() const { return channels_; }
  int SampleRate() const { return sampleRate_; }
  int SampleLength() const { return sampleLength_; }
  // A fresh copy of the samples.
  std::vector<float> GetSamples() const;
  // A clip "speech_download" of the samples; main thread. InvalidOperationException when there
  // is nothing to make a clip of.
  std::shared_ptr<Engine::AudioClip> LoadAudioClip() const;

  bool operator==(const DecodedAudioFile& o) const {
    return samples_ == o.samples_ && channels_ == o.channels_ && sampleRate_ == o.sampleRate_;
  }

 private:
  std::shared_ptr<const std::vector<float>> samples_;
  int sampleLength_ = 0;
  int channels_ = 0;
  int sampleRate_ = 0;
};

}  // namespace VeskSpeechModule

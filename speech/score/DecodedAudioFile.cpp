/*
 * Holds decoded samples behind a shared pointer to constant data and builds an audio clip from a
 * copy of them on request.
 */
#include "speech/score/DecodedAudioFile.h"

#include "platform/runtime/Errors.h"

namespace VeskSpeechModule {

DecodedAudioFile::DecodedAudioFile(std::vector<float> samples, int sampleLength, int channels, int sampleRate)
    : samples_(std::make_shared<const std::vector<float>>(std::move(samples))),
      sampleLength_(sampleLength),
      channels_(channels),
      sampleRate_(sampleRate) {}

std::vector<float> DecodedAudioFile::GetSamples() const {
  // A default-constructed value has no sample buffer at all and gives an empty list.
  return samples_ ? *samples_ : std::vector<float>{};
}

std::shared_ptr<Engine::AudioClip> DecodedAudioFile::LoadAudioClip() const {
  // Refusing a channel count of 0 also protects the division below, where 7 samples on 2 channels
  // give 7 / 2 * 2 = 6.
  if (!samples_ || samples_->empty() || channels_ <= 0 || sampleRate_ <= 0)
    throw Engine::InvalidOperationException("The decoded recording holds no samples.");
  // A clip holds whole frames: a stray sample past the last frame is left out.
  std::vector<float> frames(
      samples_->begin(),
      samples_->begin() + static_cast<std::ptrdiff_t>(samples_->size() / channels_ * channels_));
  return Engine::AudioClip::FromSamples("speech_download", std::move(frames), channels_, sampleRate_);
}

}  // namespace VeskSpeechModule

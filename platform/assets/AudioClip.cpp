#include "platform/assets/AudioClip.h"

#include "platform/runtime/Errors.h"

namespace Engine {

namespace {
// Over a ten-minute stereo clip at 48 kHz is a caller's mistake, not a clip.
constexpr int64_t kMaxSamples = 64LL * 1024 * 1024;

void CheckShape(int lengthSamples, int channels, int frequency) {
  if (lengthSamples <= 0)
    throw ArgumentException("Length of created clip must be larger than 0", "lengthSamples");
  if (channels <= 0)
    throw ArgumentException("Number of channels in created clip must be greater than 0", "channels");
  if (frequency <= 0)
    throw ArgumentException("Frequency in created clip must be greater than 0", "frequency");
  if (static_cast<int64_t>(lengthSamples) * channels > kMaxSamples)
    throw ArgumentOutOfRangeException("lengthSamples", std::to_string(lengthSamples));
}
}  // namespace

AudioClip::AudioClip(std::string name, int samples, int channels, int frequency)
    : Asset(std::move(name)), samples_(samples), channels_(channels), frequency_(frequency) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency,
                                             bool /*stream*/) {
  CheckShape(lengthSamples, channels, frequency);
  std::shared_ptr<AudioClip> clip(new AudioClip(std::move(name), lengthSamples, channels, frequency));
  clip->data_.assign(static_cast<size_t>(lengthSamples) * channels, 0.0f);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> interleaved,
                                                  int channels, int frequency) {
  if (channels <= 0)
    throw ArgumentException("Number of channels in created clip must be greater than 0", "channels");
  if (interleaved.empty() || interleaved.size() % channels != 0)
    throw ArgumentException("The sample count must be a positive multiple of the channel count.",
                            "interleaved");
  int frames = static_cast<int>(interleaved.size() / channels);
  CheckShape(frames, channels, frequency);
  std::shared_ptr<AudioClip> clip(new AudioClip(std::move(name), frames, channels, frequency));
  clip->data_ = std::move(interleaved);
  return clip;
}

float AudioClip::length() const { return static_cast<float>(lengthSeconds()); }

double AudioClip::lengthSeconds() const {
  if (IsDestroyed()) return 0;
  return static_cast<double>(samples_) / frequency_;
}

bool AudioClip::GetData(std::span<float> data, int offsetSamples) const {
  std::lock_guard lock(mutex_);
  if (data_.empty() || offsetSamples < 0 || offsetSamples >= samples_) return false;
  size_t total = data_.size();
  size_t pos = static_cast<size_t>(offsetSamples) * channels_;
  for (float& f : data) {
    f = data_[pos];
    if (++pos == total) pos = 0;
  }
  return true;
}

bool AudioClip::SetData(std::span<const float> data, int offsetSamples) {
  std::lock_guard lock(mutex_);
  if (data_.empty() || offsetSamples < 0 || offsetSamples >= samples_) return false;
  size_t total = data_.size();
  size_t pos = static_cast<size_t>(offsetSamples) * channels_;
  for (float f : data) {
    data_[pos] = f;
    if (++pos == total) pos = 0;
  }
  return true;
}

std::vector<float> AudioClip::AllSamples() const {
  std::lock_guard lock(mutex_);
  return data_;
}

void AudioClip::ReleaseContent() {
  std::lock_guard lock(mutex_);
  data_.clear();
  data_.shrink_to_fit();
}

}  // namespace Engine

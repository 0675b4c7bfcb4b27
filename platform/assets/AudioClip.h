#pragma once
// A clip of float samples in -1..1, channel-interleaved. Positions count sample frames (one
// sample per channel). The length in seconds is exactly samples / frequency.
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "platform/assets/Asset.h"

namespace Engine {

enum class AudioDataLoadState { Unloaded = 0, Loading = 1, Loaded = 2, Failed = 3 };

class AudioClip : public Asset {
 public:
  // A silent clip. ArgumentException for a non-positive length, channel count or frequency.
  static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels, int frequency,
                                           bool stream = false);
  // A clip holding `interleaved` as given (its size must be a multiple of `channels`).
  static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<float> interleaved,
                                                int channels, int frequency);

  AssetType Type() const override { return AssetType::AudioClip; }

  float length() const;
  // Exact length for callers that sum many clips.
  double lengthSeconds() const;
  int samples() const { return samples_; }
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  AudioDataLoadState loadState() const {
    return IsDestroyed() ? AudioDataLoadState::Unloaded : AudioDataLoadState::Loaded;
  }

  // Reads data.size() floats from frame `offsetSamples` on, wrapping round to the clip's start
  // as a ring. False (data untouched) for a destroyed clip or an offset outside the clip.
  bool GetData(std::span<float> data, int offsetSamples) const;
  // Writes the floats from frame `offsetSamples` on, wrapping round like GetData.
  bool SetData(std::span<const float> data, int offsetSamples);

  // A copy of every sample (tests, encoders).
  std::vector<float> AllSamples() const;

 private:
  AudioClip(std::string name, int samples, int channels, int frequency);
  void ReleaseContent() override;

  int samples_;
  int channels_;
  int frequency_;
  // Writers (the microphone's capture) and readers may be on different threads.
  mutable std::mutex mutex_;
  std::vector<float> data_;
};

}  // namespace Engine

#pragma once
// The mixer's sound sent to the desktop's sound device. Each frame the audio system writes its
// mix here; the device's callback (on SDL's audio thread) takes it from a short queue and plays
// silence when the queue runs dry. The queue keeps at most `kMaxQueuedSeconds`: a frame loop that
// runs faster than real time drops its oldest sound rather than falling ever further behind.
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "platform/audio/AudioSource.h"

namespace Engine {

class SoundOutput : public AudioOutput {
 public:
  static constexpr double kMaxQueuedSeconds = 0.25;

  // Opens the default sound device (stereo floats); nullptr after one logged warning when there
  // is none, so the app goes on silent.
  static std::shared_ptr<SoundOutput> Open();
  ~SoundOutput() override;
  SoundOutput(const SoundOutput&) = delete;
  SoundOutput& operator=(const SoundOutput&) = delete;

  int sampleRate() const override { return rate_; }
  void Write(std::span<const float> stereo) override;
  // The queued sound and the device's own buffer.
  double latency() const override;

  // What the device's callback does: fills `out` (interleaved stereo) from the queue, silence
  // where it has nothing.
  void Fill(std::span<float> out);
  // SDL's device id, for callers that pause or lock the device.
  uint32_t deviceId() const { return device_; }
  // Sample frames handed to the device so far (silence included).
  uint64_t framesPlayed() const;
  // Sample frames waiting in the queue.
  std::size_t framesQueued() const;

 private:
  SoundOutput() = default;
  static void Callback(void* self, uint8_t* stream, int bytes);

  uint32_t device_ = 0;
  int rate_ = 48000;
  int deviceFrames_ = 1024;
  mutable std::mutex mutex_;
  std::vector<float> queue_;  // interleaved stereo, oldest first from head_
  std::size_t head_ = 0;
  uint64_t played_ = 0;
};

}  // namespace Engine

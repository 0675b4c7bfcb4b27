#pragma once
// The desktop's capture devices (SDL's audio capture) as the microphone's devices. Each device
// is opened when a recording starts on it, at the rate asked (SDL converts), mono, and closed
// when the recording ends; what it hears waits in a short queue for the frame loop's capture step.
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/audio/Microphone.h"

namespace Engine {

class SdlCaptureSource : public CaptureSource {
 public:
  // What the queue holds at most; older sound is dropped when the frame loop stalls.
  static constexpr double kMaxQueuedSeconds = 2.0;

  // An empty name is SDL's default capture device.
  explicit SdlCaptureSource(std::string deviceName);
  ~SdlCaptureSource() override;
  SdlCaptureSource(const SdlCaptureSource&) = delete;
  SdlCaptureSource& operator=(const SdlCaptureSource&) = delete;

  std::string Open(int frequency) override;
  void Close() override;
  long Available() override;
  bool Lost() override;
  void Read(std::span<float> out, int frequency) override;

 private:
  static void Callback(void* self, uint8_t* stream, int bytes);

  std::string name_;
  uint32_t device_ = 0;
  int rate_ = 0;
  std::mutex mutex_;
  std::deque<float> heard_;
};

class CaptureDevices {
 public:
  // Makes SDL's capture devices the microphone's devices (with SDL's audio started, as the
  // sound output starts it). Returns how many there are; with none, the microphone has no
  // device and a warning says so in words.
  static int Install();
  // The devices' frequency range: SDL converts from whatever the device takes.
  static constexpr int kMinFrequency = 8000;
  static constexpr int kMaxFrequency = 48000;
};

}  // namespace Engine

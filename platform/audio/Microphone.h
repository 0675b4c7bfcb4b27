#pragma once
// The microphone as the engine offers it: devices, Start(device, loop, seconds, rate) filling a
// clip from the device's capture source as the frame clock runs, the write position, End, and
// the devices' frequency range. Capture sources are a WAV file, a generated signal or a live
// device that a platform installs (the window's sound system); recording needs the record
// permission ("android.permission.RECORD_AUDIO").
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/assets/AudioClip.h"

namespace Engine {

// Produces mono samples at a rate, continuing where the last call stopped.
class CaptureSource {
 public:
  virtual ~CaptureSource() = default;
  virtual void Read(std::span<float> out, int frequency) = 0;

  // A live device hears at its own pace. Open runs at each Start: empty, or why the device
  // cannot record at `frequency`. Close runs when the recording ends.
  virtual std::string Open(int /*frequency*/) { return {}; }
  virtual void Close() {}
  // Frames heard and not yet read; -1: as many as the frame clock asks (files and signals).
  virtual long Available() { return -1; }
  // The device went away mid-recording (unplugged): the recording ends with what it heard.
  virtual bool Lost() { return false; }
};

// Plays a clip into the microphone (resampled, mixed to mono), then silence or again from the start.
class ClipCaptureSource : public CaptureSource {
 public:
  explicit ClipCaptureSource(std::shared_ptr<AudioClip> clip, bool repeat = false);
  // InvalidDataException / IOException when the file is not a readable WAV, Ogg or MP3.
  static std::shared_ptr<ClipCaptureSource> FromFile(const std::string& path, bool repeat = false);
  void Read(std::span<float> out, int frequency) override;

 private:
  std::vector<float> mono_;
  int rate_;
  bool repeat_;
  double position_ = 0;
};

// A generated signal: value(t) for t in seconds since the recording began.
class SignalCaptureSource : public CaptureSource {
 public:
  explicit SignalCaptureSource(std::function<float(double seconds)> signal) : signal_(std::move(signal)) {}
  static std::shared_ptr<SignalCaptureSource> Sine(float frequency, float amplitude = 0.5f);
  void Read(std::span<float> out, int frequency) override;

 private:
  std::function<float(double)> signal_;
  uint64_t produced_ = 0;
};

struct MicrophoneDevice {
  std::string name;
  int minFrequency = 16000;
  int maxFrequency = 48000;
  std::shared_ptr<CaptureSource> source;
};

class Microphone {
 public:
  static std::vector<std::string> devices();
  // The clip being recorded, or nullptr (logged) with no device, an unknown device, no permission
  // or a bad length or rate. An empty name is the first device.
  static std::shared_ptr<AudioClip> Start(const std::string& deviceName, bool loop, int lengthSec,
                                          int frequency);
  static void End(const std::string& deviceName);
  static bool IsRecording(const std::string& deviceName);
  // Frames written into the clip; 0 when not recording.
  static int GetPosition(const std::string& deviceName);
  static void GetDeviceCaps(const std::string& deviceName, int& minFreq, int& maxFreq);

  // Replaces the device list (tests; the binary's WAV microphone).
  static void SetDevices(std::vector<MicrophoneDevice> devices);
  // One capture step; the frame loop calls it with the unscaled frame time.
  static void Advance(double seconds);
};

}  // namespace Engine

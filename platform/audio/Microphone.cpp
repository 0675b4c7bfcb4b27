/*
 * Moves samples from capture sources into audio clips as frames pass. Start checks the request,
 * opens the device's source and creates the clip; a hook in the PreUpdate phase then calls
 * Advance, which reads the frames that are due and writes them at the recording's position. A
 * recording ends through End, when a clip that does not loop is full, when its device is lost or
 * when SetDevices replaces the list. Devices and recordings share one index and must stay the same
 * length.
 */
#include "platform/audio/Microphone.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <optional>

#include "platform/assets/AudioCodec.h"
#include "platform/device/Application.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/DrawActivity.h"
#include "platform/scene/Runtime.h"

namespace Engine {

namespace {

struct Recording {
  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  // The next frame to write, from 0 up to but not including the clip's length.
  int position = 0;
  // The fraction of a frame left over by the last step, so that rounding down does not make the
  // recording drift behind the clock.
  double carry = 0;
  bool active = false;
};

struct MicState {
  std::vector<MicrophoneDevice> devices;
  std::vector<Recording> recordings;  // parallel to devices
  std::optional<ScopedHook> advance;  // from the first recording on
};

PerWorld<MicState> micState;

MicState& M() { return *micState; }

// Safe to repeat: the hook is created once and later calls find it set.
void EnsureHook() {
  if (!M().advance)
    M().advance.emplace(FramePhase::PreUpdate, [] {
      // Recording fills clips that code reads when it runs.
      Microphone::Advance(Time::unscaledDeltaTime());
      DrawActivity::Quiet();
    });
}

// The check for an empty list comes first, so an empty name gives -1 and not index 0 when there is
// no device. Of two devices with the same name the first one is found.
int DeviceIndex(const std::string& name) {
  auto& d = M().devices;
  if (d.empty()) return -1;
  if (name.empty()) return 0;
  for (size_t i = 0; i < d.size(); ++i)
    if (d[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace

// The rate starts as 1 because the initialiser list runs before the null check; the clip's own
// rate replaces it below.
ClipCaptureSource::ClipCaptureSource(std::shared_ptr<AudioClip> clip, bool repeat)
    : rate_(1), repeat_(repeat) {
  if (!clip) throw ArgumentNullException("clip");
  rate_ = clip->frequency();
  auto all = clip->AllSamples();
  int ch = clip->channels();
  mono_.resize(static_cast<size_t>(clip->samples()));
  // Averages the interleaved channels into one: a stereo frame of 0.2 and 0.6 becomes 0.4.
  for (size_t i = 0; i < mono_.size(); ++i) {
    float sum = 0;
    for (int c = 0; c < ch; ++c) sum += all[i * ch + c];
    mono_[i] = sum / ch;
  }
}

std::shared_ptr<ClipCaptureSource> ClipCaptureSource::FromFile(const std::string& path, bool repeat) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw IOException("Cannot read the microphone file " + path);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return std::make_shared<ClipCaptureSource>(AudioCodec::Decode(bytes, "microphone"), repeat);
}

// Steps through the clip by the ratio of the rates and takes the sample at or before each
// position, without interpolation. A 48000 Hz clip read at 16000 Hz gives samples 0, 3, 6; an 8000
// Hz clip gives each sample twice.
void ClipCaptureSource::Read(std::span<float> out, int frequency) {
  double step = static_cast<double>(rate_) / frequency;
  for (float& f : out) {
    size_t i = static_cast<size_t>(position_);
    if (i >= mono_.size()) {
      // The test for an empty clip also protects the fmod below from a division by zero.
      if (!repeat_ || mono_.empty()) {
        f = 0;
        continue;
      }
      // Keeps the fraction across the wrap: with 1000 samples, position 1001.5 becomes 1.5.
      position_ = std::fmod(position_, static_cast<double>(mono_.size()));
      i = static_cast<size_t>(position_);
    }
    f = mono_[i];
    position_ += step;
  }
}

std::shared_ptr<SignalCaptureSource> SignalCaptureSource::Sine(float frequency, float amplitude) {
  return std::make_shared<SignalCaptureSource>([=](double t) {
    return amplitude * static_cast<float>(std::sin(2 * 3.14159265358979 * frequency * t));
  });
}

void SignalCaptureSource::Read(std::span<float> out, int frequency) {
  // Time is derived from the running count, not from the call, so blocks join without a jump: at
  // 16000 Hz frame 8000 is t = 0.5.
  for (float& f : out) f = signal_(static_cast<double>(produced_++) / frequency);
}

std::vector<std::string> Microphone::devices() {
  std::vector<std::string> names;
  for (const auto& d : M().devices) names.push_back(d.name);
  return names;
}

// Sources still recording are closed while their old entries exist; then both lists are replaced
// together and nothing is active.
void Microphone::SetDevices(std::vector<MicrophoneDevice> devices) {
  EnsureHook();
  for (size_t i = 0; i < M().devices.size(); ++i)
    if (M().recordings[i].active && M().devices[i].source) M().devices[i].source->Close();
  M().devices = std::move(devices);
  M().recordings.assign(M().devices.size(), {});
}

// The checks run before the device is touched, so a refused request leaves a running recording
// alone. Only a source that fails to open costs the earlier recording, which has been closed by
// then.
std::shared_ptr<AudioClip> Microphone::Start(const std::string& deviceName, bool loop, int lengthSec,
                                             int frequency) {
  EnsureHook();
  int index = DeviceIndex(deviceName);
  if (index < 0) {
    Log::Error(M().devices.empty() ? "Microphone: no recording device."
                                   : "Microphone: no device named " + deviceName);
    return nullptr;
  }
  if (!Permission::HasUserAuthorizedPermission(Permission::Microphone)) {
    Log::Error("Microphone: recording is not permitted.");
    return nullptr;
  }
  if (lengthSec <= 0 || lengthSec > 3600) {
    Log::Error("Microphone: the clip length must be 1 to 3600 seconds, not " + std::to_string(lengthSec) +
               ".");
    return nullptr;
  }
  // With both limits the product below is at most 3600 * 192000 = 691200000 frames, which fits an
  // int.
  if (frequency <= 0 || frequency > 192000) {
    Log::Error("Microphone: unsupported frequency " + std::to_string(frequency) + ".");
    return nullptr;
  }
  Recording& r = M().recordings[index];
  auto& source = M().devices[index].source;
  if (r.active && source) source->Close();
  // Cleared before Open, so that a failure there leaves the device marked as stopped.
  r.active = false;
  if (source) {
    if (std::string problem = source->Open(frequency); !problem.empty()) {
      Log::Error("Microphone: " + M().devices[index].name + " cannot record at " + std::to_string(frequency) +
                 " Hz: " + problem);
      return nullptr;
    }
  }
  r.clip = AudioClip::Create("Microphone", lengthSec * frequency, 1, frequency);
  r.loop = loop;
  r.position = 0;
  r.carry = 0;
  r.active = true;
  return r.clip;
}

namespace {

// Does nothing for a recording that has already ended, so Close is not called twice. The clip
// stays as it is for whoever holds it.
void Stop(size_t index) {
  Recording& r = M().recordings[index];
  if (!r.active) return;
  r.active = false;
  if (auto& source = M().devices[index].source) source->Close();
}

}  // namespace

void Microphone::End(const std::string& deviceName) {
  int index = DeviceIndex(deviceName);
  if (index >= 0) Stop(static_cast<size_t>(index));
}

bool Microphone::IsRecording(const std::string& deviceName) {
  int index = DeviceIndex(deviceName);
  return index >= 0 && M().recordings[index].active;
}

int Microphone::GetPosition(const std::string& deviceName) {
  int index = DeviceIndex(deviceName);
  return index >= 0 && M().recordings[index].active ? M().recordings[index].position : 0;
}

void Microphone::GetDeviceCaps(const std::string& deviceName, int& minFreq, int& maxFreq) {
  int index = DeviceIndex(deviceName);
  minFreq = index >= 0 ? M().devices[index].minFrequency : 0;
  maxFreq = index >= 0 ? M().devices[index].maxFrequency : 0;
}

void Microphone::Advance(double seconds) {
  auto& s = M();
  std::vector<float> buffer;
  for (size_t i = 0; i < s.recordings.size(); ++i) {
    Recording& r = s.recordings[i];
    if (!r.active || !r.clip) continue;
    auto& source = s.devices[i].source;
    // Checked before reading, so a lost device is not asked for more samples.
    if (source && source->Lost()) {
      Log::Error("Microphone: " + s.devices[i].name +
                 " went away while recording; the recording ends with what it heard.");
      Stop(i);
      continue;
    }
    int rate = r.clip->frequency();
    // At 16000 Hz and 1/60 s a step is 266.67 frames: the first writes 266 and carries 0.67, the
    // next has 267.33 and writes 267.
    double exact = seconds * rate + r.carry;
    int frames = static_cast<int>(exact);
    r.carry = exact - frames;
    // A live device gives what it has heard, whatever the frame clock says.
    if (long heard = source ? source->Available() : -1; heard >= 0) {
      // Capped because long can be wider than int.
      frames = static_cast<int>(std::min<long>(heard, std::numeric_limits<int>::max()));
      r.carry = 0;
    }
    int total = r.clip->samples();
    // A clip that does not loop takes no more than the room it has left.
    if (!r.loop) frames = std::min(frames, total - r.position);
    // Also keeps a fresh recording alive: with nothing written its position is still 0, which the
    // last test of this loop would take for a full clip.
    if (frames <= 0) continue;
    buffer.resize(static_cast<size_t>(frames));
    // A device without a source records silence at the pace of the clock.
    if (s.devices[i].source)
      s.devices[i].source->Read(buffer, rate);
    else
      std::fill(buffer.begin(), buffer.end(), 0.0f);
    r.clip->SetData(buffer, r.position);
    // Wraps at the end: in a clip of 1000 frames, 900 + 100 gives 0.
    r.position = (r.position + frames) % total;
    // A clip that is not a ring stops when it is full, keeping its whole length.
    if (!r.loop && r.position == 0) Stop(i);
  }
}

}  // namespace Engine

/*
 * Records from an engine microphone into a clip and works on that clip afterwards. Start stores
 * the clip and the start time, and End uses both to replace the clip with a copy cut to length.
 * The level meter reads the clip only while the device records, the amplifier only once it has
 * stopped. Permission is requested separately, through a frame routine that completes a task.
 */
#include "speech/recognition/Microphone.h"

#include <algorithm>
#include <cmath>

#include "engine/debug/Debug.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Microphone.h"
#include "platform/device/Application.h"
#include "platform/scene/AppLifecycle.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Runtime.h"
#include "speech/recognition/EngineMicrophone.h"

namespace Common::VoiceRecorder {
namespace {

// Device() returns a reference, so the fallback name needs an object that outlives the call.
const std::string kDefaultDevice;

void LogClip(int seconds, const Engine::AudioClip& clip) {
  Debug::LogFormat("{0}, {1}, {2}, {3}, {4}, {5}", seconds, clip.length(), clip.frequency(), clip.samples(),
                   clip.channels(), Engine::AudioSystem::outputSampleRate());
}

Engine::Routine AskPermission(std::function<void(bool)> onResult) {
  co_await Engine::NextFrame();
  if (Engine::Permission::HasUserAuthorizedPermission(Engine::Permission::Microphone)) {
    onResult(true);
    co_return;
  }
  Engine::Permission::RequestUserPermission(Engine::Permission::Microphone);
  // Right after the request the app may still count as focused, and the wait below would then end
  // before the user has answered.
  co_await Engine::WaitForSeconds(0.2f);
  co_await Engine::WaitUntil([] { return Engine::AppLifecycle::isFocused(); });
  // Asks again, because regaining focus says nothing about which answer was given.
  onResult(Engine::Permission::HasUserAuthorizedPermission(Engine::Permission::Microphone));
}

}  // namespace

Microphone::Microphone(std::optional<std::string> deviceName, bool loop, int lengthSec)
    : deviceName_(std::move(deviceName)), loop_(loop), lengthSec_(lengthSec) {}

const std::string& Microphone::Device() const { return deviceName_ ? *deviceName_ : kDefaultDevice; }

std::shared_ptr<VeskSpeechModule::SpeechRecognition::IMicClip> Microphone::Start(int frequency) {
  if (!Engine::Microphone::devices().empty())
    recordingClip_ = Engine::Microphone::Start(Device(), loop_, lengthSec_, frequency);
  startTime_ = Engine::Time::time();
  // The wrapper itself is never null, even when the clip inside it is.
  return std::make_shared<VeskSpeechModule::SpeechRecognition::EngineMicClip>(recordingClip_);
}

void Microphone::End() {
  // Returning here leaves the clip and the recorded time as they were, so a second End does not
  // cut again.
  if (!IsRecording()) return;
  Engine::Microphone::End(Device());
  recordedTime_ = Engine::Time::time() - startTime_;
  // RecordingClip() gives the cut copy from here on; a pointer copied earlier still refers to the
  // full-length clip.
  recordingClip_ = CutAudioClipAsRecordedTime(recordingClip_, recordedTime_);
  if (recordingClip_) Debug::LogFormat("{0}", recordingClip_->length());
}

bool Microphone::IsRecording() const { return Engine::Microphone::IsRecording(Device()); }

int Microphone::GetPosition() { return IsRecording() ? Engine::Microphone::GetPosition(Device()) : 0; }

std::shared_ptr<Engine::AudioClip> Microphone::CutAudioClipAsRecordedTime(
    const std::shared_ptr<Engine::AudioClip>& clip, float recordedTime) {
  if (!clip) return nullptr;
  // 2.4 s gives 2, 2.5 s gives 3, and 0.2 s is raised from 0 to 1. At 16000 Hz, 2.5 s therefore
  // becomes a clip of 48000 frames.
  int seconds = std::max(1, static_cast<int>(recordedTime + 0.5f));
  LogClip(seconds, *clip);
  const int frames = seconds * clip->frequency();
  std::vector<float> samples(static_cast<std::size_t>(frames) * static_cast<std::size_t>(clip->channels()));
  // A clip shorter than the rounded time gives its own samples and silence after them.
  std::vector<float> all = clip->AllSamples();
  std::copy_n(all.begin(), std::min(all.size(), samples.size()), samples.begin());
  auto cut = Engine::AudioClip::Create("newClip", frames, clip->channels(), clip->frequency());
  cut->SetData(samples, 0);
  LogClip(seconds, *cut);
  return cut;
}

bool Microphone::AmplifyVolume(float amplifier) {
  if (!recordingClip_ || IsRecording()) return false;
  std::vector<float> samples(static_cast<std::size_t>(recordingClip_->samples()) *
                             static_cast<std::size_t>(recordingClip_->channels()));
  if (!recordingClip_->GetData(samples, 0)) return false;
  // The scaled samples replace the recording, so gains multiply: two calls with 2 make it four
  // times as loud.
  for (float& x : samples) x *= amplifier;
  for (std::size_t i = 0; i < samples.size(); ++i)
    if (samples[i] > 0) Debug::LogFormat("i : {0}, samples[i] : {1}", i, samples[i]);
  return recordingClip_->SetData(samples, 0);
}

float Microphone::GetCurrentMaxLevel() const {
  if (!recordingClip_ || !IsRecording()) return 0;
  // At position 5000 the window starts at frame 4871 and, in mono, ends at 4998, behind the write
  // position. Positions below 129 have no full window yet and report 0.
  int start = Engine::Microphone::GetPosition(Device()) - 129;
  if (start < 0) return 0;
  std::vector<float> window(128);
  if (!recordingClip_->GetData(window, start)) return 0;
  float peak = 0;
  // Squaring makes negative swings count too: a sample of -0.5 gives 0.25. The result is therefore
  // a squared amplitude, not an amplitude.
  for (float x : window) peak = std::max(peak, x * x);
  return peak;
}

Range Microphone::GetDeviceFrequencyCapabilities() const {
  Range range;
  Engine::Microphone::GetDeviceCaps(Device(), range.min, range.max);
  return range;
}

std::vector<std::string> Microphone::GetMicrophoneDevices() { return Engine::Microphone::devices(); }

Engine::Task<bool> Microphone::RequestUserAuthorization() {
  Engine::TaskCompletionSource<bool> done;
  // The lambda holds its own copy of the source, since the routine goes on after this method has
  // returned. Blocking the main thread on the task would stop the frames that complete it.
  Engine::Runtime::StartRoutine(AskPermission([done](bool granted) { done.TrySetResult(granted); }));
  return done.Task();
}

}  // namespace Common::VoiceRecorder

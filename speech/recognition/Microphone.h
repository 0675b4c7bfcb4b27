#pragma once
// The app's shared microphone: records into a clip of a fixed length, trims the clip to the
// recorded time when stopped, reports the peak level for a level meter, can amplify a finished
// recording, and asks for the record permission. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/AudioClip.h"
#include "platform/runtime/Task.h"
#include "speech/recognition/IMicrophone.h"

namespace Common::VoiceRecorder {

// A frequency range in Hz.
struct Range {
  int min = 0;
  int max = 0;
  bool operator==(const Range&) const = default;
};

class Microphone final : public VeskSpeechModule::SpeechRecognition::IMicrophone {
 public:
  // No device name: the default microphone.
  Microphone(std::optional<std::string> deviceName, bool loop, int lengthSec);

  // Starts recording when the engine lists a microphone; in any case notes the start time and
  // returns a wrapper over RecordingClip (none, or the previous clip, without a device).
  std::shared_ptr<VeskSpeechModule::SpeechRecognition::IMicClip> Start(int frequency) override;
  // Stops a running recording and trims the clip to the recorded time; nothing when the device
  // does not record (a one-shot clip that filled up keeps its full length).
  void End() override;
  int GetPosition() override;
  bool IsRecording() const;

  // A new clip of the first max(1, round-half-up(recordedTime)) seconds; none for no clip.
  static std::shared_ptr<Engine::AudioClip> CutAudioClipAsRecordedTime(
      const std::shared_ptr<Engine::AudioClip>& clip, float recordedTime);
  // Multiplies every sample of the finished recording and writes the clip back (a debug line per
  // sample left positive). False without a clip, while recording, or when the clip cannot be read
  // or written.
  bool AmplifyVolume(float amplifier);
  // The largest square among the 128 samples that start 129 frames before the write position; 0
  // without a recording.
  float GetCurrentMaxLevel() const;
  Range GetDeviceFrequencyCapabilities() const;
  static std::vector<std::string> GetMicrophoneDevices();
  // Whether the record permission is granted in the end; asks for it (and waits for the app's
  // focus to come back) when it is not. Runs on the frame loop.
  static Engine::Task<bool> RequestUserAuthorization();

  const std::shared_ptr<Engine::AudioClip>& RecordingClip() const { return recordingClip_; }
  float RecordedTime() const { return recordedTime_; }

 private:
  const std::string& Device() const;

  std::optional<std::string> deviceName_;
  bool loop_;
  int lengthSec_;
  float startTime_ = 0;
  std::shared_ptr<Engine::AudioClip> recordingClip_;
  float recordedTime_ = 0;
};

}  // namespace Common::VoiceRecorder

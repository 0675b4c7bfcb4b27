#pragma once
// The speech-recognizer test screen ("Exercise_QA_Etc"): a tester types a target text, taps
// record, speaks and watches the recognized transcript and the service's score grow, reads any
// error, stops (or is stopped after 20 s), and replays the recording through a mixer effect.
// No score of its own, no stamp, no learning record and no upload.
#include <functional>
#include <memory>
#include <string>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "speech/recognition/IMicrophone.h"

namespace VeskSpeechModule::SpeechRecognition {
class SpeechRecognizer;
class MicrophoneStream;
class EngineMicrophoneStreamer;
}  // namespace VeskSpeechModule::SpeechRecognition

namespace ExerciseQAEtc {

// The default device into a 20 s clip that is not trimmed when it stops.
class RecordingMicrophone final : public VeskSpeechModule::SpeechRecognition::IMicrophone {
 public:
  std::shared_ptr<Engine::AudioClip> AudioClip;
  std::shared_ptr<VeskSpeechModule::SpeechRecognition::IMicClip> Start(int frequency) override;
  void End() override;
  int GetPosition() override;
};

class VoiceRecorder : public Engine::MonoBehaviour {
 public:
  static constexpr float RECORDINGMAXTIME = 20;
  static constexpr float AUDIO_SEGMENT_DURATION = 0.1f;
  static constexpr int FREQUENCY = 44100;

  // Set in the scene.
  Engine::Ref<Engine::Button> recordButton;
  Engine::Ref<Engine::InputField> targetTranscriptInput, outputSampleRateInput, outputChannelCountInput;
  Engine::Ref<Engine::Text> predictedTranscriptLabel, errorLabel;
  Engine::Ref<Engine::GameObject> activityIndicator;
  // The mixer of the effect buttons' snapshots.
  std::shared_ptr<Engine::AudioMixer> mixer;

  VoiceRecorder();
  ~VoiceRecorder() override;
  void OnClickRecord();
  void Stop();
  bool IsExecuting() const;
  float elapsedTime() const { return elapsedTime_; }
  const std::string& predictedTranscript() const { return predictedTranscript_; }
  Engine::Text* recordButtonText() const { return recordButtonText_.Get(); }
  Engine::AudioSource* audioSource() const { return audioSource_.Get(); }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnApplicationFocus(bool focus) override;

 private:
  Engine::Routine StartRecording(std::string text);

  Engine::Ref<Engine::AudioSource> audioSource_;
  Engine::Ref<Engine::Text> recordButtonText_;
  float elapsedTime_ = 0;
  bool stopping_ = false;
  std::string predictedTranscript_;
  std::shared_ptr<RecordingMicrophone> microphone_;
  VeskSpeechModule::SpeechRecognition::EngineMicrophoneStreamer* micStreamer_ = nullptr;
  std::shared_ptr<VeskSpeechModule::SpeechRecognition::MicrophoneStream> microphoneStream_;
  std::unique_ptr<VeskSpeechModule::SpeechRecognition::SpeechRecognizer> speechRecognizer_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// One replay effect: moves the mixer to its snapshot, then replays the recording.
class AudioEffectButton : public Engine::MonoBehaviour {
 public:
  Engine::AudioMixerSnapshot* snapshot = nullptr;
  Engine::Ref<Engine::Button> button;
  // Shared by every effect button; the recorder sets it to its replay.
  static Engine::PerWorld<std::function<void()>> OnChangeEffect;

 protected:
  void Awake() override;
};

}  // namespace ExerciseQAEtc

/*
 * Runs a tap-to-record speech test. Awake finds the components and wires the record button, Start
 * builds the microphone, streamer and recognizer, and a tap then begins or ends a session. The
 * streamer and the microphone stream share one microphone object, whose latest clip becomes the
 * replay source once the recognizer has started. Results, completion and errors come back through
 * recognizer callbacks that write to the scene's labels. The time limit, a lost focus and a
 * disable end a session through the same Stop. Effect buttons reach the replay through a per-world
 * callback, which the recorder's Start fills in.
 */
#include "activities/speaking/voice_recording/qa/VoiceRecorder.h"

#include "activities/common/recorder/RecordCycle.h"
#include "engine/debug/Debug.h"
#include "platform/audio/Microphone.h"
#include "platform/device/Application.h"
#include "platform/runtime/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "speech/recognition/EngineMicrophone.h"
#include "speech/recognition/EngineMicrophoneStreamer.h"
#include "speech/recognition/MicrophoneStream.h"
#include "speech/recognition/NativePcmEncoder.h"
#include "speech/recognition/SpeechRecognizer.h"

namespace ExerciseQAEtc {

namespace Recognition = VeskSpeechModule::SpeechRecognition;

std::shared_ptr<Recognition::IMicClip> RecordingMicrophone::Start(int frequency) {
  // The clip is kept here as well as wrapped for the recognizer, because StartRecording hands the
  // same clip to the audio source for replay.
  AudioClip =
      Engine::Microphone::Start("", false, static_cast<int>(VoiceRecorder::RECORDINGMAXTIME), frequency);
  Debug::Log("Microphone.Start(null, false, 20, frequency)");
  return std::make_shared<Recognition::EngineMicClip>(AudioClip);
}

void RecordingMicrophone::End() {
  Engine::Microphone::End("");
  Debug::Log("Microphone.End(null)");
}

int RecordingMicrophone::GetPosition() { return Engine::Microphone::GetPosition(""); }

Engine::PerWorld<std::function<void()>> AudioEffectButton::OnChangeEffect;

void AudioEffectButton::Awake() {
  // A button already set is kept; otherwise the one on the same object is used.
  if (!button) button = GetComponent<Engine::Button>();
  if (!button) return;
  Engine::Ref<AudioEffectButton> self = this;
  button->onClick.AddListener([self] {
    if (!self) return;
    // The snapshot change begins before the replay, so the effect is already coming in when the
    // sound starts. Both the snapshot and the callback are read at tap time, so either may be set
    // after this Awake.
    if (self->snapshot) self->snapshot->TransitionTo(0.1f);
    if (*OnChangeEffect) (*OnChangeEffect)();
  });
}

VoiceRecorder::VoiceRecorder() = default;
VoiceRecorder::~VoiceRecorder() { *alive_ = false; }

void VoiceRecorder::Awake() {
  audioSource_ = GetComponent<Engine::AudioSource>();
  if (recordButton) {
    recordButtonText_ = recordButton->GetComponentInChildren<Engine::Text>(true);
    Engine::Ref<VoiceRecorder> self = this;
    recordButton->onClick.AddListener([self] {
      if (self) self->OnClickRecord();
    });
  }
  // A listener is added only when the scene has none, so an existing one is not doubled.
  if (!Engine::FindObjectOfType<Engine::AudioListener>()) gameObject()->AddComponent<Engine::AudioListener>();
}

void VoiceRecorder::Start() {
  Engine::Ref<VoiceRecorder> self = this;
  *AudioEffectButton::OnChangeEffect = [self] {
    if (!self || !self->audioSource_) return;
    // Stopping first makes a tap during a replay begin it again.
    if (self->audioSource_->isPlaying()) self->audioSource_->Stop();
    self->audioSource_->Play();
  };
  microphone_ = std::make_shared<RecordingMicrophone>();
  micStreamer_ = Recognition::EngineMicrophoneStreamer::Create(microphone_, 0.2f);
  microphoneStream_ = std::make_shared<Recognition::MicrophoneStream>(microphone_);
  micStreamer_->Init(microphoneStream_, AUDIO_SEGMENT_DURATION);
  speechRecognizer_ = std::make_unique<Recognition::SpeechRecognizer>(
      micStreamer_,
      std::make_shared<Recognition::NativePcmEncoder>(Engine::Application::TemporaryCachePath()));
  // This weak pointer expires with the recorder, which holds the shared owner. Each recognizer
  // callback tests it before touching the recorder, so a late result does nothing.
  std::weak_ptr<bool> alive = alive_;
  speechRecognizer_->AddResultReceived([self, alive](const Recognition::SpeechRecognitionResult& r) {
    if (alive.expired() || !self) return;
    // Partial results are shown after the finished text but not stored, so the next one replaces
    // them. After a final "hello" the stored text is "hello "; a partial "wor" shows "hello wor",
    // and a final "world" then stores "hello world ".
    std::string text = self->predictedTranscript_ + r.transcript;
    if (self->predictedTranscriptLabel)
      self->predictedTranscriptLabel->SetText(Engine::Format("score: {0}\n{1}", r.score, text));
    if (!r.isPartial) self->predictedTranscript_ = text + " ";
  });
  speechRecognizer_->AddCompleted([self, alive] {
    if (alive.expired() || !self) return;
    if (self->activityIndicator) self->activityIndicator->SetActive(false);
  });
  speechRecognizer_->AddExceptionThrown([self, alive](std::exception_ptr e) {
    if (alive.expired() || !self) return;
    if (self->errorLabel) self->errorLabel->SetText(Speaking::RecognizerErrorText(e));
  });
}

bool VoiceRecorder::IsExecuting() const { return speechRecognizer_ && speechRecognizer_->IsExecuting(); }

void VoiceRecorder::OnClickRecord() {
  if (!speechRecognizer_) return;
  if (!Engine::Permission::HasUserAuthorizedPermission(Engine::Permission::Microphone)) {
    Engine::Permission::RequestUserPermission(Engine::Permission::Microphone);
    // The request may be answered at once, so the permission is read again. If it is still not
    // granted, this tap ends here and another tap is needed to record.
    if (!Engine::Permission::HasUserAuthorizedPermission(Engine::Permission::Microphone)) {
      if (errorLabel) errorLabel->SetText("Microphone access required.");
      return;
    }
  }
  if (IsExecuting()) return Stop();
  StartRoutine(StartRecording(targetTranscriptInput ? targetTranscriptInput->text() : std::string()));
}

// Takes the text by value because the routine outlives the call that started it. The steps before
// the first wait reset the last session's time, text and error.
Engine::Routine VoiceRecorder::StartRecording(std::string text) {
  elapsedTime_ = 0;
  stopping_ = false;
  if (recordButtonText_) recordButtonText_->SetText("Stop");
  micStreamer_->SetAudioSegmentDuration(AUDIO_SEGMENT_DURATION);
  predictedTranscript_.clear();
  if (predictedTranscriptLabel) predictedTranscriptLabel->SetText("");
  if (errorLabel) errorLabel->SetText("");
  Engine::Task<void> started;
  // Catches a start that throws at once; a failure while connecting arrives through the task
  // below.
  try {
    started = speechRecognizer_->StartAsync(text, Speaking::RecordCycle::SampleRate);
  } catch (const std::exception& e) {
    Debug::LogException(e);
    co_return;
  }
  co_await Engine::WaitUntil([&] { return started.IsCompleted(); });
  if (!started.IsCompletedSuccessfully()) {
    if (errorLabel) errorLabel->SetText(Speaking::RecognizerErrorText(started.Exception()));
    if (recordButtonText_) recordButtonText_->SetText("Record");
    co_return;
  }
  // Each microphone start replaces the clip, so the audio source is given the new one after every
  // successful start.
  if (audioSource_) audioSource_->clip = microphone_->AudioClip;
  if (activityIndicator) activityIndicator->SetActive(true);
}

void VoiceRecorder::Stop() {
  // One end per recording: a second end message would follow the end of the audio.
  if (!IsExecuting() || stopping_) return;
  stopping_ = true;
  speechRecognizer_->End();
  if (recordButtonText_) recordButtonText_->SetText("Record");
}

void VoiceRecorder::Update() {
  if (!IsExecuting() || stopping_) return;
  elapsedTime_ += Engine::Time::deltaTime();
  // Stops one segment before the clip is full: 20 - 0.1 gives 19.9 s. Time counts only while the
  // recognizer runs, so connecting before that uses none of it.
  if (elapsedTime_ + AUDIO_SEGMENT_DURATION >= RECORDINGMAXTIME) Stop();
}

void VoiceRecorder::OnDisable() { Stop(); }

void VoiceRecorder::OnApplicationFocus(bool focus) {
  if (!focus) Stop();
}

}  // namespace ExerciseQAEtc

#include "speech/recognition/EngineMicrophoneStreamer.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "platform/runtime/Errors.h"
#include "platform/runtime/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "speech/recognition/EngineMicrophone.h"

namespace VeskSpeechModule::SpeechRecognition {

std::string IMicrophoneStreamer::ToString() const {
  const char* mangled = typeid(*this).name();
  int status = 0;
  char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string text = status == 0 && readable ? readable : mangled;
  std::free(readable);
  return text;
}

std::string EngineMicrophoneStreamer::ToString() const {
  return (IsAlive() ? gameObject()->name() : std::string("null")) + " (" + TypeName() + ")";
}

EngineMicrophoneStreamer* EngineMicrophoneStreamer::Create(std::shared_ptr<IMicrophone> microphone,
                                                           float audioSegmentDuration) {
  if (auto* existing = Engine::FindObjectOfType<EngineMicrophoneStreamer>(true)) return existing;
  auto* object = Engine::GameObject::Create(ObjectName);
  // Neither listed in the scene hierarchy nor saved with the scene.
  object->SetHideFlags(Engine::HideFlags::HideAndDontSave);
  Engine::DontDestroyOnLoad(object);
  auto* streamer = object->AddComponent<EngineMicrophoneStreamer>();
  if (!microphone) microphone = std::make_shared<EngineMicrophone>();
  streamer->microphoneStream_ = std::make_shared<MicrophoneStream>(std::move(microphone));
  streamer->audioSegmentDuration_ = audioSegmentDuration;
  return streamer;
}

void EngineMicrophoneStreamer::Init(std::shared_ptr<IMicrophoneStream> microphoneStream,
                                    float audioSegmentDuration) {
  microphoneStream_ = std::move(microphoneStream);
  audioSegmentDuration_ = audioSegmentDuration;
  // A session left without End (a page left mid-recording) does not go on over the new stream,
  // which has not started: reading it would fail every frame.
  isStreaming_ = false;
}

std::shared_ptr<IMicClip> EngineMicrophoneStreamer::StartStreaming(int sampleRate) {
  if (!microphoneStream_)
    throw Engine::InvalidOperationException(Engine::Format("{0} is null.", "microphoneStream"));
  isStreaming_ = true;
  return microphoneStream_->Start(sampleRate);
}

void EngineMicrophoneStreamer::End() {
  if (!microphoneStream_)
    throw Engine::InvalidOperationException(Engine::Format("{0} is null.", "microphoneStream"));
  isStreaming_ = false;
  microphoneStream_->End();
}

void EngineMicrophoneStreamer::Update() {
  if (!isStreaming_) return;
  counter_ += Engine::Time::deltaTime();
  if (counter_ < audioSegmentDuration_) return;
  // The excess is dropped: chunks come at the first frame at or after each interval.
  counter_ = 0;
  auto samples = microphoneStream_->GetPcmSamples();
  if (!samples.empty()) queue_->Enqueue(std::move(samples));
}

}  // namespace VeskSpeechModule::SpeechRecognition

/*
 * Forwards recording calls to the engine's microphone, with the empty device name in Start, End
 * and GetPosition alike so that all three address the same device. Start wraps even a null clip.
 */
#include "speech/recognition/EngineMicrophone.h"

#include "platform/audio/Microphone.h"
#include "platform/runtime/Errors.h"

namespace VeskSpeechModule::SpeechRecognition {

// The null check happens here, at the first read, so a missing clip surfaces as an exception from
// Channels, SampleRate or GetData.
const Engine::AudioClip& EngineMicClip::Checked() const {
  if (!audioClip_) throw Engine::InvalidOperationException("The microphone gave no recording clip.");
  return *audioClip_;
}

int EngineMicClip::Channels() const { return Checked().channels(); }
int EngineMicClip::SampleRate() const { return Checked().frequency(); }
bool EngineMicClip::GetData(std::span<float> data, int offsetSamples) const {
  return Checked().GetData(data, offsetSamples);
}

std::shared_ptr<IMicClip> EngineMicrophone::Start(int sampleRate) {
  return std::make_shared<EngineMicClip>(Engine::Microphone::Start("", true, 10, sampleRate));
}

void EngineMicrophone::End() { Engine::Microphone::End(""); }

int EngineMicrophone::GetPosition() { return Engine::Microphone::GetPosition(""); }

}  // namespace VeskSpeechModule::SpeechRecognition

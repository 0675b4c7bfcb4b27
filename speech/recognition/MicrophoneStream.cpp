/*
 * Turns the microphone's moving write position into blocks of new samples. Start keeps the clip,
 * each read copies the frames between the remembered position and the current one, then moves the
 * mark. End drops the clip, so reads throw until the next Start.
 */
#include "speech/recognition/MicrophoneStream.h"

#include "platform/runtime/Errors.h"

namespace VeskSpeechModule::SpeechRecognition {

MicrophoneStream::MicrophoneStream(std::shared_ptr<IMicrophone> microphone)
    : microphone_(std::move(microphone)) {
  if (!microphone_) throw Engine::ArgumentNullException("microphone");
}

std::shared_ptr<IMicClip> MicrophoneStream::Start(int sampleRate) {
  micClip_ = microphone_->Start(sampleRate);
  return micClip_;
}

void MicrophoneStream::End() {
  microphone_->End();
  ResetState();
}

void MicrophoneStream::ResetState() {
  micClip_.reset();
  lastPosition_ = 0;
}

std::vector<float> MicrophoneStream::GetPcmSamples() {
  if (!micClip_) throw Engine::InvalidOperationException("micClip is null. Make sure to call Start first.");
  int position = microphone_->GetPosition();
  if (position > 0 && position - lastPosition_ > 0) {
    std::vector<float> samples(static_cast<std::size_t>(position - lastPosition_) *
                               static_cast<std::size_t>(micClip_->Channels()));
    micClip_->GetData(samples, lastPosition_);
    lastPosition_ = position;
    return samples;
  }
  // A position that fell back, say from 900 to 40, yields nothing but becomes the new mark.
  lastPosition_ = position;
  return {};
}

}  // namespace VeskSpeechModule::SpeechRecognition

#pragma once
// The engine's default microphone, recording into a 10-second ring, and the clip wrapper that the
// chain reads.
#include <memory>

#include "platform/assets/AudioClip.h"
#include "speech/recognition/IMicrophone.h"

namespace VeskSpeechModule::SpeechRecognition {

class EngineMicClip final : public IMicClip {
 public:
  explicit EngineMicClip(std::shared_ptr<Engine::AudioClip> audioClip) : audioClip_(std::move(audioClip)) {}
  int Channels() const override;
  int SampleRate() const override;
  bool GetData(std::span<float> data, int offsetSamples) const override;
  const std::shared_ptr<Engine::AudioClip>& Clip() const { return audioClip_; }

 private:
  const Engine::AudioClip& Checked() const;
  std::shared_ptr<Engine::AudioClip> audioClip_;
};

class EngineMicrophone final : public IMicrophone {
 public:
  std::shared_ptr<IMicClip> Start(int sampleRate) override;
  void End() override;
  int GetPosition() override;
};

}  // namespace VeskSpeechModule::SpeechRecognition

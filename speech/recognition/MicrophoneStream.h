#pragma once
// Hands out the samples a microphone recorded since the last read.
#include <memory>
#include <vector>

#include "speech/recognition/IMicrophone.h"

namespace VeskSpeechModule::SpeechRecognition {

class IMicrophoneStream {
 public:
  virtual ~IMicrophoneStream() = default;
  virtual std::shared_ptr<IMicClip> Start(int sampleRate) = 0;
  virtual void End() = 0;
  virtual std::vector<float> GetPcmSamples() = 0;
};

class MicrophoneStream final : public IMicrophoneStream {
 public:
  // ArgumentNullException("microphone") for none.
  explicit MicrophoneStream(std::shared_ptr<IMicrophone> microphone);

  std::shared_ptr<IMicClip> Start(int sampleRate) override;
  void End() override;
  void ResetState();
  // The frames from the last position to the microphone's write position; empty when nothing is
  // new, the recording stopped or the ring wrapped. InvalidOperationException "micClip is null.
  // Make sure to call Start first." before Start or after End.
  std::vector<float> GetPcmSamples() override;

  int LastPosition() const { return lastPosition_; }

 private:
  std::shared_ptr<IMicrophone> microphone_;
  std::shared_ptr<IMicClip> micClip_;
  int lastPosition_ = 0;
};

}  // namespace VeskSpeechModule::SpeechRecognition

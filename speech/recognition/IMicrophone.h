#pragma once
// A microphone as the streaming chain sees it, and the clip it records into. Samples are floats in
// -1..1, channel-interleaved; positions count sample frames.
#include <memory>
#include <span>

namespace VeskSpeechModule::SpeechRecognition {

class IMicClip {
 public:
  virtual ~IMicClip() = default;
  // Engine::InvalidOperationException when there is no clip behind it (no microphone).
  virtual int Channels() const = 0;
  virtual int SampleRate() const = 0;
  // Fills `data` from frame `offsetSamples` on; false when it cannot.
  virtual bool GetData(std::span<float> data, int offsetSamples) const = 0;
};

class IMicrophone {
 public:
  virtual ~IMicrophone() = default;
  virtual std::shared_ptr<IMicClip> Start(int sampleRate) = 0;
  virtual void End() = 0;
  // Write position in frames.
  virtual int GetPosition() = 0;
};

}  // namespace VeskSpeechModule::SpeechRecognition

#pragma once
// The one hidden object that cuts the running recording into chunks: once a frame while
// streaming it sums the frame time and, at the first frame at or after each
// `AudioSegmentDuration`, puts the samples recorded since the last chunk on `PcmChunkQueue` for
// the recognizer's encoder thread. It lives on "__MICROPHONE_STREAMER__", kept across scene loads.
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/ConcurrentQueue.h"
#include "platform/scene/GameObject.h"
#include "speech/recognition/MicrophoneStream.h"

namespace VeskSpeechModule::SpeechRecognition {

using PcmChunkQueue = Engine::ConcurrentQueue<std::vector<float>>;

class IMicrophoneStreamer {
 public:
  virtual ~IMicrophoneStreamer() = default;
  virtual std::shared_ptr<PcmChunkQueue> GetPcmChunkQueue() const = 0;
  virtual float AudioSegmentDuration() const = 0;
  virtual void SetAudioSegmentDuration(float seconds) = 0;
  virtual void Init(std::shared_ptr<IMicrophoneStream> microphoneStream, float audioSegmentDuration) = 0;
  virtual std::shared_ptr<IMicClip> StartStreaming(int sampleRate) = 0;
  virtual void End() = 0;
  // The streamer's text form, for messages: its type's name.
  virtual std::string ToString() const;
};

class EngineMicrophoneStreamer final : public Engine::MonoBehaviour, public IMicrophoneStreamer {
 public:
  static constexpr const char* ObjectName = "__MICROPHONE_STREAMER__";

  // The streamer of this world: an existing one unchanged (both arguments ignored), else a new
  // object over a MicrophoneStream of `microphone` (the engine microphone when none).
  static EngineMicrophoneStreamer* Create(std::shared_ptr<IMicrophone> microphone,
                                          float audioSegmentDuration);

  std::shared_ptr<PcmChunkQueue> GetPcmChunkQueue() const override { return queue_; }
  // "<object name> (<type>)", as engine objects show themselves.
  std::string ToString() const override;
  float AudioSegmentDuration() const override { return audioSegmentDuration_; }
  void SetAudioSegmentDuration(float seconds) override { audioSegmentDuration_ = seconds; }
  void Init(std::shared_ptr<IMicrophoneStream> microphoneStream, float audioSegmentDuration) override;
  // InvalidOperationException "microphoneStream is null." without a stream.
  std::shared_ptr<IMicClip> StartStreaming(int sampleRate) override;
  void End() override;

  bool IsStreaming() const { return isStreaming_; }

  void Update() override;

 private:
  std::shared_ptr<IMicrophoneStream> microphoneStream_;
  float audioSegmentDuration_ = 0.2f;
  bool isStreaming_ = false;
  float counter_ = 0;
  std::shared_ptr<PcmChunkQueue> queue_ = std::make_shared<PcmChunkQueue>();
};

}  // namespace VeskSpeechModule::SpeechRecognition

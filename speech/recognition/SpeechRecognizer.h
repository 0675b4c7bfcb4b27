#pragma once
// One streaming recognition session at a time: opens the socket, names the sentence the child
// should say and the audio's rate, streams the microphone in encoded chunks, and hands the
// service's partial and final transcripts back as events on the main thread. StartAsync and End
// are called on the main thread; a session is over when Completed or ExceptionThrown arrives.
//
// The encoder runs on a thread of its own per session. End stops the microphone at once; the
// chunks already taken are encoded and sent before the end-of-audio message.
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "platform/runtime/Task.h"
#include "speech/recognition/EngineMicrophoneStreamer.h"
#include "speech/recognition/EventHandlers.h"
#include "speech/recognition/IEventStreamClient.h"
#include "speech/recognition/IPcmEncoder.h"

namespace VeskSpeechModule::SpeechRecognition {

class ISpeechRecognizer {
 public:
  virtual ~ISpeechRecognizer() = default;
  virtual HandlerId AddResultReceived(std::function<void(const SpeechRecognitionResult&)> handler) = 0;
  virtual bool RemoveResultReceived(HandlerId id) = 0;
  virtual Engine::Task<void> StartAsync(const std::string& targetTranscript, int sampleRate) = 0;
  virtual void End() = 0;
};

// The encoder of the platform: raw PCM on iOS, the native Ogg Vorbis library elsewhere (in the
// temporary-cache folder).
std::shared_ptr<IPcmEncoder> CreateDefaultPcmEncoder();

class SpeechRecognizer final : public ISpeechRecognizer {
 public:
  // Absent collaborators get the defaults: the hidden engine streamer (0.2 s chunks), the
  // platform's encoder, and a client of the configured socket address. The streamer must outlive
  // the recognizer (the app's one streamer lives for the whole run).
  explicit SpeechRecognizer(IMicrophoneStreamer* microphoneStreamer = nullptr,
                            std::shared_ptr<IPcmEncoder> pcmEncoder = nullptr,
                            std::shared_ptr<IEventStreamClient> eventStreamClient = nullptr);
  // Stops the encoder thread; does not close the socket.
  ~SpeechRecognizer() override;
  SpeechRecognizer(const SpeechRecognizer&) = delete;
  SpeechRecognizer& operator=(const SpeechRecognizer&) = delete;

  HandlerId AddResultReceived(std::function<void(const SpeechRecognitionResult&)> handler) override;
  bool RemoveResultReceived(HandlerId id) override;
  HandlerId AddCompleted(std::function<void()> handler);
  bool RemoveCompleted(HandlerId id);
  HandlerId AddExceptionThrown(std::function<void(std::exception_ptr)> handler);
  bool RemoveExceptionThrown(HandlerId id);

  // Completes once the session runs. A rate outside 8000..48000 fails at once
  // (ArgumentOutOfRangeException "sampleRate"); a call while a session runs completes at once and
  // does nothing. A failed connect or microphone start fails the task and ends the session.
  Engine::Task<void> StartAsync(const std::string& targetTranscript, int sampleRate) override;
  // Stops the microphone and queues the end of the audio once the encoder has sent what it took.
  // Without a session ever started: the client's "webSocket is null. ..." error.
  void End() override;
  // Once: marks the recognizer disposed and ends the session as End does (End's error included).
  void Dispose();

  bool IsExecuting() const;
  bool IsDisposed() const;

  struct State;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace VeskSpeechModule::SpeechRecognition

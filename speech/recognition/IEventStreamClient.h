#pragma once
// The recognition socket as the recognizer uses it: sessions started one after another, messages
// queued for sending, and the service's answers as events (raised on the client's own threads).
#include <cstdint>
#include <exception>
#include <functional>
#include <vector>

#include "platform/runtime/Task.h"
#include "speech/recognition/EventHandlers.h"
#include "speech/recognition/EventStreamRecords.h"

namespace VeskSpeechModule::SpeechRecognition {

class IEventStreamClient {
 public:
  virtual ~IEventStreamClient() = default;
  virtual HandlerId AddResultReceived(std::function<void(const SpeechRecognitionResult&)> handler) = 0;
  virtual bool RemoveResultReceived(HandlerId id) = 0;
  virtual HandlerId AddCompleted(std::function<void()> handler) = 0;
  virtual bool RemoveCompleted(HandlerId id) = 0;
  virtual HandlerId AddExceptionThrown(std::function<void(std::exception_ptr)> handler) = 0;
  virtual bool RemoveExceptionThrown(HandlerId id) = 0;

  // Completes once the socket is open and its loops run; fails when it cannot connect.
  virtual Engine::Task<void> StartAsync() = 0;
  // Queues the end of the audio (an empty binary message).
  virtual void End() = 0;
  virtual void Send(const EndUserSpec& endUser) = 0;
  virtual void Send(std::vector<std::uint8_t> bytes) = 0;
};

}  // namespace VeskSpeechModule::SpeechRecognition

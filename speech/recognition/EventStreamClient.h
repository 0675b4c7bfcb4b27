#pragma once
// The websocket to the streaming recognition service. Each StartAsync opens a new socket with its
// own send queue and two threads: one sends the queued messages in order, one reads the
// service's JSON answers and raises ResultReceived, ExceptionThrown (an error answer, which ends
// nothing; or a failure, which aborts the socket and ends the session) and Completed (the
// service closed the socket). Connecting and waiting for answers have time limits.
//
// Wire: a text message with the EndUserSpec JSON first, one binary message per encoded chunk,
// an empty binary message at the end of the audio; answers are text messages of
// SpeechRecognitionResponse JSON, joined from their fragments.
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/WebSocket.h"
#include "platform/runtime/BlockingCollection.h"
#include "speech/recognition/IEventStreamClient.h"

namespace VeskSpeechModule::SpeechRecognition {

struct EventStreamClientOptions {
  // Reaching the service and the websocket handshake.
  std::chrono::milliseconds connectTimeout{10000};
  // A session in which the service sends nothing (no answer, no close) for this long fails.
  std::chrono::milliseconds idleTimeout{30000};
  // How long the send thread waits on an empty queue before it looks at the socket again.
  std::chrono::milliseconds sendPollInterval{20};
  // Trust and verification of wss addresses.
  Engine::WebSocketOptions socket{};
};

class EventStreamClient final : public IEventStreamClient {
 public:
  static constexpr int receiveChunkSize = 1024;

  // ArgumentException for an address that is not ws:// or wss://. An empty address (none
  // configured) makes every StartAsync fail.
  explicit EventStreamClient(std::string webSocketServerUri, EventStreamClientOptions options = {});
  // Aborts a live session and waits for its threads.
  ~EventStreamClient() override;
  EventStreamClient(const EventStreamClient&) = delete;
  EventStreamClient& operator=(const EventStreamClient&) = delete;

  HandlerId AddResultReceived(std::function<void(const SpeechRecognitionResult&)> handler) override;
  bool RemoveResultReceived(HandlerId id) override;
  HandlerId AddCompleted(std::function<void()> handler) override;
  bool RemoveCompleted(HandlerId id) override;
  HandlerId AddExceptionThrown(std::function<void(std::exception_ptr)> handler) override;
  bool RemoveExceptionThrown(HandlerId id) override;

  Engine::Task<void> StartAsync() override;
  // InvalidOperationException "webSocket is null. Make sure to call StartAsync first." before the
  // first StartAsync; the same for Send.
  void End() override;
  void Send(const EndUserSpec& endUser) override;
  void Send(std::vector<std::uint8_t> bytes) override;

  const std::string& WebSocketServerUri() const { return uri_; }

  struct Shared;
  struct Session;

 private:
  std::shared_ptr<Session> CurrentSession() const;

  std::string uri_;
  EventStreamClientOptions options_;
  std::shared_ptr<Shared> shared_;
  mutable std::mutex mutex_;
  std::shared_ptr<Session> session_;
  std::vector<std::shared_ptr<Session>> sessions_;
};

}  // namespace VeskSpeechModule::SpeechRecognition

/*
 * Keeps real handler lists but no connection, so a recognizer can go through a whole session
 * without a socket. Completed is raised only from End, on the calling thread and whether or not
 * StartAsync came first. The result and error lists accept handlers, but nothing here invokes
 * them.
 */
#pragma once
// A client that talks to nobody: starting completes at once, sends are dropped, and End raises
// Completed before it returns.
#include "speech/recognition/IEventStreamClient.h"

namespace VeskSpeechModule::SpeechRecognition {

class StubEventStreamClient final : public IEventStreamClient {
 public:
  HandlerId AddResultReceived(std::function<void(const SpeechRecognitionResult&)> handler) override {
    return resultReceived_.Add(std::move(handler));
  }
  bool RemoveResultReceived(HandlerId id) override { return resultReceived_.Remove(id); }
  HandlerId AddCompleted(std::function<void()> handler) override {
    return completed_.Add(std::move(handler));
  }
  bool RemoveCompleted(HandlerId id) override { return completed_.Remove(id); }
  HandlerId AddExceptionThrown(std::function<void(std::exception_ptr)> handler) override {
    return exceptionThrown_.Add(std::move(handler));
  }
  bool RemoveExceptionThrown(HandlerId id) override { return exceptionThrown_.Remove(id); }

  Engine::Task<void> StartAsync() override { return Engine::Task<>::CompletedTask(); }
  // No state is kept between calls, so calling End twice raises Completed twice; limiting it to
  // once is up to the caller.
  void End() override { completed_.Invoke(); }
  void Send(const EndUserSpec&) override {}
  void Send(std::vector<std::uint8_t>) override {}

 private:
  EventHandlers<const SpeechRecognitionResult&> resultReceived_;
  EventHandlers<> completed_;
  EventHandlers<std::exception_ptr> exceptionThrown_;
};

}  // namespace VeskSpeechModule::SpeechRecognition

/*
 * Runs each recognition session on two threads that share one socket and one queue. StartAsync
 * connects and starts both; ReceiveLoop waits for the handshake and completes the `opened` task,
 * which releases SendLoop to drain what Send and End have queued. Either loop ends the session on
 * failure by aborting the socket, which the other notices at its next state check. Handlers run on
 * these threads, not on the caller's. The client's mutex guards only the session list and the
 * current session, and is not held while threads are joined.
 */
#include "speech/recognition/EventStreamClient.h"

#include "core/json/Json.h"
#include "core/logging/Logging.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "speech/recognition/AmazonTranscribeException.h"

namespace VeskSpeechModule::SpeechRecognition {

namespace {
constexpr const char* kNoSocket = "webSocket is null. Make sure to call StartAsync first.";

// One queued message: `text` picks SendText or SendBinary. Binary with no data is the end-of-audio
// mark.
struct Outgoing {
  bool text = false;
  std::vector<std::uint8_t> data;
};
}  // namespace

// What the session threads share with the client: the event lists.
struct EventStreamClient::Shared {
  EventHandlers<const SpeechRecognitionResult&> resultReceived;
  EventHandlers<> completed;
  EventHandlers<std::exception_ptr> exceptionThrown;

  // Called from the catch blocks of both loops, so handlers on this list must not throw: an
  // exception leaving a thread function terminates the process.
  void Fail(std::exception_ptr error) {
    if (!exceptionThrown.Empty()) exceptionThrown.Invoke(error);
  }
};

// Both threads hold this by shared_ptr, so the socket and queue outlive the client's own reference
// even when a thread was detached.
struct EventStreamClient::Session {
  std::unique_ptr<Engine::WebSocket> socket;
  Engine::BlockingCollection<Outgoing> queue;
  Engine::TaskCompletionSource<void> opened;
  std::thread sender, receiver;
  // Set once the receive thread knows how the connect ended.
  std::atomic<bool> open{false};

  void Join() {
    for (std::thread* t : {&sender, &receiver})
      if (t->joinable()) {
        // A handler may start or destroy the client from the session's own thread. A thread cannot
        // join itself, so it is detached and finishes alone.
        if (t->get_id() == std::this_thread::get_id())
          t->detach();
        else
          t->join();
      }
  }
};

namespace {

// The result of TryAdd is not passed on, so a caller of Send or End does not learn here whether
// the message was taken.
void Queue(const std::shared_ptr<EventStreamClient::Session>& session, Outgoing message) {
  session->queue.TryAdd(std::move(message));
}

void HandleAnswer(EventStreamClient::Shared& shared, const Engine::WebSocketEvent& event) {
  auto response = Utils::Json::Deserialize<SpeechRecognitionResponse>(event.text());
  // Either error member alone makes the answer an error. Text that does not parse, or a result
  // handler that throws, lands in ReceiveLoop's catch and ends the session.
  if (!response.errorType && !response.errorMessage) {
    shared.resultReceived.Invoke(
        SpeechRecognitionResult(response.score, response.transcript.value_or(""), response.isPartial));
  } else if (!shared.exceptionThrown.Empty()) {
    shared.exceptionThrown.Invoke(std::make_exception_ptr(
        AmazonTranscribeException(response.errorType, response.errorMessage.value_or(""))));
  }
}

void ReceiveLoop(std::shared_ptr<EventStreamClient::Shared> shared,
                 std::shared_ptr<EventStreamClient::Session> session, EventStreamClientOptions options) {
  auto& socket = *session->socket;
  // The connect: the socket's own limit applies; the wait here only backs it up.
  auto giveUp = std::chrono::steady_clock::now() + options.connectTimeout + std::chrono::seconds(5);
  std::optional<Engine::WebSocketEvent> first;
  // With the default 10 s connect limit this gives up after 15 s, so the socket's own timeout
  // normally reports first. The 100 ms waits let an abort be noticed early.
  while (!first && std::chrono::steady_clock::now() < giveUp &&
         socket.State() != Engine::WebSocketState::Aborted)
    first = socket.WaitEvent(std::chrono::milliseconds(100));
  if (!first || first->kind != Engine::WebSocketEventKind::Open) {
    std::string why =
        !first ? "Connecting timed out."
               : (first->kind == Engine::WebSocketEventKind::Error ? first->error : "The connection closed.");
    socket.Abort();
    // The queue is closed before the task fails, because the failure wakes SendLoop and the caller
    // of StartAsync. A failed connect is reported through that task only, not through
    // exceptionThrown.
    session->queue.CompleteAdding();
    session->opened.TrySetException(std::make_exception_ptr(Engine::IOException(why)));
    return;
  }
  session->open = true;
  // Releases SendLoop, so messages queued during the handshake go out only after it succeeded.
  session->opened.TrySetResult();
  try {
    auto lastHeard = std::chrono::steady_clock::now();
    for (;;) {
      // Short waits, so that a socket aborted by this side (which reports nothing) ends the loop.
      auto event = socket.WaitEvent(std::chrono::milliseconds(100));
      if (!event) {
        // An abort from this side ends the loop quietly: no completed event is raised, and the
        // aborting code reports its own error if it has one.
        if (socket.State() == Engine::WebSocketState::Aborted) break;
        if (std::chrono::steady_clock::now() - lastHeard >= options.idleTimeout)
          throw Engine::TimeoutException("The speech service sent nothing for " +
                                         std::to_string(options.idleTimeout.count()) + " ms.");
        continue;
      }
      // Whatever event arrives restarts the idle limit, so a long session lives as long as the
      // service keeps answering.
      lastHeard = std::chrono::steady_clock::now();
      if (event->kind == Engine::WebSocketEventKind::Closed) {
        if (!shared->completed.Empty()) shared->completed.Invoke();
        break;
      }
      if (event->kind == Engine::WebSocketEventKind::Error) throw Engine::IOException(event->error);
      if (event->kind == Engine::WebSocketEventKind::Message) HandleAnswer(*shared, *event);
    }
  } catch (...) {
    // Nothing would read the service's close any more: end the session for both threads.
    socket.Abort();
    shared->Fail(std::current_exception());
  }
  // Lets SendLoop find the queue completed and leave instead of polling on.
  session->queue.CompleteAdding();
  Engine::Log::Info("Exiting ReceiveAsync...");
}

void SendLoop(std::shared_ptr<EventStreamClient::Shared> shared,
              std::shared_ptr<EventStreamClient::Session> session, EventStreamClientOptions options) {
  auto& socket = *session->socket;
  try {
    // Throws when the connect failed. StartAsync's task already carries that error, so this thread
    // just leaves.
    session->opened.Task().Wait();
  } catch (...) {
    Engine::Log::Info("Exiting SendAsync...");
    return;
  }
  try {
    while (socket.State() == Engine::WebSocketState::Open) {
      // An empty result means the poll interval passed; looping then reads the socket state again,
      // so a close is noticed without a new message.
      auto message = session->queue.TryTake(options.sendPollInterval);
      if (!message) {
        if (session->queue.IsCompleted()) break;
        continue;
      }
      try {
        if (message->text)
          socket.SendText(std::string(message->data.begin(), message->data.end()));
        else
          socket.SendBinary(std::move(message->data));
      } catch (const Engine::InvalidOperationException&) {
        // The service closed meanwhile: the receive thread reports how the session ended.
        if (socket.State() != Engine::WebSocketState::Open) break;
        // The socket is still open, so a close does not explain the error; the outer catch aborts
        // the session and reports it.
        throw;
      }
    }
  } catch (...) {
    socket.Abort();
    shared->Fail(std::current_exception());
  }
  Engine::Log::Info("Exiting SendAsync...");
}

}  // namespace

EventStreamClient::EventStreamClient(std::string webSocketServerUri, EventStreamClientOptions options)
    : uri_(std::move(webSocketServerUri)), options_(std::move(options)), shared_(std::make_shared<Shared>()) {
  // The prefix test is case-sensitive. An empty address passes here and is refused by StartAsync
  // instead.
  if (!uri_.empty() && !uri_.starts_with("ws://") && !uri_.starts_with("wss://"))
    throw Engine::ArgumentException("The address is not a websocket address.", "webSocketServerUri");
}

EventStreamClient::~EventStreamClient() {
  std::vector<std::shared_ptr<Session>> sessions;
  {
    // The list is taken under the lock but joined outside it: a handler still running may call
    // Send, which needs this mutex, and joining while holding it would deadlock.
    std::lock_guard lock(mutex_);
    sessions.swap(sessions_);
  }
  for (auto& s : sessions) {
    // Abort and CompleteAdding come before Join, since they are what makes both loops end.
    s->socket->Abort();
    s->queue.CompleteAdding();
    s->Join();
  }
}

HandlerId EventStreamClient::AddResultReceived(std::function<void(const SpeechRecognitionResult&)> handler) {
  return shared_->resultReceived.Add(std::move(handler));
}
bool EventStreamClient::RemoveResultReceived(HandlerId id) { return shared_->resultReceived.Remove(id); }
HandlerId EventStreamClient::AddCompleted(std::function<void()> handler) {
  return shared_->completed.Add(std::move(handler));
}
bool EventStreamClient::RemoveCompleted(HandlerId id) { return shared_->completed.Remove(id); }
HandlerId EventStreamClient::AddExceptionThrown(std::function<void(std::exception_ptr)> handler) {
  return shared_->exceptionThrown.Add(std::move(handler));
}
bool EventStreamClient::RemoveExceptionThrown(HandlerId id) { return shared_->exceptionThrown.Remove(id); }

std::shared_ptr<EventStreamClient::Session> EventStreamClient::CurrentSession() const {
  std::lock_guard lock(mutex_);
  return session_;
}

Engine::Task<void> EventStreamClient::StartAsync() {
  Utils::Logging::LogInfo("Client is starting...");
  if (uri_.empty())
    return Engine::Task<>::FromException(std::make_exception_ptr(
        Engine::InvalidOperationException("No speech socket address is configured.")));
  auto session = std::make_shared<Session>();
  auto socketOptions = options_.socket;
  // Replaces any connect timeout set in the nested socket options.
  socketOptions.connectTimeout = options_.connectTimeout;
  // Whatever status the service closes with, the session ends as a normal closure.
  socketOptions.closeAnswerStatus = 1000;
  session->socket = std::make_unique<Engine::WebSocket>(socketOptions);
  std::vector<std::shared_ptr<Session>> finished;
  {
    std::lock_guard lock(mutex_);
    // Sessions whose threads have ended are let go; an earlier live one keeps its own socket and
    // queue, so its threads never touch this one's.
    for (auto it = sessions_.begin(); it != sessions_.end();) {
      if ((*it)->socket->State() != Engine::WebSocketState::Open &&
          (*it)->socket->State() != Engine::WebSocketState::Connecting) {
        finished.push_back(*it);
        it = sessions_.erase(it);
      } else {
        ++it;
      }
    }
    // From here Send and End use this session's queue, even before the handshake is done.
    session_ = session;
    sessions_.push_back(session);
  }
  for (auto& s : finished) {
    s->queue.CompleteAdding();
    s->Join();
  }
  try {
    session->socket->Connect(uri_);
  } catch (...) {
    // The threads have not been started yet, so a later Join on this session finds nothing to wait
    // for.
    session->queue.CompleteAdding();
    return Engine::Task<>::FromException(std::current_exception());
  }
  session->receiver = std::thread(ReceiveLoop, shared_, session, options_);
  session->sender = std::thread(SendLoop, shared_, session, options_);
  return session->opened.Task();
}

void EventStreamClient::End() {
  auto session = CurrentSession();
  if (!session) throw Engine::InvalidOperationException(kNoSocket);
  // Travels through the same queue as the audio, so it is sent after every chunk queued before it.
  Queue(session, Outgoing{false, {}});
}

void EventStreamClient::Send(const EndUserSpec& endUser) {
  auto session = CurrentSession();
  if (!session) throw Engine::InvalidOperationException(kNoSocket);
  std::string json = Utils::Json::Serialize(endUser, nullptr, false);
  Queue(session, Outgoing{true, std::vector<std::uint8_t>(json.begin(), json.end())});
}

// Passing an empty vector queues the same message as End and so marks the end of the audio.
void EventStreamClient::Send(std::vector<std::uint8_t> bytes) {
  auto session = CurrentSession();
  if (!session) throw Engine::InvalidOperationException(kNoSocket);
  Queue(session, Outgoing{false, std::move(bytes)});
}

}  // namespace VeskSpeechModule::SpeechRecognition

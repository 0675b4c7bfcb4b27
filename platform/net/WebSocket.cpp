/*
 * Runs the caller's side of a websocket and its send queue on one Boost.Asio io_context with a
 * thread of its own. Connect parses the address, starts resolving and launches the thread; after
 * that, sends, closes and aborts are posted to it, so the write queue and the ended flag need no
 * lock. The queue drains one message at a time, each completion starting the next. Results come
 * back as events in a mutex-guarded deque that Poll or WaitEvent empties. The first ending, be it
 * failure, close or abort, sets ended, and later ones are ignored.
 */
#include "platform/net/WebSocket.h"

#include <boost/asio/post.hpp>
#include <future>

#include "platform/net/WebSocketCore.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"

namespace Engine {

namespace asio = boost::asio;

namespace {

WebSocketAddress ParseAddress(std::string_view uri) {
  WebSocketAddress a;
  auto bad = [&] { return ArgumentException("Not a websocket address: " + std::string(uri), "uri"); };
  size_t scheme = uri.find("://");
  if (scheme == std::string_view::npos) throw bad();
  std::string s(uri.substr(0, scheme));
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (s == "wss")
    a.secure = true;
  else if (s != "ws")
    throw bad();
  std::string_view rest = uri.substr(scheme + 3);
  size_t slash = rest.find_first_of("/?");
  std::string_view authority = rest.substr(0, slash);
  a.target = slash == std::string_view::npos ? "/" : std::string(rest.substr(slash));
  if (a.target[0] == '?') a.target = "/" + a.target;
  if (authority.empty() || authority.find('@') != std::string_view::npos) throw bad();
  if (authority[0] == '[') {
    size_t close = authority.find(']');
    if (close == std::string_view::npos) throw bad();
    a.host = std::string(authority.substr(1, close - 1));
    if (close + 1 < authority.size()) {
      if (authority[close + 1] != ':') throw bad();
      a.port = std::string(authority.substr(close + 2));
    }
  } else {
    size_t colon = authority.rfind(':');
    a.host = std::string(authority.substr(0, colon));
    if (colon != std::string_view::npos) a.port = std::string(authority.substr(colon + 1));
  }
  if (a.host.empty()) throw bad();
  if (a.port.empty()) a.port = a.secure ? "443" : "80";
  for (char c : a.port)
    if (!std::isdigit(static_cast<unsigned char>(c))) throw bad();
  return a;
}

}  // namespace

// Gives the header a nested type to declare without including Asio, while the link's files work
// with the base, WebSocketCore.
struct WebSocket::Impl : WebSocketCore {
  using WebSocketCore::WebSocketCore;
};

// The work guard keeps ioc.run() from returning while no operation is pending; Shutdown releases
// it.
WebSocketCore::WebSocketCore(WebSocketOptions o) : options(std::move(o)), guard(asio::make_work_guard(ioc)) {}

WebSocketCore::~WebSocketCore() = default;

void WebSocketCore::Push(WebSocketEvent e) {
  {
    std::lock_guard lock(mutex);
    events.push_back(std::move(e));
  }
  // Notified after the lock is released, so a woken WaitEvent does not run straight into a held
  // mutex.
  eventReady.notify_all();
}

void WebSocketCore::Fail(const std::string& what, const boost::system::error_code& ec) {
  // Shutdown cancels pending operations, whose handlers then come here with an error; this check
  // keeps them from reporting a second ending.
  if (ended) return;
  ended = true;
  state = WebSocketState::Aborted;
  WebSocketEvent e;
  e.kind = WebSocketEventKind::Error;
  e.error = what + ": " + ec.message();
  Push(std::move(e));
  Shutdown();
}

void WebSocketCore::Finish(int status, std::string reason) {
  if (ended) return;
  ended = true;
  state = WebSocketState::Closed;
  {
    std::lock_guard lock(mutex);
    closeStatus = status;
    // Copied here, because the same string is moved into the event below.
    closeReason = reason;
  }
  WebSocketEvent e;
  e.kind = WebSocketEventKind::Closed;
  e.messageType = WebSocketMessageType::Close;
  e.closeStatus = status;
  e.closeReason = std::move(reason);
  Push(std::move(e));
  Shutdown();
}

// The message being written stays queued until its completion arrives: the stream reads its
// buffer until then.
void WebSocketCore::Shutdown() {
  // With three messages queued and the first in flight, one stays; Written clears it later.
  if (writing)
    writes.erase(writes.begin() + 1, writes.end());
  else
    writes.clear();
  resolver.cancel();
  if (watch) watch->cancel();
  if (link) link->CloseSocket();
  guard.reset();
}

void WebSocketCore::Start() {
  link = MakeWebSocketLink(*this);
  // Called before the I/O thread exists, so the handler cannot run until Connect has started that
  // thread.
  resolver.async_resolve(address.host, address.port,
                         [this](auto ec, asio::ip::tcp::resolver::results_type results) {
                           if (ec) return Fail("Resolving " + address.host, ec);
                           link->Connect(results);
                         });
}

void WebSocketCore::Opened() {
  if (ended) return;
  if (state == WebSocketState::Connecting) state = WebSocketState::Open;
  // A default event has kind Open. It is pushed before the first read starts, so it comes ahead of
  // any message.
  Push(WebSocketEvent{});
  Watch();
  link->Read();
  PumpWrites();
}

// A server frame that breaks the protocol (a masked frame, a text that is no UTF-8) makes the
// stream send its close (1002, 1007) and then wait for the server to hang up, which a broken
// server may never do: the failure is reported at once and the connection dropped instead.
void WebSocketCore::Watch() {
  if (!watch) watch = std::make_unique<asio::steady_timer>(ioc);
  watch->expires_after(std::chrono::milliseconds(20));
  watch->async_wait([this](auto ec) {
    if (ec || ended) return;
    // The stream has closed itself although neither side began a close. Only such ticks are
    // counted: the first, say at 20 ms, re-arms the timer, and the second, about 20 ms later,
    // reports the error.
    bool failed = !link->IsOpen() && !closeIssued && !closeReceived;
    // One tick more, so that the stream's close frame with its status has gone out.
    if (!failed || ++failedTicks < 2) return Watch();
    ended = true;
    state = WebSocketState::Aborted;
    WebSocketEvent e;
    e.kind = WebSocketEventKind::Error;
    e.error =
        "Receiving: the server broke the WebSocket protocol (a masked frame or a text that is not UTF-8)";
    Push(std::move(e));
    Shutdown();
  });
}

void WebSocketCore::PumpWrites() {
  // Safe to call at any time on the I/O thread: while a write is in flight it does nothing, since
  // the stream takes one write at a time, and Written calls it again.
  if (writing || writes.empty() || ended) return;
  // The close answer is on its way: nothing more goes out.
  if (closeIssued) return writes.clear();
  if (state == WebSocketState::Connecting) return;
  writing = true;
  WebSocketOutgoing& next = writes.front();
  if (next.kind == WebSocketOutgoing::Close) {
    closeIssued = true;
    link->Close(next.status, next.reason);
    return;
  }
  link->Write(next.kind == WebSocketOutgoing::Text, next.data);
}

void WebSocketCore::Written(const boost::system::error_code& ec) {
  writing = false;
  // After a shutdown the completion only releases the message's buffer.
  if (ended) return writes.clear();
  if (ec) return Fail("Sending", ec);
  // Popped only now, since link->Write was given a reference to this element's data.
  if (!writes.empty()) writes.pop_front();
  PumpWrites();
}

WebSocket::WebSocket(WebSocketOptions options) : impl_(std::make_shared<Impl>(std::move(options))) {}

WebSocket::~WebSocket() {
  Abort();
  // No thread exists when Connect was never called or failed to start.
  if (!impl_->thread.joinable()) return;
  // The aborted operations complete on the I/O thread (with nothing left to do) before it stops,
  // so that none is left holding the stream or a buffer; a stuck one is dropped after a while.
  asio::post(impl_->ioc, [impl = impl_.get()] { impl->guard.reset(); });
  if (impl_->stopped.wait_for(std::chrono::seconds(2)) != std::future_status::ready) impl_->ioc.stop();
  impl_->thread.join();
}

void WebSocket::Connect(std::string_view uri) {
  // Parsed before the state changes, so a bad address leaves the socket unstarted and Connect can
  // be called again.
  WebSocketAddress address = ParseAddress(uri);
  WebSocketState expected = WebSocketState::None;
  // The exchange succeeds only from None, so of two competing calls one wins, and a finished
  // socket cannot be reused.
  if (!impl_->state.compare_exchange_strong(expected, WebSocketState::Connecting))
    throw InvalidOperationException("The WebSocket has already been started.");
  impl_->address = std::move(address);
  Impl* impl = impl_.get();
  try {
    impl->Start();
  } catch (const std::exception& e) {
    impl->state = WebSocketState::Aborted;
    throw IOException(std::string("The WebSocket could not start: ") + e.what());
  }
  impl->stopped = impl->stoppedPromise.get_future();
  impl->thread = std::thread([impl] {
    try {
      impl->ioc.run();
    } catch (const std::exception& e) {
      Log::Exception(e, "WebSocket I/O thread", true);
    }
    // Set after a normal return and after a logged exception alike, so the destructor need not
    // wait out its two seconds.
    impl->stoppedPromise.set_value();
  });
}

namespace {
// Checks the state only at the moment of the call: a message accepted here still goes unsent if
// the connection ends before its turn.
void CheckCanSend(WebSocketState s) {
  if (s != WebSocketState::Open && s != WebSocketState::Connecting)
    throw InvalidOperationException("The WebSocket is not connected.");
}
}  // namespace

void WebSocket::SendText(std::string text) {
  CheckCanSend(State());
  Impl* impl = impl_.get();
  // The bytes are copied on the caller's thread and then moved into the queue. Posted handlers run
  // in order, so one caller's messages keep their order.
  asio::post(impl->ioc, [impl, data = std::vector<uint8_t>(text.begin(), text.end())]() mutable {
    impl->writes.push_back({WebSocketOutgoing::Text, std::move(data), 1000, {}});
    impl->PumpWrites();
  });
}

void WebSocket::SendBinary(std::vector<uint8_t> data) {
  CheckCanSend(State());
  Impl* impl = impl_.get();
  asio::post(impl->ioc, [impl, data = std::move(data)]() mutable {
    impl->writes.push_back({WebSocketOutgoing::Binary, std::move(data), 1000, {}});
    impl->PumpWrites();
  });
}

// A repeated call returns quietly, because the state is already CloseSent. Status 1000 and 4999
// pass; 999 and 5000 throw.
void WebSocket::Close(int status, std::string reason) {
  WebSocketState s = State();
  if (s == WebSocketState::None) throw InvalidOperationException("The WebSocket is not connected.");
  if (s != WebSocketState::Open && s != WebSocketState::Connecting) return;
  if (status < 1000 || status > 4999) throw ArgumentOutOfRangeException("status", std::to_string(status));
  // A close reason travels in a control frame: at most 123 bytes.
  if (reason.size() > 123) throw ArgumentException("The close reason is longer than 123 bytes.", "reason");
  // Set before posting, so that a send made right after Close throws. Messages sent earlier are
  // ahead of the close in the queue.
  impl_->state = WebSocketState::CloseSent;
  Impl* impl = impl_.get();
  asio::post(impl->ioc, [impl, status, reason = std::move(reason)]() mutable {
    impl->writes.push_back({WebSocketOutgoing::Close, {}, status, std::move(reason)});
    impl->PumpWrites();
  });
}

// Waits for the I/O thread to shut the connection down. It pushes no event, so neither OnClose nor
// OnError is called for it.
void WebSocket::Abort() {
  WebSocketState s = State();
  if (s == WebSocketState::None || s == WebSocketState::Closed || s == WebSocketState::Aborted) return;
  Impl* impl = impl_.get();
  std::promise<void> done;
  auto finished = done.get_future();
  asio::post(impl->ioc, [impl, &done] {
    if (!impl->ended) {
      impl->ended = true;
      impl->state = WebSocketState::Aborted;
      impl->Shutdown();
    }
    done.set_value();
  });
  // The I/O thread may already have left (the socket ended on its own meanwhile).
  if (finished.wait_for(std::chrono::seconds(5)) != std::future_status::ready)
    impl->state = WebSocketState::Aborted;
}

WebSocketState WebSocket::State() const { return impl_->state; }

// Stays 0 until Finish stores the status on the I/O thread, hence the lock.
int WebSocket::CloseStatus() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->closeStatus;
}

std::string WebSocket::CloseStatusDescription() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->closeReason;
}

int WebSocket::Poll() {
  std::deque<WebSocketEvent> ready;
  {
    std::lock_guard lock(impl_->mutex);
    // Taking the whole queue at once lets handlers run without the mutex, so they can call
    // CloseStatus, which locks it. Events that arrive meanwhile wait for the next Poll.
    ready.swap(impl_->events);
  }
  for (auto& e : ready) {
    try {
      switch (e.kind) {
        case WebSocketEventKind::Open:
          if (OnOpen) OnOpen();
          break;
        case WebSocketEventKind::Message:
          if (OnMessage) OnMessage(e.messageType, e.data);
          break;
        case WebSocketEventKind::Closed:
          if (OnClose) OnClose(e.closeStatus, e.closeReason);
          break;
        case WebSocketEventKind::Error:
          if (OnError) OnError(e.error);
          break;
      }
    } catch (const std::exception& ex) {
      Log::Exception(ex, "WebSocket handler", true);
    }
  }
  return static_cast<int>(ready.size());
}

std::optional<WebSocketEvent> WebSocket::WaitEvent(std::chrono::milliseconds timeout) {
  std::unique_lock lock(impl_->mutex);
  // The predicate guards against spurious wake-ups and returns at once if an event is already
  // queued.
  if (!impl_->eventReady.wait_for(lock, timeout, [&] { return !impl_->events.empty(); })) return std::nullopt;
  WebSocketEvent e = std::move(impl_->events.front());
  impl_->events.pop_front();
  return e;
}

}  // namespace Engine

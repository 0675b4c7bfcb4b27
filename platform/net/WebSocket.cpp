#include "platform/net/WebSocket.h"

#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"

namespace Engine {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

namespace {

struct Address {
  bool secure = false;
  std::string host;
  std::string port;
  std::string target;
};

Address ParseAddress(std::string_view uri) {
  Address a;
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

bool IsIpAddress(const std::string& host) {
  boost::system::error_code ec;
  asio::ip::make_address(host, ec);
  return !ec;
}

struct Outgoing {
  enum Kind { Text, Binary, Close } kind;
  std::vector<uint8_t> data;
  int status = 1000;
  std::string reason;
};

}  // namespace

struct WebSocket::Impl {
  using PlainStream = websocket::stream<beast::tcp_stream>;
  using SecureStream = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

  explicit Impl(WebSocketOptions o) : options(std::move(o)), guard(asio::make_work_guard(ioc)) {}

  WebSocketOptions options;
  asio::io_context ioc;
  asio::executor_work_guard<asio::io_context::executor_type> guard;
  std::thread thread;
  std::unique_ptr<asio::ssl::context> sslContext;
  std::unique_ptr<PlainStream> plain;
  std::unique_ptr<SecureStream> secure;
  tcp::resolver resolver{ioc};
  beast::flat_buffer readBuffer;
  Address address;

  // I/O thread only.
  std::deque<Outgoing> writes;
  bool writing = false;
  bool ended = false;
  // A close frame has been started; the stream takes one only.
  bool closeIssued = false;
  // The server's close frame has arrived. When neither side started the closing and the stream
  // is no longer open, the stream has failed the connection for a protocol error.
  bool closeReceived = false;
  std::unique_ptr<asio::steady_timer> watch;
  int failedTicks = 0;

  std::atomic<WebSocketState> state{WebSocketState::None};
  mutable std::mutex mutex;
  std::condition_variable eventReady;
  std::deque<WebSocketEvent> events;
  int closeStatus = 0;
  std::string closeReason;

  template <class F>
  void WithStream(F&& f) {
    if (secure)
      f(*secure);
    else
      f(*plain);
  }

  void Push(WebSocketEvent e) {
    {
      std::lock_guard lock(mutex);
      events.push_back(std::move(e));
    }
    eventReady.notify_all();
  }

  void Fail(const std::string& what, const boost::system::error_code& ec) {
    if (ended) return;
    ended = true;
    state = WebSocketState::Aborted;
    WebSocketEvent e;
    e.kind = WebSocketEventKind::Error;
    e.error = what + ": " + ec.message();
    Push(std::move(e));
    Shutdown();
  }

  void Finish(int status, std::string reason) {
    if (ended) return;
    ended = true;
    state = WebSocketState::Closed;
    {
      std::lock_guard lock(mutex);
      closeStatus = status;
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

  void Shutdown() {
    writes.clear();
    if (watch) watch->cancel();
    boost::system::error_code ignored;
    WithStream([&](auto& ws) { beast::get_lowest_layer(ws).socket().close(ignored); });
    guard.reset();
  }

  void Start() {
    if (address.secure) {
      sslContext = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_client);
      sslContext->set_default_verify_paths();
      if (!options.caFile.empty()) sslContext->load_verify_file(options.caFile);
      if (!options.caPem.empty()) sslContext->add_certificate_authority(asio::buffer(options.caPem));
      sslContext->set_verify_mode(options.verifyPeer ? asio::ssl::verify_peer : asio::ssl::verify_none);
      secure = std::make_unique<SecureStream>(ioc, *sslContext);
      SSL* ssl = secure->next_layer().native_handle();
      if (IsIpAddress(address.host)) {
        X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), address.host.c_str());
      } else {
        SSL_set_tlsext_host_name(ssl, address.host.c_str());
        SSL_set1_host(ssl, address.host.c_str());
      }
    } else {
      plain = std::make_unique<PlainStream>(ioc);
    }
    WithStream([&](auto& ws) { ws.read_message_max(options.maxMessageSize); });
    resolver.async_resolve(address.host, address.port, [this](auto ec, tcp::resolver::results_type results) {
      if (ec) return Fail("Resolving " + address.host, ec);
      WithStream([&](auto& ws) {
        beast::get_lowest_layer(ws).expires_after(options.connectTimeout);
        beast::get_lowest_layer(ws).async_connect(results, [this](auto ec, auto) {
          if (ec) return Fail("Connecting to " + address.host + ":" + address.port, ec);
          if (secure) {
            secure->next_layer().async_handshake(asio::ssl::stream_base::client, [this](auto ec) {
              if (ec) return Fail("TLS handshake with " + address.host, ec);
              Handshake();
            });
          } else {
            Handshake();
          }
        });
      });
    });
  }

  void Handshake() {
    WithStream([&](auto& ws) {
      beast::get_lowest_layer(ws).expires_never();
      ws.set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
      WatchCloseFrames(ws);
      auto headers = options.headers;
      ws.set_option(websocket::stream_base::decorator([headers](websocket::request_type& req) {
        req.set(beast::http::field::user_agent, "Lumeno");
        for (auto& [k, v] : headers) req.set(k, v);
      }));
      bool defaultPort = address.port == (address.secure ? "443" : "80");
      std::string host =
          address.host.find(':') != std::string::npos ? "[" + address.host + "]" : address.host;
      if (!defaultPort) host += ":" + address.port;
      ws.async_handshake(host, address.target, [this](auto ec) {
        if (ec) return Fail("Websocket handshake with " + address.host, ec);
        if (state == WebSocketState::Connecting) state = WebSocketState::Open;
        Push(WebSocketEvent{});
        Watch();
        Read();
        PumpWrites();
      });
    });
  }

  // Notes the server's close frame. With a close answer status set: the stream would answer the
  // server's close with the server's own status. A close started while the stream is still
  // reading that frame takes its place: the stream then sends no answer of its own.
  template <class Ws>
  void WatchCloseFrames(Ws& ws) {
    ws.control_callback([this, &ws](websocket::frame_type kind, beast::string_view) {
      if (kind != websocket::frame_type::close) return;
      closeReceived = true;
      if (!options.closeAnswerStatus || closeIssued || ended) return;
      closeIssued = true;
      state = WebSocketState::CloseReceived;
      ws.async_close(websocket::close_reason(static_cast<websocket::close_code>(*options.closeAnswerStatus)),
                     [this, &ws](auto ec) {
                       if (ec && !ended) return Fail("Closing", ec);
                       Finish(ws.reason().code,
                              std::string(ws.reason().reason.data(), ws.reason().reason.size()));
                     });
    });
  }

  void Read() {
    WithStream([&](auto& ws) {
      ws.async_read(readBuffer, [this, &ws](auto ec, std::size_t) {
        if (ec == websocket::error::closed)
          return Finish(ws.reason().code, std::string(ws.reason().reason.data(), ws.reason().reason.size()));
        if (ec == asio::error::operation_aborted && (ended || closeIssued)) return;
        if (ec) return Fail("Receiving", ec);
        WebSocketEvent e;
        e.kind = WebSocketEventKind::Message;
        e.messageType = ws.got_text() ? WebSocketMessageType::Text : WebSocketMessageType::Binary;
        auto data = readBuffer.data();
        auto* p = static_cast<const uint8_t*>(data.data());
        e.data.assign(p, p + data.size());
        readBuffer.consume(readBuffer.size());
        Push(std::move(e));
        Read();
      });
    });
  }

  // A server frame that breaks the protocol (a masked frame, a text that is no UTF-8) makes the
  // stream send its close (1002, 1007) and then wait for the server to hang up, which a broken
  // server may never do: the failure is reported at once and the connection dropped instead.
  void Watch() {
    if (!watch) watch = std::make_unique<asio::steady_timer>(ioc);
    watch->expires_after(std::chrono::milliseconds(20));
    watch->async_wait([this](auto ec) {
      if (ec || ended) return;
      bool failed = false;
      WithStream([&](auto& ws) { failed = !ws.is_open() && !closeIssued && !closeReceived; });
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

  void PumpWrites() {
    if (writing || writes.empty() || ended) return;
    // The close answer is on its way: nothing more goes out.
    if (closeIssued) return writes.clear();
    if (state == WebSocketState::Connecting) return;
    writing = true;
    Outgoing& next = writes.front();
    WithStream([&](auto& ws) {
      if (next.kind == Outgoing::Close) {
        closeIssued = true;
        ws.async_close(websocket::close_reason(static_cast<websocket::close_code>(next.status), next.reason),
                       [this, &ws](auto ec) {
                         writing = false;
                         if (ec && !ended) return Fail("Closing", ec);
                         // The pending read normally reports the end; this covers a close with no read
                         // running.
                         Finish(ws.reason().code,
                                std::string(ws.reason().reason.data(), ws.reason().reason.size()));
                       });
        return;
      }
      ws.text(next.kind == Outgoing::Text);
      ws.async_write(asio::buffer(next.data), [this](auto ec, std::size_t) {
        writing = false;
        if (ec) return Fail("Sending", ec);
        writes.pop_front();
        PumpWrites();
      });
    });
  }
};

WebSocket::WebSocket(WebSocketOptions options) : impl_(std::make_shared<Impl>(std::move(options))) {}

WebSocket::~WebSocket() {
  Abort();
  impl_->guard.reset();
  if (impl_->thread.joinable()) {
    impl_->ioc.stop();
    impl_->thread.join();
  }
}

void WebSocket::Connect(std::string_view uri) {
  Address address = ParseAddress(uri);
  WebSocketState expected = WebSocketState::None;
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
  impl->thread = std::thread([impl] {
    try {
      impl->ioc.run();
    } catch (const std::exception& e) {
      Log::Exception(e, "WebSocket I/O thread", true);
    }
  });
}

namespace {
void CheckCanSend(WebSocketState s) {
  if (s != WebSocketState::Open && s != WebSocketState::Connecting)
    throw InvalidOperationException("The WebSocket is not connected.");
}
}  // namespace

void WebSocket::SendText(std::string text) {
  CheckCanSend(State());
  Impl* impl = impl_.get();
  asio::post(impl->ioc, [impl, data = std::vector<uint8_t>(text.begin(), text.end())]() mutable {
    impl->writes.push_back({Outgoing::Text, std::move(data), 1000, {}});
    impl->PumpWrites();
  });
}

void WebSocket::SendBinary(std::vector<uint8_t> data) {
  CheckCanSend(State());
  Impl* impl = impl_.get();
  asio::post(impl->ioc, [impl, data = std::move(data)]() mutable {
    impl->writes.push_back({Outgoing::Binary, std::move(data), 1000, {}});
    impl->PumpWrites();
  });
}

void WebSocket::Close(int status, std::string reason) {
  WebSocketState s = State();
  if (s == WebSocketState::None) throw InvalidOperationException("The WebSocket is not connected.");
  if (s != WebSocketState::Open && s != WebSocketState::Connecting) return;
  if (status < 1000 || status > 4999) throw ArgumentOutOfRangeException("status", std::to_string(status));
  // A close reason travels in a control frame: at most 123 bytes.
  if (reason.size() > 123) throw ArgumentException("The close reason is longer than 123 bytes.", "reason");
  impl_->state = WebSocketState::CloseSent;
  Impl* impl = impl_.get();
  asio::post(impl->ioc, [impl, status, reason = std::move(reason)]() mutable {
    impl->writes.push_back({Outgoing::Close, {}, status, std::move(reason)});
    impl->PumpWrites();
  });
}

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
  if (!impl_->eventReady.wait_for(lock, timeout, [&] { return !impl_->events.empty(); })) return std::nullopt;
  WebSocketEvent e = std::move(impl_->events.front());
  impl_->events.pop_front();
  return e;
}

}  // namespace Engine

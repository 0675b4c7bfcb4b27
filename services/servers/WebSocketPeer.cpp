#include "services/servers/WebSocketPeer.h"

#include <sys/socket.h>
#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <cstdio>

#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <vector>

#include "services/servers/ConnectionLimits.h"
#include "services/servers/PortTaken.h"

namespace Peers {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

namespace {

// Ends a wait on a connection that lasts past `limit`: the I/O thread shuts the socket down,
// which fails the blocked read. Disarmed before the socket can close, so it never touches another.
class WaitLimit {
 public:
  WaitLimit(asio::io_context& ioc, tcp::socket& socket, std::chrono::milliseconds limit)
      : state_(std::make_shared<State>(socket.native_handle())),
        timer_(std::make_shared<asio::steady_timer>(ioc)) {
    asio::post(ioc, [state = state_, timer = timer_, limit] {
      timer->expires_after(limit);
      timer->async_wait([state, timer](beast::error_code ec) {
        std::lock_guard lock(state->mutex);
        if (!ec && state->armed) ::shutdown(state->fd, SHUT_RDWR);
      });
    });
    ioc_ = &ioc;
  }
  ~WaitLimit() {
    {
      std::lock_guard lock(state_->mutex);
      state_->armed = false;
    }
    asio::post(*ioc_, [timer = timer_] { timer->cancel(); });
  }
  WaitLimit(const WaitLimit&) = delete;
  WaitLimit& operator=(const WaitLimit&) = delete;

 private:
  struct State {
    explicit State(int f) : fd(f) {}
    std::mutex mutex;
    int fd;
    bool armed = true;
  };
  std::shared_ptr<State> state_;
  std::shared_ptr<asio::steady_timer> timer_;
  asio::io_context* ioc_;
};

template <class Stream>
class StreamConnection : public WebSocketPeer::Connection {
 public:
  // A client's next message (or its close answer) must come within `wait`.
  StreamConnection(Stream& ws, asio::io_context& ioc, std::chrono::milliseconds wait)
      : ws_(ws), ioc_(ioc), wait_(wait) {}

  Message Read() override {
    beast::flat_buffer buffer;
    beast::error_code ec;
    {
      WaitLimit limit(ioc_, beast::get_lowest_layer(ws_), wait_);
      ws_.read(buffer, ec);
    }
    Message m;
    if (ec == websocket::error::closed) {
      m.closed = true;
      m.closeCode = ws_.reason().code;
      m.closeReason = std::string(ws_.reason().reason.data(), ws_.reason().reason.size());
      return m;
    }
    if (ec) throw beast::system_error(ec);
    m.text = ws_.got_text();
    m.data = beast::buffers_to_string(buffer.data());
    return m;
  }
  void Write(std::string_view data, bool text) override {
    ws_.text(text);
    ws_.write(asio::buffer(data.data(), data.size()));
  }
  void WriteFragmented(std::string_view data, bool text, size_t piece) override {
    ws_.text(text);
    ws_.auto_fragment(false);
    size_t pos = 0;
    do {
      size_t n = std::min(piece, data.size() - pos);
      bool last = pos + n == data.size();
      ws_.write_some(last, asio::buffer(data.data() + pos, n));
      pos += n;
    } while (pos < data.size());
  }
  Message Close(int code, const std::string& reason) override {
    // Returns once the client's answer has arrived.
    WaitLimit limit(ioc_, beast::get_lowest_layer(ws_), wait_);
    ws_.close(websocket::close_reason(static_cast<websocket::close_code>(code), reason));
    Message answer;
    answer.closed = true;
    answer.closeCode = ws_.reason().code;
    answer.closeReason = std::string(ws_.reason().reason.data(), ws_.reason().reason.size());
    return answer;
  }
  void WriteRaw(std::string_view bytes) override {
    asio::write(ws_.next_layer(), asio::buffer(bytes.data(), bytes.size()));
  }
  std::string ReadRawToEnd() override {
    std::string bytes;
    char block[4096];
    beast::error_code ec;
    while (!ec) {
      std::size_t n = ws_.next_layer().read_some(asio::buffer(block), ec);
      bytes.append(block, n);
    }
    return bytes;
  }
  void Drop() override {
    beast::error_code ec;
    beast::get_lowest_layer(ws_).shutdown(tcp::socket::shutdown_both, ec);
    beast::get_lowest_layer(ws_).close(ec);
  }

 private:
  Stream& ws_;
  asio::io_context& ioc_;
  std::chrono::milliseconds wait_;
};

}  // namespace

struct WebSocketPeer::Impl {
  Script script;
  bool tls;
  SelfSignedCertificate certificate;
  ConnectionLimits limits = ConnectionLimits::Default();
  std::unique_ptr<asio::ssl::context> ssl;
  std::mutex mutex;
  // Live connections' threads by number; a thread whose script ended is joined and its memory
  // freed at the next accept (or at the end), so closed connections hold nothing.
  std::map<int, std::thread> threads;
  std::vector<int> ended;
  int nextThread = 0;
  std::vector<tcp::socket*> sockets;
  std::atomic<bool> stopping{false};
  std::atomic<int> finished{0};
  std::atomic<int> accepted{0};
  // Upgrade requests being read, on the I/O thread: each must start within the idle deadline and
  // arrive (with its TLS handshake) within the head deadline, and none holds a thread meanwhile.
  struct Upgrade;
  std::map<Upgrade*, std::weak_ptr<Upgrade>> upgrades;
  asio::io_context ioc{1};
  tcp::acceptor acceptor{ioc};
  asio::steady_timer retry{ioc};
  std::thread ioThread;

  template <class Stream>
  void Serve(Stream stream, beast::http::request<beast::http::string_body> request) {
    try {
      if constexpr (std::is_same_v<Stream, tcp::socket>) {
        websocket::stream<tcp::socket> ws(std::move(stream));
        Tracked tracked(this, &ws.next_layer());
        ws.accept(request);
        StreamConnection connection(ws, ioc, limits.body);
        connection.target = std::string(request.target());
        script(connection);
      } else {
        websocket::stream<beast::ssl_stream<tcp::socket>> ws(std::move(stream));
        Tracked tracked(this, &beast::get_lowest_layer(ws));
        const char* sni = SSL_get_servername(ws.next_layer().native_handle(), TLSEXT_NAMETYPE_host_name);
        ws.accept(request);
        StreamConnection connection(ws, ioc, limits.body);
        connection.target = std::string(request.target());
        connection.serverName = sni ? sni : "";
        script(connection);
      }
    } catch (const std::exception&) {
      // A client that went away ends its script; the test checks the client's side.
    }
    ++finished;
  }

  void Accept();
  template <class Stream>
  void Upgraded(Stream stream, beast::http::request<beast::http::string_body> request);

  // Joins the threads of connections that ended; with the lock held.
  void JoinEnded() {
    for (int id : ended) {
      auto it = threads.find(id);
      if (it == threads.end()) continue;
      it->second.join();
      threads.erase(it);
    }
    ended.clear();
  }

  // Lists a live socket so that the destructor can wake its blocked script.
  struct Tracked {
    Impl* impl;
    tcp::socket* socket;
    Tracked(Impl* i, tcp::socket* s) : impl(i), socket(s) {
      std::lock_guard lock(impl->mutex);
      impl->sockets.push_back(s);
    }
    ~Tracked() {
      std::lock_guard lock(impl->mutex);
      std::erase(impl->sockets, socket);
    }
  };
};

// One upgrade request being read; its deadline closes the socket, which ends the reads.
struct WebSocketPeer::Impl::Upgrade : std::enable_shared_from_this<Upgrade> {
  Upgrade(Impl& impl, tcp::socket socket) : impl(impl), deadline(impl.ioc), plain(std::move(socket)) {}
  ~Upgrade() { impl.upgrades.erase(this); }

  tcp::socket& Socket() { return secure ? beast::get_lowest_layer(*secure) : plain; }

  // The first byte (a TLS handshake's whole) must come within the idle deadline, the whole head
  // within the head deadline, as on the HTTP servers.
  void Begin() {
    const auto now = std::chrono::steady_clock::now();
    headDeadline = now + impl.limits.head;
    Arm(std::min(now + impl.limits.idle, headDeadline));
    if (impl.ssl) {
      secure.emplace(std::move(plain), *impl.ssl);
      secure->async_handshake(
          asio::ssl::stream_base::server, [self = shared_from_this()](beast::error_code ec) {
            if (ec) return self->Close();
            self->Arm(self->headDeadline);
            beast::http::async_read(*self->secure, self->buffer, self->request,
                                    [self](beast::error_code ec, std::size_t) { self->Read(ec); });
          });
    } else {
      plain.async_wait(tcp::socket::wait_read, [self = shared_from_this()](beast::error_code ec) {
        if (ec) return self->Close();
        self->Arm(self->headDeadline);
        beast::http::async_read(self->plain, self->buffer, self->request,
                                [self](beast::error_code ec, std::size_t) { self->Read(ec); });
      });
    }
  }

  void Arm(std::chrono::steady_clock::time_point at) {
    deadline.expires_at(at);
    deadline.async_wait([weak = weak_from_this()](beast::error_code ec) {
      if (auto self = weak.lock(); self && !ec) self->Close();
    });
  }

  void Read(beast::error_code ec) {
    deadline.cancel();
    if (impl.stopping) return Close();
    // A request the parser refuses (a head or trailer past its bound, a bad chunk) is answered
    // and closed; a deadline or a client gone is only closed.
    if (ec == beast::http::error::buffer_overflow || ec == beast::http::error::header_limit)
      return Refuse(kTooLarge);
    if (ec && ec.category() == beast::http::make_error_code(beast::http::error::bad_target).category())
      return Refuse(kBadRequest);
    if (ec) return Close();
    if (secure)
      impl.Upgraded(std::move(*secure), std::move(request));
    else
      impl.Upgraded(std::move(plain), std::move(request));
  }

  void Refuse(std::string_view answer) {
    Arm(std::chrono::steady_clock::now() + impl.limits.write);
    auto done = [self = shared_from_this()](beast::error_code, std::size_t) { self->Close(); };
    if (secure)
      asio::async_write(*secure, asio::buffer(answer.data(), answer.size()), done);
    else
      asio::async_write(plain, asio::buffer(answer.data(), answer.size()), done);
  }

  static constexpr std::string_view kBadRequest =
      "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
  static constexpr std::string_view kTooLarge =
      "HTTP/1.1 431 Request Header Fields Too Large\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

  void Close() {
    beast::error_code ignored;
    Socket().close(ignored);
  }

  Impl& impl;
  asio::steady_timer deadline;
  std::chrono::steady_clock::time_point headDeadline;
  tcp::socket plain;
  std::optional<beast::ssl_stream<tcp::socket>> secure;
  // Bounded as the HTTP servers bound a head, a chunk line or the trailers: what the parser has
  // not taken yet never passes 64 KiB, so no field passes what its field store holds.
  beast::flat_buffer buffer{64 * 1024};
  beast::http::request<beast::http::string_body> request;
};

void WebSocketPeer::Impl::Accept() {
  acceptor.async_accept([this](beast::error_code ec, tcp::socket socket) {
    if (stopping || ec == asio::error::operation_aborted) return;
    if (ec) {
      // Out of descriptors or the like: try again shortly instead of spinning.
      retry.expires_after(std::chrono::milliseconds(50));
      retry.async_wait([this](beast::error_code waited) {
        if (!waited && !stopping) Accept();
      });
      return;
    }
    ++accepted;
    std::size_t open;
    {
      std::lock_guard lock(mutex);
      JoinEnded();
      open = threads.size() + upgrades.size();
    }
    if (open >= limits.connections) {
      // Refused at once: the plain answer fits the socket's buffer; TLS is only closed.
      beast::error_code ignored;
      static constexpr std::string_view kBusy =
          "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
      if (!ssl) {
        socket.non_blocking(true, ignored);
        socket.write_some(asio::buffer(kBusy.data(), kBusy.size()), ignored);
      }
      socket.close(ignored);
      ++finished;
    } else {
      auto upgrade = std::make_shared<Upgrade>(*this, std::move(socket));
      upgrades.emplace(upgrade.get(), upgrade);
      upgrade->Begin();
    }
    Accept();
  });
}

template <class Stream>
void WebSocketPeer::Impl::Upgraded(Stream stream, beast::http::request<beast::http::string_body> request) {
  std::lock_guard lock(mutex);
  JoinEnded();
  int id = nextThread++;
  threads.emplace(id, std::thread([this, id, s = std::move(stream), r = std::move(request)]() mutable {
                    Serve(std::move(s), std::move(r));
                    std::lock_guard lock(mutex);
                    ended.push_back(id);
                  }));
}

WebSocketPeer::WebSocketPeer(Script script, bool tls, int port) : impl_(std::make_unique<Impl>()) {
  impl_->script = std::move(script);
  impl_->tls = tls;
  if (tls) {
    impl_->certificate = SelfSignedCertificate::Make();
    impl_->ssl = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_server);
    impl_->ssl->use_certificate_chain(asio::buffer(impl_->certificate.certificatePem));
    impl_->ssl->use_private_key(asio::buffer(impl_->certificate.privateKeyPem), asio::ssl::context::pem);
  }
  ConnectionLimits::RaiseOpenFileLimit();
  tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port));
  impl_->acceptor.open(endpoint.protocol());
  impl_->acceptor.set_option(tcp::acceptor::reuse_address(true));
  beast::error_code bound;
  impl_->acceptor.bind(endpoint, bound);
  if (bound) {
    if (port > 0) throw PortTaken(port);
    throw beast::system_error(bound);
  }
  impl_->acceptor.listen(asio::socket_base::max_listen_connections);
  impl_->Accept();
  Impl* impl = impl_.get();
  // A handler that throws ends its own upgrade (its last reference goes with it), not the socket.
  impl_->ioThread = std::thread([impl] {
    for (;;) {
      try {
        impl->ioc.run();
        return;
      } catch (const std::exception& e) {
        std::fprintf(stderr, "speech socket: an upgrade failed: %s\n", e.what());
      }
    }
  });
}

WebSocketPeer::~WebSocketPeer() {
  impl_->stopping = true;
  // Upgrades still being read are closed, and no more are taken.
  asio::post(impl_->ioc, [impl = impl_.get()] {
    beast::error_code ec;
    impl->acceptor.close(ec);
    impl->retry.cancel();
    for (auto& [raw, weak] : impl->upgrades)
      if (auto upgrade = weak.lock()) upgrade->Close();
  });
  {
    std::lock_guard lock(impl_->mutex);
    beast::error_code ec;
    for (auto* s : impl_->sockets) s->shutdown(tcp::socket::shutdown_both, ec);
  }
  // Scripts that start meanwhile see `stopping` only through their sockets: wake them again
  // until every thread is done.
  for (;;) {
    std::map<int, std::thread> threads;
    {
      std::lock_guard lock(impl_->mutex);
      beast::error_code ec;
      for (auto* s : impl_->sockets) s->shutdown(tcp::socket::shutdown_both, ec);
      if (impl_->threads.empty()) break;
      threads.swap(impl_->threads);
      impl_->ended.clear();
    }
    for (auto& [id, thread] : threads) thread.join();
  }
  impl_->ioc.stop();
  impl_->ioThread.join();
}

int WebSocketPeer::Port() const { return impl_->acceptor.local_endpoint().port(); }

std::string WebSocketPeer::Url() const {
  return std::string(impl_->tls ? "wss" : "ws") + "://127.0.0.1:" + std::to_string(Port());
}

const SelfSignedCertificate& WebSocketPeer::Certificate() const { return impl_->certificate; }

int WebSocketPeer::FinishedConnections() const { return impl_->finished; }

int WebSocketPeer::AcceptedConnections() const { return impl_->accepted; }

}  // namespace Peers

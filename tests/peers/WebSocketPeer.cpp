#include "tests/peers/WebSocketPeer.h"

#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "tests/peers/PortTaken.h"

namespace Peers {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

namespace {

template <class Stream>
class StreamConnection : public WebSocketPeer::Connection {
 public:
  explicit StreamConnection(Stream& ws) : ws_(ws) {}

  Message Read() override {
    beast::flat_buffer buffer;
    beast::error_code ec;
    ws_.read(buffer, ec);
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
};

}  // namespace

struct WebSocketPeer::Impl {
  Script script;
  bool tls;
  TestCertificate certificate;
  asio::io_context ioc;
  std::unique_ptr<asio::ssl::context> ssl;
  tcp::acceptor acceptor{ioc};
  std::thread acceptThread;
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

  void Serve(tcp::socket socket) {
    ++accepted;
    try {
      beast::flat_buffer buffer;
      beast::http::request<beast::http::string_body> request;
      if (tls) {
        websocket::stream<beast::ssl_stream<tcp::socket>> ws(std::move(socket), *ssl);
        Tracked tracked(this, &beast::get_lowest_layer(ws));
        ws.next_layer().handshake(asio::ssl::stream_base::server);
        const char* sni = SSL_get_servername(ws.next_layer().native_handle(), TLSEXT_NAMETYPE_host_name);
        beast::http::read(ws.next_layer(), buffer, request);
        ws.accept(request);
        StreamConnection connection(ws);
        connection.target = std::string(request.target());
        connection.serverName = sni ? sni : "";
        script(connection);
      } else {
        websocket::stream<tcp::socket> ws(std::move(socket));
        Tracked tracked(this, &ws.next_layer());
        beast::http::read(ws.next_layer(), buffer, request);
        ws.accept(request);
        StreamConnection connection(ws);
        connection.target = std::string(request.target());
        script(connection);
      }
    } catch (const std::exception&) {
      // A client that went away ends its script; the test checks the client's side.
    }
    ++finished;
  }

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

WebSocketPeer::WebSocketPeer(Script script, bool tls, int port) : impl_(std::make_unique<Impl>()) {
  impl_->script = std::move(script);
  impl_->tls = tls;
  if (tls) {
    impl_->certificate = TestCertificate::Make();
    impl_->ssl = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_server);
    impl_->ssl->use_certificate_chain(asio::buffer(impl_->certificate.certificatePem));
    impl_->ssl->use_private_key(asio::buffer(impl_->certificate.privateKeyPem), asio::ssl::context::pem);
  }
  tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port));
  impl_->acceptor.open(endpoint.protocol());
  impl_->acceptor.set_option(tcp::acceptor::reuse_address(true));
  beast::error_code bound;
  impl_->acceptor.bind(endpoint, bound);
  if (bound) {
    if (port > 0) throw PortTaken(port);
    throw beast::system_error(bound);
  }
  impl_->acceptor.listen();
  Impl* impl = impl_.get();
  impl_->acceptThread = std::thread([impl] {
    for (;;) {
      beast::error_code ec;
      tcp::socket socket(impl->ioc);
      impl->acceptor.accept(socket, ec);
      if (ec || impl->stopping) return;
      std::lock_guard lock(impl->mutex);
      impl->JoinEnded();
      int id = impl->nextThread++;
      impl->threads.emplace(id, std::thread([impl, id, s = std::move(socket)]() mutable {
                              impl->Serve(std::move(s));
                              std::lock_guard lock(impl->mutex);
                              impl->ended.push_back(id);
                            }));
    }
  });
}

WebSocketPeer::~WebSocketPeer() {
  impl_->stopping = true;
  beast::error_code ec;
  impl_->acceptor.cancel(ec);
  // Wake the blocking accept with a connection of our own.
  {
    tcp::socket wake(impl_->ioc);
    wake.connect(impl_->acceptor.local_endpoint(), ec);
  }
  impl_->acceptThread.join();
  {
    std::lock_guard lock(impl_->mutex);
    for (auto* s : impl_->sockets) s->shutdown(tcp::socket::shutdown_both, ec);
  }
  for (auto& [id, thread] : impl_->threads) thread.join();
}

int WebSocketPeer::Port() const { return impl_->acceptor.local_endpoint().port(); }

std::string WebSocketPeer::Url() const {
  return std::string(impl_->tls ? "wss" : "ws") + "://127.0.0.1:" + std::to_string(Port());
}

const TestCertificate& WebSocketPeer::Certificate() const { return impl_->certificate; }

int WebSocketPeer::FinishedConnections() const { return impl_->finished; }

int WebSocketPeer::AcceptedConnections() const { return impl_->accepted; }

}  // namespace Peers

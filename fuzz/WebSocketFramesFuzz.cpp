// Server frames as the app's websocket client reads them (the speech socket): after a real
// opening handshake on 127.0.0.1, the input goes onto the connection as it is and the server
// hangs up. The client reports messages, a close or an error, and ends; no crash, no hang.
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "fuzz/FuzzSupport.h"
#include "platform/net/WebSocket.h"

namespace {

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using tcp = asio::ip::tcp;

// One connection at a time: the input waiting for the next client, played by a server thread.
class RawServer {
 public:
  RawServer() : acceptor_(ioc_, {asio::ip::make_address("127.0.0.1"), 0}) {
    thread_ = std::thread([this] { Serve(); });
    thread_.detach();
  }
  unsigned short Port() const { return acceptor_.local_endpoint().port(); }
  void Offer(std::string bytes) {
    std::lock_guard lock(mutex_);
    next_ = std::move(bytes);
  }

 private:
  void Serve() {
    for (;;) {
      boost::system::error_code ec;
      tcp::socket socket(ioc_);
      acceptor_.accept(socket, ec);
      if (ec) continue;
      std::string bytes;
      {
        std::lock_guard lock(mutex_);
        bytes = next_;
      }
      websocket::stream<tcp::socket> ws(std::move(socket));
      ws.accept(ec);
      if (ec) continue;
      asio::write(ws.next_layer(), asio::buffer(bytes), ec);
      ws.next_layer().shutdown(tcp::socket::shutdown_send, ec);
      // Whatever the client answers (a close frame) is read until it hangs up.
      char sink[4096];
      while (!ec) ws.next_layer().read_some(asio::buffer(sink), ec);
    }
  }

  asio::io_context ioc_;
  tcp::acceptor acceptor_;
  std::thread thread_;
  std::mutex mutex_;
  std::string next_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::QuietLog();
  static RawServer* server = new RawServer();
  server->Offer(std::string(reinterpret_cast<const char*>(data), size));
  Engine::WebSocketOptions options;
  options.maxMessageSize = 1 << 20;
  Engine::WebSocket ws(options);
  ws.Connect("ws://127.0.0.1:" + std::to_string(server->Port()) + "/fuzz");
  auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < giveUp) {
    auto event = ws.WaitEvent(std::chrono::milliseconds(100));
    if (!event) continue;
    if (event->kind == Engine::WebSocketEventKind::Closed || event->kind == Engine::WebSocketEventKind::Error)
      return 0;
  }
  // The server hung up: an end that never comes is a hang of the client.
  __builtin_trap();
}

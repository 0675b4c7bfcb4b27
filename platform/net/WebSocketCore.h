#pragma once
// The inside of a websocket, shared by its source files: the state the caller's thread and the
// I/O thread share, and the link (plain or TLS) that speaks the protocol on the I/O thread. The
// link's work is compiled apart (WebSocketLink*.cpp), one kind of operation a file.
#include <atomic>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/system/error_code.hpp>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/WebSocket.h"

namespace Engine {

struct WebSocketAddress {
  bool secure = false;
  std::string host;
  std::string port;
  std::string target;
};

struct WebSocketOutgoing {
  enum Kind { Text, Binary, Close } kind;
  std::vector<uint8_t> data;
  int status = 1000;
  std::string reason;
};

struct WebSocketCore;

// The protocol work on one stream. I/O thread only.
class WebSocketLink {
 public:
  virtual ~WebSocketLink() = default;
  // TCP connect (and TLS handshake) to one of `endpoints`, then the websocket handshake; the core
  // hears of the outcome.
  virtual void Connect(const boost::asio::ip::tcp::resolver::results_type& endpoints) = 0;
  // Reads messages until the stream ends.
  virtual void Read() = 0;
  // Sends one whole message; `data` stays alive until the core hears it went.
  virtual void Write(bool text, const std::vector<uint8_t>& data) = 0;
  // Starts the close handshake with `status` and `reason`.
  virtual void Close(int status, const std::string& reason) = 0;
  virtual bool IsOpen() const = 0;
  // Closes the socket under the stream at once.
  virtual void CloseSocket() = 0;
};

// The stream for `core.address` (TLS set up from `core.options` for wss), not yet connected.
std::unique_ptr<WebSocketLink> MakeWebSocketLink(WebSocketCore& core);

struct WebSocketCore {
  explicit WebSocketCore(WebSocketOptions o);
  ~WebSocketCore();

  WebSocketOptions options;
  boost::asio::io_context ioc;
  boost::asio::executor_work_guard<boost::asio::io_context::executor_type> guard;
  std::thread thread;
  // Set when the I/O thread's run ends.
  std::promise<void> stoppedPromise;
  std::future<void> stopped;
  std::unique_ptr<WebSocketLink> link;
  boost::asio::ip::tcp::resolver resolver{ioc};
  WebSocketAddress address;

  // I/O thread only.
  std::deque<WebSocketOutgoing> writes;
  bool writing = false;
  bool ended = false;
  // A close frame has been started; the stream takes one only.
  bool closeIssued = false;
  // The server's close frame has arrived. When neither side started the closing and the stream
  // is no longer open, the stream has failed the connection for a protocol error.
  bool closeReceived = false;
  std::unique_ptr<boost::asio::steady_timer> watch;
  int failedTicks = 0;

  std::atomic<WebSocketState> state{WebSocketState::None};
  mutable std::mutex mutex;
  std::condition_variable eventReady;
  std::deque<WebSocketEvent> events;
  int closeStatus = 0;
  std::string closeReason;

  void Push(WebSocketEvent e);
  void Fail(const std::string& what, const boost::system::error_code& ec);
  void Finish(int status, std::string reason);
  void Shutdown();
  void Start();
  // The websocket handshake succeeded.
  void Opened();
  void Watch();
  void PumpWrites();
  // The message at the front of the queue went out (or failed with `ec`).
  void Written(const boost::system::error_code& ec);
};

}  // namespace Engine

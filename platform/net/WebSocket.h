#pragma once
// A websocket client (ws and wss) that never blocks its caller. Connecting, sending, receiving
// and closing run on the socket's own I/O thread; what happens comes back as events, taken on the
// main thread by Poll() (which calls the handlers) or on any thread by WaitEvent().
//
// wss verifies the server's certificate chain and its name (or IP address) and sends the host
// name as SNI. Messages are sent whole; received fragments are joined into one message.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Same numbers as the managed runtime's websocket states.
enum class WebSocketState {
  None = 0,
  Connecting = 1,
  Open = 2,
  CloseSent = 3,
  CloseReceived = 4,
  Closed = 5,
  Aborted = 6
};

enum class WebSocketMessageType { Text = 0, Binary = 1, Close = 2 };

enum class WebSocketEventKind { Open, Message, Closed, Error };

struct WebSocketEvent {
  WebSocketEventKind kind = WebSocketEventKind::Open;
  WebSocketMessageType messageType = WebSocketMessageType::Text;
  std::vector<uint8_t> data;
  // Closed: the status and description the close handshake carried (0 when none was given).
  int closeStatus = 0;
  std::string closeReason;
  // Error: what failed.
  std::string error;

  std::string text() const { return std::string(data.begin(), data.end()); }
};

struct WebSocketOptions {
  // Trust anchors in addition to the system's: a PEM file and PEM text.
  std::string caFile;
  std::string caPem;
  // Off only where a setting asks for it; the default checks chain and name.
  bool verifyPeer = true;
  std::size_t maxMessageSize = 16 * 1024 * 1024;
  std::chrono::milliseconds connectTimeout{30000};
  std::vector<std::pair<std::string, std::string>> headers;
  // A close begun by the server is answered with this status and an empty description; unset,
  // the answer repeats the server's own status.
  std::optional<int> closeAnswerStatus;
};

class WebSocket {
 public:
  explicit WebSocket(WebSocketOptions options = {});
  // Aborts a live connection and joins the I/O thread.
  ~WebSocket();
  WebSocket(const WebSocket&) = delete;
  WebSocket& operator=(const WebSocket&) = delete;

  // Starts connecting to "ws://host[:port]/path" or "wss://...". ArgumentException for any other
  // address; InvalidOperationException when this socket was connected before.
  void Connect(std::string_view uri);
  // Queues one whole message. Allowed while connecting (sent once open) and open;
  // InvalidOperationException after a close was sent or the socket ended.
  void SendText(std::string text);
  void SendBinary(std::vector<uint8_t> data);
  // Starts the close handshake; the Closed event follows the server's answer.
  void Close(int status = 1000, std::string reason = {});
  // Drops the connection without a handshake.
  void Abort();

  WebSocketState State() const;
  int CloseStatus() const;
  std::string CloseStatusDescription() const;

  // Main thread: calls the handlers for every event that arrived; returns how many.
  int Poll();
  // Any thread: the next event, waiting up to `timeout`. Use this or Poll, not both.
  std::optional<WebSocketEvent> WaitEvent(std::chrono::milliseconds timeout);

  std::function<void()> OnOpen;
  std::function<void(WebSocketMessageType, const std::vector<uint8_t>&)> OnMessage;
  std::function<void(int status, const std::string& reason)> OnClose;
  std::function<void(const std::string& error)> OnError;

 private:
  struct Impl;
  std::shared_ptr<Impl> impl_;
};

}  // namespace Engine

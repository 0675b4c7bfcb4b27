#pragma once
// A websocket server on 127.0.0.1 (port 0) for lumeno_services and the tests, plain or TLS with a fresh
// self-signed certificate. Each connection runs the test's script on its own thread with blocking calls.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "services/servers/SelfSignedCertificate.h"

namespace Peers {

class WebSocketPeer {
 public:
  class Connection {
   public:
    virtual ~Connection() = default;
    struct Message {
      bool text = false;
      std::string data;
      // The client closed: the close answer has been sent.
      bool closed = false;
      int closeCode = 0;
      std::string closeReason;
    };
    // Blocks for the next whole message; `closed` at the end, an exception when the link broke.
    virtual Message Read() = 0;
    virtual void Write(std::string_view data, bool text) = 0;
    // One message sent as frames of at most `piece` bytes.
    virtual void WriteFragmented(std::string_view data, bool text, size_t piece) = 0;
    // Sends the close frame and waits for the client's answer, which it returns (`closed`, with
    // the answer's code and reason).
    virtual Message Close(int code, const std::string& reason) = 0;
    // Drops the TCP connection without a close handshake.
    virtual void Drop() = 0;
    // Bytes straight onto the connection, past the websocket layer (frames that break the protocol).
    virtual void WriteRaw(std::string_view bytes) = 0;
    // The bytes that arrive until the client hangs up, past the websocket layer.
    virtual std::string ReadRawToEnd() = 0;

    std::string target;      // the request's path and query
    std::string serverName;  // the SNI name the client sent (TLS), empty otherwise
  };
  using Script = std::function<void(Connection&)>;

  // On `port` when it is not 0 (PortTaken when another socket holds it), else on a free one.
  explicit WebSocketPeer(Script script, bool tls = false, int port = 0);
  ~WebSocketPeer();
  WebSocketPeer(const WebSocketPeer&) = delete;
  WebSocketPeer& operator=(const WebSocketPeer&) = delete;

  int Port() const;
  // "ws://127.0.0.1:<port>" or "wss://..."
  std::string Url() const;
  const SelfSignedCertificate& Certificate() const;
  // Connections whose script has finished.
  int FinishedConnections() const;
  // Connections accepted, finished or not.
  int AcceptedConnections() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace Peers

#pragma once
// The websocket link over a Beast stream, plain or TLS. Each operation is defined in its own
// file (WebSocketLinkConnect.cpp, WebSocketLinkRead.cpp; the stream itself in WebSocketLinks.cpp)
// and built there for both streams; the heavier ones (WebSocketLinkHandshake.h, ...Write.h,
// ...Close.h) are built once a stream, so that no one file compiles all of Beast's websocket
// machinery.
#include <boost/asio/ssl/context.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <memory>
#include <string>

#include "platform/net/WebSocketCore.h"

namespace Engine {

using WebSocketPlainStream = boost::beast::websocket::stream<boost::beast::tcp_stream>;
using WebSocketSecureStream =
    boost::beast::websocket::stream<boost::beast::ssl_stream<boost::beast::tcp_stream>>;

template <class Ws>
class WebSocketLinkOf final : public WebSocketLink {
 public:
  // `ssl` (wss only) outlives the stream made on it.
  WebSocketLinkOf(WebSocketCore& core, std::unique_ptr<boost::asio::ssl::context> ssl, std::unique_ptr<Ws> ws)
      : core_(core), ssl_(std::move(ssl)), ws_(std::move(ws)) {}

  void Connect(const boost::asio::ip::tcp::resolver::results_type& endpoints) override;
  void Read() override;
  void Write(bool text, const std::vector<uint8_t>& data) override;
  void Close(int status, const std::string& reason) override;
  bool IsOpen() const override;
  void CloseSocket() override;

  // The websocket handshake over the connected stream.
  void Handshake();
  // Notes the server's close frame and, with a close answer status set, answers it.
  void WatchCloseFrames();

 private:
  // The close handshake ended (or failed with `ec`); reports the server's status.
  void Closed(const boost::system::error_code& ec);

  WebSocketCore& core_;
  std::unique_ptr<boost::asio::ssl::context> ssl_;
  std::unique_ptr<Ws> ws_;
  boost::beast::flat_buffer readBuffer_;
};

}  // namespace Engine

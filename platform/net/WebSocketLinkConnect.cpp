// The websocket link's opening: TCP connect and, for wss, the TLS handshake.
#include "platform/net/WebSocketLinkOf.h"

namespace Engine {

namespace asio = boost::asio;
namespace beast = boost::beast;

template <class Ws>
void WebSocketLinkOf<Ws>::Connect(const asio::ip::tcp::resolver::results_type& endpoints) {
  // One deadline covers the TCP connect and the TLS handshake: with 30 s, a connect that takes 10
  // s leaves 20 s for TLS. Handshake lifts it.
  beast::get_lowest_layer(*ws_).expires_after(core_.options.connectTimeout);
  beast::get_lowest_layer(*ws_).async_connect(endpoints, [this](auto ec, auto) {
    const WebSocketAddress& address = core_.address;
    if (ec) return core_.Fail("Connecting to " + address.host + ":" + address.port, ec);
    // Must be decided at compile time, because the plain stream's next layer has no
    // async_handshake to compile against.
    if constexpr (std::is_same_v<Ws, WebSocketSecureStream>) {
      ws_->next_layer().async_handshake(asio::ssl::stream_base::client, [this](auto ec) {
        if (ec) return core_.Fail("TLS handshake with " + core_.address.host, ec);
        Handshake();
      });
    } else {
      Handshake();
    }
  });
}

// The template body is visible only here, so both streams are instantiated here for the linker.
template void WebSocketLinkOf<WebSocketPlainStream>::Connect(const asio::ip::tcp::resolver::results_type&);
template void WebSocketLinkOf<WebSocketSecureStream>::Connect(const asio::ip::tcp::resolver::results_type&);

}  // namespace Engine

// The websocket link's sending of whole messages.
#include "platform/net/WebSocketLinkOf.h"

namespace Engine {

// The asio buffer only points into `data`: the caller keeps the vector alive and unchanged until
// Written runs, and starts no second write before then.
template <class Ws>
void WebSocketLinkOf<Ws>::Write(bool text, const std::vector<uint8_t>& data) {
  ws_->text(text);
  ws_->async_write(boost::asio::buffer(data), [this](auto ec, std::size_t) { core_.Written(ec); });
}

template void WebSocketLinkOf<WebSocketPlainStream>::Write(bool, const std::vector<uint8_t>&);
template void WebSocketLinkOf<WebSocketSecureStream>::Write(bool, const std::vector<uint8_t>&);

}  // namespace Engine

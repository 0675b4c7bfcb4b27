#pragma once
// The websocket link's sending of whole messages. Built once for each stream, in
// WebSocketLinkWritePlain.cpp and WebSocketLinkWriteTls.cpp.
#include <cstdint>
#include <vector>

#include "platform/net/WebSocketLinkOf.h"

namespace Engine {

template <class Ws>
void WebSocketLinkOf<Ws>::Write(bool text, const std::vector<uint8_t>& data) {
  ws_->text(text);
  ws_->async_write(boost::asio::buffer(data), [this](auto ec, std::size_t) { core_.Written(ec); });
}

}  // namespace Engine

// Sending of whole messages, over a ws:// stream.
#include "platform/net/WebSocketLinkWrite.h"

namespace Engine {

template void WebSocketLinkOf<WebSocketPlainStream>::Write(bool, const std::vector<uint8_t>&);

}  // namespace Engine

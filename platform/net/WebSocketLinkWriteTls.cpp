// Sending of whole messages, over a wss:// stream.
#include "platform/net/WebSocketLinkWrite.h"

namespace Engine {

template void WebSocketLinkOf<WebSocketSecureStream>::Write(bool, const std::vector<uint8_t>&);

}  // namespace Engine

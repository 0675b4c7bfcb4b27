// The websocket handshake over a ws:// stream.
#include "platform/net/WebSocketLinkHandshake.h"

namespace Engine {

template void WebSocketLinkOf<WebSocketPlainStream>::Handshake();

}  // namespace Engine

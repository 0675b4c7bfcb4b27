// The websocket handshake over a wss:// stream.
#include "platform/net/WebSocketLinkHandshake.h"

namespace Engine {

template void WebSocketLinkOf<WebSocketSecureStream>::Handshake();

}  // namespace Engine

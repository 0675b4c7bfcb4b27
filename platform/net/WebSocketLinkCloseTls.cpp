// Close handshake, begun by either side, over a wss:// stream.
#include "platform/net/WebSocketLinkClose.h"

namespace Engine {

template void WebSocketLinkOf<WebSocketSecureStream>::Close(int, const std::string&);
template void WebSocketLinkOf<WebSocketSecureStream>::WatchCloseFrames();

}  // namespace Engine

// Close handshake, begun by either side, over a ws:// stream.
#include "platform/net/WebSocketLinkClose.h"

namespace Engine {

template void WebSocketLinkOf<WebSocketPlainStream>::Close(int, const std::string&);
template void WebSocketLinkOf<WebSocketPlainStream>::WatchCloseFrames();

}  // namespace Engine

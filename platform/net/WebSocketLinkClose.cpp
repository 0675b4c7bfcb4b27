// The websocket link's close handshake, begun by either side.
#include "platform/net/WebSocketLinkOf.h"

namespace Engine {

namespace websocket = boost::beast::websocket;

template <class Ws>
void WebSocketLinkOf<Ws>::Close(int status, const std::string& reason) {
  ws_->async_close(websocket::close_reason(static_cast<websocket::close_code>(status), reason),
                   [this](auto ec) {
                     core_.writing = false;
                     // The pending read normally reports the end; this covers a close with no read running.
                     Closed(ec);
                   });
}

template <class Ws>
void WebSocketLinkOf<Ws>::Closed(const boost::system::error_code& ec) {
  if (ec && !core_.ended) return core_.Fail("Closing", ec);
  core_.Finish(ws_->reason().code, std::string(ws_->reason().reason.data(), ws_->reason().reason.size()));
}

// With a close answer status set: the stream would answer the server's close with the server's
// own status. A close started while the stream is still reading that frame takes its place: the
// stream then sends no answer of its own.
template <class Ws>
void WebSocketLinkOf<Ws>::WatchCloseFrames() {
  ws_->control_callback([this](websocket::frame_type kind, boost::beast::string_view) {
    if (kind != websocket::frame_type::close) return;
    core_.closeReceived = true;
    if (!core_.options.closeAnswerStatus || core_.closeIssued || core_.ended) return;
    core_.closeIssued = true;
    core_.state = WebSocketState::CloseReceived;
    ws_->async_close(
        websocket::close_reason(static_cast<websocket::close_code>(*core_.options.closeAnswerStatus)),
        [this](auto ec) { Closed(ec); });
  });
}

template void WebSocketLinkOf<WebSocketPlainStream>::Close(int, const std::string&);
template void WebSocketLinkOf<WebSocketSecureStream>::Close(int, const std::string&);
template void WebSocketLinkOf<WebSocketPlainStream>::WatchCloseFrames();
template void WebSocketLinkOf<WebSocketSecureStream>::WatchCloseFrames();

}  // namespace Engine

#pragma once
// The websocket link's close handshake, begun by either side. Built once for each stream, in
// WebSocketLinkClosePlain.cpp and WebSocketLinkCloseTls.cpp.
#include <string>

#include "platform/net/WebSocketLinkOf.h"

namespace Engine {

template <class Ws>
void WebSocketLinkOf<Ws>::Close(int status, const std::string& reason) {
  ws_->async_close(
      boost::beast::websocket::close_reason(static_cast<boost::beast::websocket::close_code>(status), reason),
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
  ws_->control_callback([this](boost::beast::websocket::frame_type kind, boost::beast::string_view) {
    if (kind != boost::beast::websocket::frame_type::close) return;
    core_.closeReceived = true;
    if (!core_.options.closeAnswerStatus || core_.closeIssued || core_.ended) return;
    core_.closeIssued = true;
    core_.state = WebSocketState::CloseReceived;
    ws_->async_close(boost::beast::websocket::close_reason(
                         static_cast<boost::beast::websocket::close_code>(*core_.options.closeAnswerStatus)),
                     [this](auto ec) { Closed(ec); });
  });
}

}  // namespace Engine

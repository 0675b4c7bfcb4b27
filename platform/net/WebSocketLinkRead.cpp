// The websocket link's reading: each whole message to the core, until the stream ends.
#include "platform/net/WebSocketLinkOf.h"

namespace Engine {

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;

// Each finished read delivers one message and starts the next, so messages reach the core in
// arrival order. An error branch returns before that restart, which ends the loop. The handler
// holds a bare `this`, so the link must outlive a pending read.
template <class Ws>
void WebSocketLinkOf<Ws>::Read() {
  ws_->async_read(readBuffer_, [this](auto ec, std::size_t) {
    Ws& ws = *ws_;
    if (ec == websocket::error::closed)
      return core_.Finish(ws.reason().code,
                          std::string(ws.reason().reason.data(), ws.reason().reason.size()));
    // A read cancelled after the core has ended or issued its close is expected and stays silent;
    // any other cancellation goes on to Fail.
    if (ec == asio::error::operation_aborted && (core_.ended || core_.closeIssued)) return;
    if (ec) return core_.Fail("Receiving", ec);
    WebSocketEvent e;
    e.kind = WebSocketEventKind::Message;
    e.messageType = ws.got_text() ? WebSocketMessageType::Text : WebSocketMessageType::Binary;
    auto data = readBuffer_.data();
    auto* p = static_cast<const uint8_t*>(data.data());
    e.data.assign(p, p + data.size());
    // Without this the next message would be appended behind the bytes already copied.
    readBuffer_.consume(readBuffer_.size());
    core_.Push(std::move(e));
    Read();
  });
}

template void WebSocketLinkOf<WebSocketPlainStream>::Read();
template void WebSocketLinkOf<WebSocketSecureStream>::Read();

}  // namespace Engine

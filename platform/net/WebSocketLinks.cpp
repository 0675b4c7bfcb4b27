// The websocket's streams: made for the address (TLS checks set up for wss), their socket.
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <boost/asio/ip/address.hpp>

#include "platform/net/WebSocketLinkOf.h"

namespace Engine {

namespace asio = boost::asio;
namespace beast = boost::beast;

namespace {

bool IsIpAddress(const std::string& host) {
  boost::system::error_code ec;
  asio::ip::make_address(host, ec);
  return !ec;
}

}  // namespace

template <class Ws>
bool WebSocketLinkOf<Ws>::IsOpen() const {
  return ws_->is_open();
}

// Closes the TCP socket beneath any TLS and websocket layers, with no closing handshake. Errors
// are dropped, so an already closed socket raises nothing.
template <class Ws>
void WebSocketLinkOf<Ws>::CloseSocket() {
  boost::system::error_code ignored;
  beast::get_lowest_layer(*ws_).socket().close(ignored);
}

// The member bodies stand in .cpp files, so both stream types are instantiated here for other
// files to link against.
template class WebSocketLinkOf<WebSocketPlainStream>;
template class WebSocketLinkOf<WebSocketSecureStream>;

std::unique_ptr<WebSocketLink> MakeWebSocketLink(WebSocketCore& core) {
  const WebSocketOptions& options = core.options;
  const WebSocketAddress& address = core.address;
  if (!address.secure) {
    auto ws = std::make_unique<WebSocketPlainStream>(core.ioc);
    ws->read_message_max(options.maxMessageSize);
    return std::make_unique<WebSocketLinkOf<WebSocketPlainStream>>(core, nullptr, std::move(ws));
  }
  auto ssl = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_client);
  ssl->set_default_verify_paths();
  if (!options.caFile.empty()) ssl->load_verify_file(options.caFile);
  if (!options.caPem.empty()) ssl->add_certificate_authority(asio::buffer(options.caPem));
  ssl->set_verify_mode(options.verifyPeer ? asio::ssl::verify_peer : asio::ssl::verify_none);
  // The SSL handle takes its settings from the context when it is created, so the context is fully
  // set up first. The stream also refers to the context, which is why the link receives both.
  auto ws = std::make_unique<WebSocketSecureStream>(core.ioc, *ssl);
  SSL* handle = ws->next_layer().native_handle();
  // An address is matched against the certificate's IP entries and sends no server name, since
  // that TLS extension carries host names only. A host name is both sent and checked. Either must
  // be set before the handshake.
  if (IsIpAddress(address.host)) {
    X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(handle), address.host.c_str());
  } else {
    SSL_set_tlsext_host_name(handle, address.host.c_str());
    SSL_set1_host(handle, address.host.c_str());
  }
  ws->read_message_max(options.maxMessageSize);
  return std::make_unique<WebSocketLinkOf<WebSocketSecureStream>>(core, std::move(ssl), std::move(ws));
}

}  // namespace Engine

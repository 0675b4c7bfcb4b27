/*
 * Sets the stream's timeouts, close-frame watch and request headers before sending the upgrade
 * request, then tells the core of the outcome through Opened or Fail.
 */
#pragma once
// The websocket link's websocket handshake, once the connection is made. Built once for each
// stream, in WebSocketLinkHandshakePlain.cpp and WebSocketLinkHandshakeTls.cpp.
#include <boost/beast/http/field.hpp>
#include <string>

#include "platform/net/WebSocketLinkOf.h"

namespace Engine {

template <class Ws>
void WebSocketLinkOf<Ws>::Handshake() {
  Ws& ws = *ws_;
  const WebSocketAddress& address = core_.address;
  // From here the websocket stream's own timeouts take over from the TCP stream's deadline.
  boost::beast::get_lowest_layer(ws).expires_never();
  ws.set_option(boost::beast::websocket::stream_base::timeout::suggested(boost::beast::role_type::client));
  WatchCloseFrames();
  auto headers = core_.options.headers;
  ws.set_option(
      boost::beast::websocket::stream_base::decorator([headers](boost::beast::websocket::request_type& req) {
        req.set(boost::beast::http::field::user_agent, "Lumeno");
        // Applied after the default, so a User-Agent among the options replaces it.
        for (auto& [k, v] : headers) req.set(k, v);
      }));
  // Host "::1" with port 8080 becomes "[::1]:8080"; a default port is left out.
  bool defaultPort = address.port == (address.secure ? "443" : "80");
  std::string host = address.host.find(':') != std::string::npos ? "[" + address.host + "]" : address.host;
  if (!defaultPort) host += ":" + address.port;
  ws.async_handshake(host, address.target, [this](auto ec) {
    if (ec) return core_.Fail("Websocket handshake with " + core_.address.host, ec);
    core_.Opened();
  });
}

}  // namespace Engine

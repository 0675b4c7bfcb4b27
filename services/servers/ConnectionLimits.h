#pragma once
// What a loopback server allows each connection before it is closed, and how many it serves at
// once. Servers made after SetDefault start with the new values (tests shorten the deadlines).
#include <chrono>
#include <cstddef>

namespace Peers {

struct ConnectionLimits {
  // The first byte of a request must arrive within `idle` of the connection's start, the whole
  // head (with a TLS handshake) within `head`, and the whole body within `body` of the head's end
  // (and a websocket's next message, or its close answer, within `body` of the wait's start).
  std::chrono::milliseconds idle{2000};
  std::chrono::milliseconds head{10000};
  std::chrono::milliseconds body{60000};
  // Each write of an answer may wait this long for the client to take it.
  std::chrono::milliseconds write{5000};
  // Connections beyond these are refused at once (503, or closed): open ones, and requests being
  // answered together.
  std::size_t connections = 8192;
  std::size_t workers = 1024;

  static ConnectionLimits Default();
  static void SetDefault(const ConnectionLimits& limits);
  // Raises this process's soft limit of open files to its hard limit (once; a server holding
  // thousands of connections needs a descriptor for each).
  static void RaiseOpenFileLimit();
};

}  // namespace Peers

#pragma once
// A plain TCP connection to a loopback server, for what an HTTP client library would not send:
// heads cut short, bodies announced but never sent, connections left idle.
#include <chrono>
#include <string>
#include <string_view>

namespace Peers {

class RawConnection {
 public:
  // Connects to 127.0.0.1:`port` (Open() tells whether it did).
  explicit RawConnection(int port);
  ~RawConnection();
  RawConnection(RawConnection&& other) noexcept;
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;
  RawConnection& operator=(RawConnection&&) = delete;

  bool Open() const { return fd_ >= 0; }
  // False once the server has closed (or reset) the connection.
  bool Send(std::string_view bytes);
  // What arrives until the server closes the connection, `until` has arrived (when given) or
  // `timeout` passes; `closed` tells whether the server closed.
  std::string Read(std::chrono::milliseconds timeout, bool* closed = nullptr, std::string_view until = {});

 private:
  int fd_ = -1;
};

}  // namespace Peers

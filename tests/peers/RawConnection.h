#pragma once
// A plain TCP connection to a loopback server, for what an HTTP client library would not send:
// heads cut short, bodies announced but never sent, connections left idle.
#include <atomic>
#include <chrono>
#include <string>
#include <string_view>
#include <thread>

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
  // Sends a websocket upgrade for `path` and reads the server's answer head.
  std::string UpgradeToWebSocket(const std::string& path);
  // What arrives until the server closes the connection, `until` has arrived (when given) or
  // `timeout` passes; `closed` tells whether the server closed.
  std::string Read(std::chrono::milliseconds timeout, bool* closed = nullptr, std::string_view until = {});

 private:
  friend class Trickles;
  int fd_ = -1;
};

// Connections that send a request head a byte every 200 ms, never ending it, until destroyed.
class SlowHeads {
 public:
  SlowHeads(int port, int count);
  ~SlowHeads();
  SlowHeads(const SlowHeads&) = delete;
  SlowHeads& operator=(const SlowHeads&) = delete;

 private:
  std::atomic<bool> done_{false};
  std::thread thread_;
};

// Many connections that each send `bytes` one byte every `interval` (the last byte again and
// again once all are sent), never finishing, and note when the server closes them.
class Trickles {
 public:
  Trickles(int port, int count, std::string bytes, std::chrono::milliseconds interval);
  ~Trickles();
  Trickles(const Trickles&) = delete;
  Trickles& operator=(const Trickles&) = delete;

  int Opened() const { return opened_; }
  int Closed() const { return closed_; }
  // Waits until the server has closed every connection or `timeout` passes; true when all closed.
  bool WaitAllClosed(std::chrono::milliseconds timeout) const;

 private:
  std::atomic<bool> done_{false};
  std::atomic<int> opened_{0}, closed_{0};
  std::atomic<bool> ready_{false};
  std::thread thread_;
};

}  // namespace Peers

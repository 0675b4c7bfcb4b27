#include "tests/peers/RawConnection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <utility>
#include <vector>

namespace Peers {

RawConnection::RawConnection(int port) {
  fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd_ < 0) return;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd_);
    fd_ = -1;
  }
}

RawConnection::~RawConnection() {
  if (fd_ >= 0) ::close(fd_);
}

RawConnection::RawConnection(RawConnection&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

bool RawConnection::Send(std::string_view bytes) {
  while (fd_ >= 0 && !bytes.empty()) {
    ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return fd_ >= 0;
}

std::string RawConnection::UpgradeToWebSocket(const std::string& path) {
  Send("GET " + path +
       " HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
       "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
  return Read(std::chrono::seconds(10), nullptr, "\r\n\r\n");
}

std::string RawConnection::Read(std::chrono::milliseconds timeout, bool* closed, std::string_view until) {
  std::string out;
  if (closed) *closed = false;
  auto deadline = std::chrono::steady_clock::now() + timeout;
  while (fd_ >= 0) {
    auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd wait{fd_, POLLIN, 0};
    int ready = ::poll(&wait, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) break;
    char block[4096];
    ssize_t n = ::recv(fd_, block, sizeof block, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (closed) *closed = true;
      break;
    }
    out.append(block, static_cast<std::size_t>(n));
    if (!until.empty() && out.find(until) != std::string::npos) break;
  }
  return out;
}

SlowHeads::SlowHeads(int port, int count) {
  thread_ = std::thread([this, port, count] {
    std::vector<RawConnection> heads;
    for (int i = 0; i < count; ++i) heads.emplace_back(port);
    const std::string head = "POST /region/Asia/ HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";
    for (std::size_t at = 0; !done_; ++at) {
      for (auto& h : heads) h.Send(std::string(1, at < head.size() ? head[at] : 'x'));
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
  });
}

SlowHeads::~SlowHeads() {
  done_ = true;
  thread_.join();
}

Trickles::Trickles(int port, int count, std::string bytes, std::chrono::milliseconds interval) {
  thread_ = std::thread([this, port, count, bytes = std::move(bytes), interval] {
    std::vector<RawConnection> connections;
    connections.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
      connections.emplace_back(port);
      if (connections.back().Open()) ++opened_;
    }
    std::vector<pollfd> watched;
    std::vector<bool> open;
    for (auto& c : connections) {
      watched.push_back({c.fd_, POLLIN, 0});
      open.push_back(c.Open());
    }
    ready_ = true;
    for (std::size_t at = 0; !done_; ++at) {
      const char byte = bytes.empty() ? 'x' : bytes[std::min(at, bytes.size() - 1)];
      auto next = std::chrono::steady_clock::now() + interval;
      for (std::size_t i = 0; i < connections.size(); ++i)
        if (open[i]) ::send(watched[i].fd, &byte, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
      // Until the next byte is due, note the connections the server ends (an answer it sends
      // first, such as a refusal, is read and dropped).
      while (!done_ && std::chrono::steady_clock::now() < next) {
        int ready = ::poll(watched.data(), watched.size(), 20);
        for (std::size_t i = 0; ready > 0 && i < watched.size(); ++i) {
          if (!open[i] || watched[i].revents == 0) continue;
          char block[512];
          ssize_t n = ::recv(watched[i].fd, block, sizeof block, MSG_DONTWAIT);
          if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) {
            open[i] = false;
            watched[i].fd = -1;
            ++closed_;
          }
        }
      }
    }
  });
  while (!ready_) std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

Trickles::~Trickles() {
  done_ = true;
  thread_.join();
}

bool Trickles::WaitAllClosed(std::chrono::milliseconds timeout) const {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  while (closed_ < opened_ && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  return closed_ == opened_;
}

}  // namespace Peers

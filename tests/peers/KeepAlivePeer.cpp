#include "tests/peers/KeepAlivePeer.h"

#include <netinet/in.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>

namespace Peers {

struct KeepAlivePeer::Connection {
  int fd = -1;
  int number = 0;
  bool idle = false;    // between requests
  bool closed = false;  // fd is closed (guarded by the peer's mutex)
};

namespace {

// Reads more bytes into `buffer`; false at the end of the stream or on an error.
bool ReadMore(int fd, std::string& buffer) {
  char block[16384];
  ssize_t n = recv(fd, block, sizeof block, 0);
  if (n <= 0) return false;
  buffer.append(block, static_cast<std::size_t>(n));
  return true;
}

bool SendAll(int fd, const std::string& data) {
  std::size_t at = 0;
  while (at < data.size()) {
    ssize_t n = send(fd, data.data() + at, data.size() - at, MSG_NOSIGNAL);
    if (n <= 0) return false;
    at += static_cast<std::size_t>(n);
  }
  return true;
}

// Bytes until a "\r\n" in `buffer` from `at`, reading more as needed; nullopt at the stream's end.
std::optional<std::string> Line(int fd, std::string& buffer, std::size_t& at) {
  std::size_t end;
  while ((end = buffer.find("\r\n", at)) == std::string::npos)
    if (!ReadMore(fd, buffer)) return std::nullopt;
  std::string line = buffer.substr(at, end - at);
  at = end + 2;
  return line;
}

bool ReadExactly(int fd, std::string& buffer, std::size_t& at, std::size_t count, std::string& out) {
  while (buffer.size() - at < count)
    if (!ReadMore(fd, buffer)) return false;
  out.append(buffer, at, count);
  at += count;
  return true;
}

std::string HeaderValue(const std::vector<std::pair<std::string, std::string>>& headers, const char* name) {
  for (const auto& [key, value] : headers)
    if (strcasecmp(key.c_str(), name) == 0) return value;
  return {};
}

std::string Trim(const std::string& text) {
  auto begin = text.find_first_not_of(" \t");
  if (begin == std::string::npos) return {};
  return text.substr(begin, text.find_last_not_of(" \t") - begin + 1);
}

}  // namespace

KeepAlivePeer::KeepAlivePeer() {
  listener_ = socket(AF_INET, SOCK_STREAM, 0);
  if (listener_ < 0) throw std::runtime_error("the keep-alive peer has no socket");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(listener_, 16) != 0 ||
      getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    close(listener_);
    throw std::runtime_error("the keep-alive peer could not listen");
  }
  port_ = ntohs(address.sin_port);
  acceptor_ = std::thread([this] { Accept(); });
}

KeepAlivePeer::~KeepAlivePeer() {
  std::vector<std::thread> servers;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    for (auto& connection : connections_)
      if (!connection->closed) shutdown(connection->fd, SHUT_RDWR);
  }
  changed_.notify_all();
  // Wakes the accept call.
  shutdown(listener_, SHUT_RDWR);
  acceptor_.join();
  close(listener_);
  {
    std::lock_guard lock(mutex_);
    servers.swap(servers_);
  }
  for (auto& server : servers) server.join();
}

std::string KeepAlivePeer::Url(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

void KeepAlivePeer::SetDropReused(bool drop) {
  std::lock_guard lock(mutex_);
  dropReused_ = drop;
}

void KeepAlivePeer::CloseIdle() {
  std::unique_lock lock(mutex_);
  // A connection whose answer went out is idle once its server is back to reading.
  auto settled = [&] {
    for (auto& connection : connections_)
      if (!connection->closed && !connection->idle) return false;
    return true;
  };
  changed_.wait(lock, [&] { return stopping_ || settled(); });
  std::vector<std::shared_ptr<Connection>> closing;
  for (auto& connection : connections_)
    if (!connection->closed) {
      shutdown(connection->fd, SHUT_RDWR);
      closing.push_back(connection);
    }
  changed_.wait(lock, [&] {
    for (auto& connection : closing)
      if (!connection->closed) return false;
    return true;
  });
}

std::vector<KeepAlivePeer::Request> KeepAlivePeer::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

int KeepAlivePeer::Connections() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(connections_.size());
}

void KeepAlivePeer::Accept() {
  for (;;) {
    int fd = accept(listener_, nullptr, nullptr);
    std::lock_guard lock(mutex_);
    if (fd < 0 || stopping_) {
      if (fd >= 0) close(fd);
      return;
    }
    auto connection = std::make_shared<Connection>();
    connection->fd = fd;
    connection->number = static_cast<int>(connections_.size()) + 1;
    connections_.push_back(connection);
    servers_.emplace_back([this, connection] { Serve(connection); });
  }
}

void KeepAlivePeer::Serve(const std::shared_ptr<Connection>& connection) {
  const int fd = connection->fd;
  std::string buffer;
  std::size_t at = 0;
  for (int index = 1;; ++index) {
    {
      std::lock_guard lock(mutex_);
      connection->idle = buffer.size() == at;
    }
    changed_.notify_all();
    // The request line, after any empty lines before it.
    std::optional<std::string> line;
    do line = Line(fd, buffer, at);
    while (line && line->empty());
    {
      std::lock_guard lock(mutex_);
      connection->idle = false;
    }
    if (!line) break;
    Request request;
    request.connection = connection->number;
    request.onConnection = index;
    auto space = line->find(' ');
    request.method = line->substr(0, space);
    request.path =
        space == std::string::npos ? "" : line->substr(space + 1, line->find(' ', space + 1) - space - 1);
    std::vector<std::pair<std::string, std::string>> headers;
    bool whole = true;
    for (;;) {
      auto header = Line(fd, buffer, at);
      if (!header) {
        whole = false;
        break;
      }
      if (header->empty()) break;
      auto colon = header->find(':');
      if (colon != std::string::npos)
        headers.emplace_back(Trim(header->substr(0, colon)), Trim(header->substr(colon + 1)));
    }
    if (whole && strcasecmp(HeaderValue(headers, "Transfer-Encoding").c_str(), "chunked") == 0) {
      for (;;) {
        auto size = Line(fd, buffer, at);
        if (!size) {
          whole = false;
          break;
        }
        std::size_t count = std::strtoull(size->c_str(), nullptr, 16);
        if (count == 0) {
          // Trailers up to the empty line.
          for (std::optional<std::string> trailer; (trailer = Line(fd, buffer, at)) && !trailer->empty();) {
          }
          break;
        }
        std::string crlf;
        if (!ReadExactly(fd, buffer, at, count, request.body) || !ReadExactly(fd, buffer, at, 2, crlf)) {
          whole = false;
          break;
        }
      }
    } else if (whole) {
      std::size_t count = std::strtoull(HeaderValue(headers, "Content-Length").c_str(), nullptr, 10);
      whole = ReadExactly(fd, buffer, at, count, request.body);
    }
    if (!whole) break;
    bool drop;
    {
      std::lock_guard lock(mutex_);
      drop = dropReused_ && index > 1;
      request.answered = !drop;
      requests_.push_back(request);
    }
    changed_.notify_all();
    if (drop) break;
    std::string answer = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nX-Connection: " +
                         std::to_string(connection->number) +
                         "\r\nContent-Length: " + std::to_string(request.body.size()) + "\r\n\r\n" +
                         request.body;
    if (!SendAll(fd, answer)) break;
    // Drops what was read, so that the buffer holds only the next request.
    buffer.erase(0, at);
    at = 0;
  }
  {
    std::lock_guard lock(mutex_);
    close(fd);
    connection->closed = true;
  }
  changed_.notify_all();
}

}  // namespace Peers

#pragma once
// A plain HTTP/1.1 server on 127.0.0.1 that keeps every connection open after its answer, for
// tests of how a client reuses connections. Each answer is 200 with the request's body echoed
// and "X-Connection: <n>", the number of the connection it came on (1 for the first accepted).
//
// SetDropReused(true) makes it close a reused connection when its next request has arrived whole,
// without answering: what a client sees when a server times out an idle kept-alive connection
// just as the client sends on it. CloseIdle() closes every connection once it waits for its next
// request (with no request on its way).
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Peers {

class KeepAlivePeer {
 public:
  struct Request {
    int connection = 0;    // from 1, in the order accepted
    int onConnection = 0;  // from 1: the first request of its connection, or a later one
    std::string method, path, body;
    bool answered = false;
  };

  KeepAlivePeer();
  ~KeepAlivePeer();
  KeepAlivePeer(const KeepAlivePeer&) = delete;
  KeepAlivePeer& operator=(const KeepAlivePeer&) = delete;

  // "http://127.0.0.1:<port>" followed by `path`.
  std::string Url(std::string_view path) const;

  void SetDropReused(bool drop);
  // Closes every open connection once it is between requests; returns once they are closed.
  void CloseIdle();

  std::vector<Request> Requests() const;
  int Connections() const;

 private:
  struct Connection;
  void Accept();
  void Serve(const std::shared_ptr<Connection>& connection);

  int listener_ = -1;
  int port_ = 0;
  std::thread acceptor_;

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  bool stopping_ = false;
  bool dropReused_ = false;
  std::vector<std::shared_ptr<Connection>> connections_;
  std::vector<std::thread> servers_;
  std::vector<Request> requests_;
};

}  // namespace Peers

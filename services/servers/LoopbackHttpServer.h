#pragma once
// An HTTP (or HTTPS) server on 127.0.0.1 at a free port (or a given one), running on its own thread from
// construction to destruction, for lumeno_services and the tests. Routes can be added at any time; every
// request is logged (method, path, headers, body) before its handler runs, so a test can inspect it. Requests
// without a route get 404 "Not Found".
//
// It stays up under a careless or hostile client: a body beyond its path's limit is answered 413
// before it is read (or as soon as a chunked one passes the limit); a connection that sends
// nothing is closed, and every head and body must arrive within its deadline. Heads and bodies
// are read without holding a worker (one thread waits on every connection), so thousands of slow
// clients hold nothing but their sockets; a whole request then goes to a worker of its own (idle
// workers end). A connection past the limits is refused at once (503 and closed), never queued.
//
// Handlers that must hold an answer back wait on a named gate that the test opens; every wait
// ends when the server stops, so a stopped server never hangs on a handler.
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "services/servers/ConnectionLimits.h"
#include "services/servers/PortTaken.h"
#include "services/servers/SelfSignedCertificate.h"

namespace Peers {

struct RecordedRequest {
  std::string method;
  std::string path;    // without the query
  std::string target;  // as sent, with the query
  httplib::Headers headers;
  std::string body;

  std::string Header(const std::string& name) const;  // empty when absent
};

class LoopbackHttpServer {
 public:
  using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

  struct Options {
    // HTTPS with a self-signed certificate for 127.0.0.1 and localhost, written to CaFile().
    bool tls = false;
    // With tls: this identity instead of a fresh one (servers that clients trust as one).
    std::optional<SelfSignedCertificate> certificate{};
    // Request bodies beyond this are refused with 413 (SetBodyLimit raises it for some paths).
    std::size_t maxBodyBytes = 4u << 20;
    // The log keeps each request's body (a long-running server keeps only the heads) and at most
    // this many requests, the oldest going first (0: all).
    bool logBodies = true;
    std::size_t loggedRequests = 0;
    // This port instead of a free one; PortTaken when another socket holds it.
    int port = 0;
    // Deadlines of heads and bodies, and how many connections and requests it serves at once.
    ConnectionLimits limits = ConnectionLimits::Default();
  };

  LoopbackHttpServer();
  explicit LoopbackHttpServer(Options options);
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  // `method` is an HTTP method or "*" for any; `pathPattern` a regular expression that must match
  // the whole path. The handler sees the groups in `req.matches`. Later routes come first.
  void Route(std::string method, std::string pathPattern, Handler handler);
  void Get(std::string pathPattern, Handler handler) {
    Route("GET", std::move(pathPattern), std::move(handler));
  }
  void Post(std::string pathPattern, Handler handler) {
    Route("POST", std::move(pathPattern), std::move(handler));
  }
  void Put(std::string pathPattern, Handler handler) {
    Route("PUT", std::move(pathPattern), std::move(handler));
  }
  void Delete(std::string pathPattern, Handler handler) {
    Route("DELETE", std::move(pathPattern), std::move(handler));
  }
  void Any(std::string pathPattern, Handler handler) {
    Route("*", std::move(pathPattern), std::move(handler));
  }

  // Bodies of requests whose path matches `pathPattern` (whole) may be up to `bytes` long.
  void SetBodyLimit(std::string pathPattern, std::size_t bytes);

  int Port() const { return port_; }
  // "http://127.0.0.1:<port>" (or https), and that followed by `path`.
  std::string BaseUrl() const;
  std::string Url(std::string_view path) const;
  // PEM file of the certificate a client must trust (TLS servers only).
  const std::string& CaFile() const { return caFile_; }

  std::vector<RecordedRequest> Requests() const;
  std::size_t RequestCount() const;
  // Connections accepted and not yet closed (the ones the connection limit counts).
  std::size_t OpenConnections() const;
  std::optional<RecordedRequest> LastRequest() const;
  void ClearRequests();

  // Handler side: waits until the gate is open (true) or the server stops or `timeout` passes
  // (false). Test side: opens a gate for good.
  bool WaitGate(std::string_view name, std::chrono::milliseconds timeout = std::chrono::minutes(1));
  void OpenGate(std::string_view name);
  // Handler side: waits `duration`; false when the server stopped first.
  bool Sleep(std::chrono::milliseconds duration);
  bool Stopping() const;

  // Ends every wait and stops the server; the destructor calls it.
  void Stop();

 private:
  struct RouteEntry {
    std::string method;
    std::regex pattern;
    Handler handler;
  };
  void Dispatch(const httplib::Request& req, httplib::Response& res);
  // Reads the body within its limit, then dispatches; 413 otherwise.
  void ReadAndDispatch(const httplib::Request& req, httplib::Response& res,
                       const httplib::ContentReader& reader);
  std::size_t BodyLimit(const std::string& path) const;

  // The connections' reader and the workers that answer whole requests.
  struct Front;

  bool tls_ = false;
  std::unique_ptr<Front> front_;
  int port_ = 0;
  std::string certDir_, caFile_;

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<RouteEntry> routes_;
  std::vector<std::pair<std::regex, std::size_t>> bodyLimits_;
  std::size_t maxBodyBytes_;
  bool logBodies_;
  std::size_t loggedRequests_;
  std::deque<RecordedRequest> log_;
  std::set<std::string, std::less<>> openGates_;
  bool stopping_ = false;
};

}  // namespace Peers

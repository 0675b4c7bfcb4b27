#pragma once
// A REST service on 127.0.0.1 for the REST client library's tests and benchmarks, checking what a
// client sends as strictly as the real services would. Every request below /api must carry a
// user agent of the form "<Product>/<version> VeskWeb/2.5.0" and ask for gzip and deflate answers;
// a body must say its media type, must be JSON when it says application/json, and when it says
// "Content-Encoding: gzip" must be real gzip (the server decodes it), shorter on the wire than
// decoded when it decodes to 256 bytes or more. A request that fails a check gets 400 with the error body
// {"errCode": 9001, "errName": "PEER_CHECK_FAILED", "errMessage": <the check>} and the check is
// kept in Violations(). The transport routes below /files expect the library's own user agent
// "VeskWeb/2.5.0" and "Accept: */*".
//
// Routes (all answers JSON unless said otherwise):
//   /api/echo                any method: what arrived (method, query, media type, encoding, wire
//                            and decoded length, user agent, body); "X-Req-ID" is set
//   /api/token               POST: new tokens {"accessToken", "refreshToken", "expiresIn"}
//   /api/secure/profile      GET: needs "X-Access-Token" equal to the peer's token, else 401
//                            with the service's error object (errCode 2101, "INVALID_TOKEN")
//   /api/status/<n>?body=... any method: status n with the body kind asked for: json (the
//                            service's error object, or {"name":"ok","count":3} for 2xx), text,
//                            none (no Content-Type), null, zero ({"errCode":0,"errName":""}),
//                            charset (json with "; charset=utf-8"), upper ("Application/JSON")
//   /api/redirect/<n>        302 to /api/redirect/<n-1>, and /api/echo at 0
//   /api/deflate             a JSON answer sent deflate-compressed
//   /api/stall               holds the answer until the gate "stall" opens (or the peer stops)
//   /api/slow                the head at once, half the body, then the rest when "slow" opens
//   /api/truncated           announces 10,000 bytes, sends 4,096, and drops the connection
//   /api/nocontent           204 without a media type
//   /api/files/<name>?size=n n bytes of Pattern(); "Last-Modified" a fixed date, 304 when
//                            "If-Modified-Since" is that date or later; ranges honoured
//   /files/<name>?size=n     the same for the transport routes
//   /files/upload            PUT or POST: {"length", "crc32", "chunked", "contentLength"}
//   /ping                    the status SetPingStatus gave (200 at first), no body
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

// The HTTP server stays out of this header; a test that calls Server() includes
// services/servers/LoopbackHttpServer.h.
namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace Peers {

class LoopbackHttpServer;

class RestPeer {
 public:
  static constexpr std::string_view kLastModified = "Sat, 01 Jun 2024 10:00:00 GMT";
  static constexpr int kPeerCheckFailed = 9001;

  explicit RestPeer(std::string accessToken = "token-1");
  // Stops the server before the state its handlers use goes.
  ~RestPeer();
  RestPeer(const RestPeer&) = delete;
  RestPeer& operator=(const RestPeer&) = delete;

  // "http://127.0.0.1:<port>/api": the base address of the REST service.
  std::string BaseUrl() const;
  // The server's address followed by `path` ("/files/a.bin").
  std::string Url(std::string_view path) const;
  LoopbackHttpServer& Server() { return *server_; }
  const std::string& AccessToken() const { return accessToken_; }

  std::vector<std::string> Violations() const;
  void SetPingStatus(int status) { pingStatus_.store(status); }
  int PingCount() const { return pingCount_.load(); }

  // A body whose bytes depend on their position, so that a reordered or lost block shows.
  static std::string Pattern(std::size_t size);
  static std::string PatternRange(std::size_t offset, std::size_t size);

 private:
  void Routes();
  bool CheckRest(const httplib::Request& req, httplib::Response& res);
  bool CheckTransport(const httplib::Request& req, httplib::Response& res);
  void Refuse(httplib::Response& res, const std::string& check);

  std::unique_ptr<LoopbackHttpServer> server_;
  std::string accessToken_;
  mutable std::mutex mutex_;
  std::vector<std::string> violations_;
  std::atomic<int> pingStatus_{200};
  std::atomic<int> pingCount_{0};
  std::atomic<int> requestIds_{0};
};

}  // namespace Peers

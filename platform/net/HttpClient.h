#pragma once
// The platform's general HTTP client: one time limit and one decoding rule for every exchange
// sent through it, used by many threads at once. Exchanges of all clients of a world share the
// network thread and its connection cache, so connections are reused across requests.
//
//   Engine::HttpClient client;                      // 100 seconds, gzip and deflate decoded
//   auto transfer = client.Send({.method = "GET", .url = url});
#include <atomic>
#include <chrono>
#include <memory>

#include "platform/net/HttpTransfer.h"

namespace Engine {

class HttpClient {
 public:
  static constexpr std::chrono::milliseconds kDefaultTimeout{100000};

  HttpClient() = default;

  // The limit of each exchange sent from now on; ArgumentOutOfRangeException("value") for a
  // limit of 0 or less.
  void SetTimeout(std::chrono::milliseconds timeout);
  std::chrono::milliseconds Timeout() const { return std::chrono::milliseconds(timeoutMs_.load()); }

  // On by default: gzip and deflate are asked for and decoded.
  void SetAutomaticDecompression(bool on) { decompress_.store(on); }
  bool AutomaticDecompression() const { return decompress_.load(); }

  // Starts `options` with the client's time limit and decoding in place of the options' own.
  std::shared_ptr<HttpTransfer> Send(HttpTransferOptions options) const;

 private:
  std::atomic<long long> timeoutMs_{kDefaultTimeout.count()};
  std::atomic<bool> decompress_{true};
};

}  // namespace Engine

#pragma once
// HTTP(S) exchanges for code that runs off the main thread (the REST client library), over
// libcurl driven by one network thread per world. An exchange starts at once. Its request body is
// given whole or streamed in by the caller; its response head comes as a task, completed on a pool
// thread once the final answer's headers are in (after the redirects that were followed); its body
// is read in blocks afterwards. Both bodies pass through small buffers: the transfer pauses while
// the caller lags, so a large body never sits in memory whole. A streamed request body of known
// length up to 1 MiB is held until its answer, so that it can go again on a fresh connection when
// the server closed the reused one it went out on; a longer one always goes on a fresh connection.
//
//   auto transfer = Engine::HttpTransfer::Start({.method = "GET", .url = url, .decompress = true});
//   Engine::HttpResponseHead head = co_await transfer->Response();
//   std::uint8_t block[6144];
//   while (std::size_t n = transfer->ReadBody(block)) Use(block, n);
//
// An error status (404, 500) is a response like any other. What goes wrong on the way is an
// `HttpFailure` with its kind: the response task faults with it before the head, `ReadBody` and
// `WriteBody` raise it afterwards (after the bytes that arrived before it were read). Dropping
// the last handle of a transfer in flight aborts it. Thread-safe.
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/net/HttpHeaders.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Task.h"

namespace Engine {

// What went wrong with an exchange. HTTP error statuses are responses, not failures.
VESK_ENUM(HttpFailureKind, int, UnknownError = 0, NameResolutionFailure = 1, ConnectFailure = 2,
          SendFailure = 3, ReceiveFailure = 4, ConnectionClosed = 5, TrustFailure = 6,
          SecureChannelFailure = 7, ServerProtocolViolation = 8, Timeout = 9, RequestCanceled = 10,
          MessageLengthLimitExceeded = 11, ProxyNameResolutionFailure = 12, ProtocolError = 13)

// The final answer's status line and headers.
struct HttpResponseHead {
  int statusCode = 0;
  std::string reasonPhrase;
  // The address that answered, after the redirects that were followed.
  std::string finalUrl;
  // HTTP only; FTP answers have none.
  HttpHeaders headers;
  // Length of the body as read: -1 when the answer gives none, or when the body is decoded (the
  // announced length is that of the encoded body).
  std::int64_t contentLength = -1;
  bool isHttp = true;
};

class HttpFailure : public Exception {
 public:
  HttpFailure(HttpFailureKind kind, std::string url, const std::string& message,
              std::optional<HttpResponseHead> response = std::nullopt)
      : Exception(message), kind_(kind), url_(std::move(url)), response_(std::move(response)) {}
  const char* TypeName() const noexcept override { return "HttpFailure"; }

  HttpFailureKind Kind() const { return kind_; }
  // The best known address: the answering one when a response came, else the request's.
  const std::string& Url() const { return url_; }
  // The response whose body broke off, when its head had arrived.
  const std::optional<HttpResponseHead>& Response() const { return response_; }

 private:
  HttpFailureKind kind_;
  std::string url_;
  std::optional<HttpResponseHead> response_;
};

// A byte range of the resource: from `start` to `end` (both included), or to its end.
struct HttpByteRange {
  std::string unit = "bytes";
  std::int64_t start = 0;
  std::optional<std::int64_t> end{};
  // "bytes=100-199" or "bytes=100-".
  std::string HeaderValue() const;
};

struct HttpTransferOptions {
  std::string method = "GET";  // sent upper-cased
  std::string url;             // http or https
  // Sent as given, in order; the transfer adds none of its own but those the body and the
  // options below need. "Content-Length", "Transfer-Encoding" and "Expect" of the caller are
  // dropped: the body options decide them.
  std::vector<std::pair<std::string, std::string>> headers{};
  // A body given whole. POST and PUT without one send an empty body.
  std::optional<std::vector<std::uint8_t>> body{};
  // The body comes through WriteBody and CompleteBody instead.
  bool streamedBody = false;
  // Length of a streamed body; -1: unknown, sent chunked.
  std::int64_t bodyLength = -1;
  // Chunked transfer encoding even for a body of known length.
  bool chunked = false;
  std::optional<HttpByteRange> range{};
  // Time limit of the whole exchange, body included; 0: none. Reaching the server and a stalled
  // exchange are held to WebRequestLimits' connect time-out and low-speed limit as well.
  std::chrono::milliseconds timeout{0};
  // Ask for gzip and deflate ("Accept-Encoding: gzip, deflate") and decode the answer.
  bool decompress = false;
  // Redirects followed (from https only to https); 0: a redirect is the response.
  int maxRedirects = 50;
};

class HttpTransfer {
 public:
  // Starts the exchange. ArgumentException for a method, header or range that cannot be sent and
  // for an address that is not http or https (UriFormatException when it is no address).
  static std::shared_ptr<HttpTransfer> Start(HttpTransferOptions options);
  ~HttpTransfer();
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;

  const std::string& Url() const;

  // Completes (on a pool thread) with the final answer's head, or faults with HttpFailure.
  Task<HttpResponseHead> Response() const;
  // Up to `buffer.size()` bytes of the body, waiting for them; 0 at its end. HttpFailure when the
  // exchange failed and no byte that arrived before is left.
  std::size_t ReadBody(std::span<std::uint8_t> buffer);
  // The whole body; IOException (and the exchange aborted) past WebRequestLimits'
  // maxMemoryBodyBytes or past `maxBytes` when that is smaller (0: the world's limit only).
  std::vector<std::uint8_t> ReadToEnd(std::uint64_t maxBytes = 0);

  // Streamed request bodies: waits while the send buffer is full. HttpFailure once the exchange
  // has failed; InvalidOperationException without a streamed body or after CompleteBody.
  void WriteBody(std::span<const std::uint8_t> data);
  void CompleteBody();

  // Ends the exchange with RequestCanceled; nothing once it has ended.
  void Abort();
  // True once the exchange has ended (the body may still wait to be read).
  bool IsFinished() const;

  // A PEM file of CA certificates trusted beside the system's, for this world's transfers
  // (tests); empty: none.
  static void SetExtraCaFile(std::string path);

  struct State;

 private:
  explicit HttpTransfer(std::shared_ptr<State> state) : state_(std::move(state)) {}
  std::shared_ptr<State> state_;
};

}  // namespace Engine

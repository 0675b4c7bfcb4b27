/*
 * Holds a time limit and a decoding rule in atomics and writes them over each request's own
 * options, on Send's by-value copy, before starting the transfer.
 */
#include "platform/net/HttpClient.h"

#include <string>

#include "platform/runtime/Errors.h"

namespace Engine {

void HttpClient::SetTimeout(std::chrono::milliseconds timeout) {
  if (timeout.count() <= 0) throw ArgumentOutOfRangeException("value", std::to_string(timeout.count()));
  timeoutMs_.store(timeout.count());
}

std::shared_ptr<HttpTransfer> HttpClient::Send(HttpTransferOptions options) const {
  options.timeout = Timeout();
  options.decompress = AutomaticDecompression();
  return HttpTransfer::Start(std::move(options));
}

}  // namespace Engine

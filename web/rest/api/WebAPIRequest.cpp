/*
 * Sends a REST request at most once and turns each outcome into a response followed by a
 * completion. SendRequest has StartTransfer check the method, build the final URL and copy headers
 * and body into the transfer. Its continuation gives the response head to the derived kind's
 * HandleResponse, or a failure to HandleResponseError, and then calls Finish. Kinds that need the
 * whole body in memory do their reading through ReadAndClassify. Changes to the URL parameters,
 * headers or body count only if they are made before SendRequest.
 */
#include "web/rest/api/WebAPIRequest.h"

#include <algorithm>
#include <array>

#include "core/logging/Logging.h"
#include "platform/runtime/PercentEncoding.h"
#include "platform/runtime/ThreadPool.h"
#include "web/rest/api/RestLogRedaction.h"

namespace VeskWeb {

namespace {

// Compared exactly, so the method must already be in upper case. PATCH, for example, can be
// created but ends in an error response when sent.
constexpr std::array<std::string_view, 7> kSupportedMethods = {"GET", "HEAD",   "OPTIONS", "POST",
                                                               "PUT", "DELETE", "TRACE"};

// Headers the HTTP layer sets itself.
bool SkipHeader(std::string_view name) {
  // A value given for one of these is dropped without a log entry.
  for (std::string_view skipped : {"Content-Length", "Date", "Expect", "Host"})
    if (::Engine::HttpHeaders::NameEquals(name, skipped)) return true;
  return false;
}

// A repeated header yields its first value; nullopt lets callers tell a missing header from an
// empty one.
std::optional<std::string> FirstValue(const ::Engine::HttpHeaders& headers, std::string_view name) {
  auto values = headers.Values(name);
  if (values.empty()) return std::nullopt;
  return values.front();
}

}  // namespace

// The request shares ownership of the manager, so the manager outlives a transfer still under way.
WebAPIRequest<void>::WebAPIRequest(std::shared_ptr<WebAPIManager> apiManager, std::string requestMethod,
                                   ::Engine::Uri requestUrl, std::optional<Bytes> requestBody)
    : apiManager_(std::move(apiManager)),
      requestMethod_(std::move(requestMethod)),
      requestUrl_(std::move(requestUrl)),
      requestBody_(std::move(requestBody)) {}

WebAPIRequest<void>::~WebAPIRequest() = default;

::Engine::Uri WebAPIRequest<void>::GetFinalURL() const {
  if (queryParameters_.Count() == 0) return requestUrl_;
  std::string query = requestUrl_.Query();
  if (!query.empty()) query.erase(0, 1);  // the leading "?"
  for (const auto& entry : queryParameters_.Entries()) {
    // A name without values is added bare, with no "=". With the query "?k=1" and the parameters a
    // = {"x y", "z"} and flag = {}, the result is "k=1&a=x%20y&a=z&flag", given that order of
    // entries.
    if (entry.values.empty()) {
      if (!query.empty()) query += '&';
      query += entry.name;
      continue;
    }
    for (const auto& value : entry.values) {
      if (!query.empty()) query += '&';
      query += entry.name + "=" + ::Engine::EscapeDataString(value);
    }
  }
  return requestUrl_.WithQuery(query);
}

void WebAPIRequest<void>::SendRequest() {
  bool expected = false;
  // Only the first caller gets past this, even when threads race. The flag is never reset, so a
  // second call does nothing and a failed request cannot be sent again.
  if (!hasSent_.compare_exchange_strong(expected, true)) return;
  // Captured by the callbacks below, this keeps the request alive until completion even if the
  // caller drops its pointer. It requires that a shared_ptr owns the request.
  std::shared_ptr<WebAPIRequest<void>> self = shared_from_this();
  std::shared_ptr<::Engine::HttpTransfer> transfer;
  try {
    transfer = StartTransfer();
  } catch (const std::exception& e) {
    Utils::Logging::LogException(e);
    auto error = NewClientExceptionError(e.what());
    // The completion still comes on a worker thread, never inside SendRequest.
    ::Engine::ThreadPool::Default().Post([self, error] {
      // The response must be set before Finish, because OnCompleted dereferences it and it is null
      // until then.
      self->HandleResponseError(error);
      self->Finish();
    });
    return;
  }
  // Capturing the transfer keeps it alive while HandleResponse is still reading the body from it.
  transfer->Response().ContinueWith([self, transfer](::Engine::Task<::Engine::HttpResponseHead> done) {
    std::optional<::Engine::HttpResponseHead> head;
    try {
      head = done.Result();
    } catch (const ::Engine::HttpFailure& failure) {
      // A timeout is logged and reported as a client exception; other transfer failures become a
      // network error and are not logged here.
      if (failure.Kind() == ::Engine::HttpFailureKind::Timeout) {
        Utils::Logging::LogException(failure);
        self->HandleResponseError(NewClientExceptionError(failure.what()));
      } else {
        self->HandleResponseError(std::make_shared<WebAPIError>(WebAPIError::NetworkErrorCode,
                                                                std::string(WebAPIError::NetworkErrorName),
                                                                std::string(failure.what())));
      }
    } catch (const std::exception& e) {
      Utils::Logging::LogException(e);
      self->HandleResponseError(NewClientExceptionError(e.what()));
    }
    // No head means that one of the handlers above has already set an error response.
    if (head) self->HandleResponse(*transfer, *head);
    self->Finish();
  });
}

std::shared_ptr<::Engine::HttpTransfer> WebAPIRequest<void>::StartTransfer() {
  if (std::find(kSupportedMethods.begin(), kSupportedMethods.end(), requestMethod_) ==
      kSupportedMethods.end())
    throw ::Engine::InvalidOperationException("Unsupported HTTP Method: " + requestMethod_);
  ::Engine::Uri finalUrl = GetFinalURL();
  ::Engine::HttpTransferOptions options;
  options.method = requestMethod_;
  options.url = finalUrl.ToString();
  // Copied, not moved, so Body() still answers after sending.
  options.body = requestBody_;
  options.chunked = chunkedTransfer_;
  if (Manager().DebugMode())
    Manager().LogRequest(requestMethod_, options.url, requestBody_, FirstValue(headers_, "Content-Type"),
                         FirstValue(headers_, "Content-Encoding"));
  bool hasBody = requestBody_.has_value();
  for (const auto& field : headers_.Fields()) {
    bool contentHeader = ::Engine::HttpHeaders::NameEquals(field.name, "Content-Type") ||
                         ::Engine::HttpHeaders::NameEquals(field.name, "Content-Encoding");
    // If the body was cleared after creation, its Content-Type and Content-Encoding may remain in
    // headers_ and must not go out. An empty but present body still counts as a body.
    if ((contentHeader && !hasBody) || SkipHeader(field.name)) continue;
    for (const auto& value : field.values) {
      // A bad name or value costs only that one header line; the request is still sent. A line
      // break inside a value would otherwise end the header early.
      if (!::Engine::HttpHeaders::IsValidName(field.name) || !::Engine::HttpHeaders::IsValidValue(value)) {
        std::string reason = ::Engine::HttpHeaders::IsValidName(field.name)
                                 ? "the value holds a line break or another control character"
                                 : "the name is not a valid token";
        Utils::Logging::LogError("Unable to set WebAPIRequest header [{0}] with value: {1} (reason: {2})",
                                 field.name, RestLogRedaction::HeaderValue(field.name, value), reason);
        continue;
      }
      options.headers.emplace_back(field.name, value);
    }
  }
  return Manager().HttpClient().Send(std::move(options));
}

void WebAPIRequest<void>::Finish() {
  // Set before the subscribers run, so they see IsDone() as true. The release store pairs with the
  // acquire load in IsDone(): a thread that reads true also sees the response stored before it.
  isRequestDone_.store(true, std::memory_order_release);
  OnCompleted();
}

std::optional<std::string> WebAPIRequest<void>::MediaTypeOf(const ::Engine::HttpResponseHead& head) {
  auto value = FirstValue(head.headers, "Content-Type");
  if (!value) return std::nullopt;
  // For "application/json; charset=utf-8" the semicolon is at index 16, which leaves
  // "application/json". Without a semicolon, find gives npos and substr keeps the whole value.
  std::string type = value->substr(0, value->find(';'));
  auto begin = type.find_first_not_of(" \t");
  auto end = type.find_last_not_of(" \t");
  // A header that is present but blank gives an empty string, not nullopt, so it is not treated as
  // missing.
  return begin == std::string::npos ? std::string() : type.substr(begin, end - begin + 1);
}

WebAPIRequest<void>::Classified WebAPIRequest<void>::ReadAndClassify(
    ::Engine::HttpTransfer& transfer, const ::Engine::HttpResponseHead& head,
    const std::function<bool(const std::string& contentType, const Bytes& body)>& parse) {
  Classified out;
  // Status and headers are copied before anything can throw, so a failed read still reports them.
  out.status = head.statusCode;
  for (const auto& field : head.headers.Fields())
    for (const auto& value : field.values) out.headers.Add(field.name, value);
  try {
    // Read before the media type is checked, so even an answer rejected for lacking one carries
    // its body in the error.
    out.body = transfer.ReadToEnd();
    std::optional<std::string> contentType = MediaTypeOf(head);
    if (!contentType) {
      out.error = NewInvalidResponseBodyError();
    } else {
      if (Manager().DebugMode())
        Manager().LogResponse(requestUrl_.ToString(), out.status, out.body, contentType);
      // Redirect statuses up to 399 count as success and go to the parser; 404 goes to
      // TryParseError, with the generic error as the fallback when that fails.
      if (out.status >= 200 && out.status <= 399) {
        if (parse && !parse(*contentType, *out.body)) out.error = NewInvalidResponseBodyError();
      } else if (!Manager().TryParseError(out.status, contentType, out.body, out.error)) {
        out.error = NewInvalidResponseBodyError();
      }
      if (out.error) out.error->SetContentType(contentType);
    }
  } catch (const std::exception& e) {
    Utils::Logging::LogException(e);
    // An error found before the exception is kept, as it says more about the answer.
    if (!out.error) out.error = NewClientExceptionError(e.what());
  }
  if (out.error) {
    out.error->SetStatusCode(out.status);
    // out.body is not moved from, since the in-memory kind returns it beside the error.
    out.error->SetResponseBody(out.body);
  }
  return out;
}

void WebAPIRequest<void>::LogCallbackFailure(const std::exception& e) { Utils::Logging::LogException(e); }

std::shared_ptr<IWebAPIError> WebAPIRequest<void>::NewInvalidResponseBodyError() {
  return std::make_shared<WebAPIError>(WebAPIError::InvalidResponseBodyErrorCode,
                                       std::string(WebAPIError::InvalidResponseBodyErrorName));
}

// Covers failures on this side: a request that could not start, a timeout, or an exception while
// reading.
std::shared_ptr<IWebAPIError> WebAPIRequest<void>::NewClientExceptionError(const std::string& message) {
  return std::make_shared<WebAPIError>(WebAPIError::UnknownErrorCode,
                                       std::string(WebAPIError::ClientExceptionErrorName), message);
}

}  // namespace VeskWeb

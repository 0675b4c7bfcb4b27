/*
 * Holds the state machine shared by the transport requests and the lookup of factories by scheme.
 * A request goes from configurable to sent to done, and the atomic flags isSent_ and isDone_ let
 * each step happen once, whichever thread gets there first. Send hands over to the
 * implementation's OnSend; IsDone, Abort or the implementation itself then leads to SetAsDone,
 * which notifies the listeners. Once the request is done, GetBytes and GetText read the body from
 * the response stream.
 */
#include "web/rest/transport/WebRequest.h"

#include <unicode/ucnv.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <map>
#include <thread>

#include "core/logging/Logging.h"
#include "platform/net/Uri.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/PerWorld.h"
#include "web/rest/api/VeskWebVersion.h"
#include "web/rest/transport/DefaultWebRequestFactory.h"
#include "web/rest/transport/WebException.h"
#include "web/rest/transport/WebRequestFactoryList.h"
#include "web/rest/transport/WebResponseStream.h"

namespace VeskWeb {

namespace {

constexpr const char* kAlreadySent = "The web request has already been sent.";
constexpr std::size_t kReadBlock = 6144;

// The lambda takes an unsigned char because std::toupper is undefined for negative values, which
// bytes from 0x80 up would be where char is signed.
std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

// Used for registry keys, so that registering under "HTTP" and "http" reaches the same list.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// The factory registry of the world, filled with the built-in factory when first used.
struct Registry {
  std::mutex mutex;
  std::map<std::string, WebRequestFactoryList> schemeFactories;
  // One factory object is shared by the three lists, so a priority set on it is the same for all
  // three schemes, while unregistering it from one leaves it in the others.
  Registry() {
    auto factory = std::make_shared<DefaultWebRequestFactory>();
    // An ftp request is made like the others; the platform's stack, which fetches http and https
    // only, refuses it when it is sent.
    for (const char* scheme : {"http", "https", "ftp"}) schemeFactories[scheme].Add(factory);
  }
};

::Engine::PerWorld<Registry> registry;

// An empty scheme becomes no value, which CreateRequest answers with null instead of an exception.
std::optional<std::string> SchemeOf(const std::string& url) {
  ::Engine::Uri uri(url, ::Engine::UriKind::Absolute);
  if (uri.Scheme().empty()) return std::nullopt;
  return uri.Scheme();
}

// With 512 of 2048 bytes moved the result is 0.25. An unknown total (0 or less) gives 0 until the
// phase is finished, which also avoids a division by zero, and more bytes than announced, such as
// 300 of 200, give 1.
float Progress(bool finished, std::int64_t done, std::int64_t total) {
  if (finished) return 1.0f;
  if (total < 1) return 0.0f;
  if (done < total) return static_cast<float>(done) / static_cast<float>(total);
  return 1.0f;
}

}  // namespace

std::string WebRequest::DefaultUserAgent() { return "VeskWeb/" + std::string(VeskWebVersion::VersionString); }

WebRequest::WebRequest(const std::optional<std::string>& method, const std::optional<std::string>& url,
                       StreamPtr requestStream, StreamPtr responseStream)
    : requestStream_(std::move(requestStream)), responseStream_(std::move(responseStream)) {
  if (!method) throw ::Engine::ArgumentNullException("method");
  if (!url) throw ::Engine::ArgumentNullException("url");
  method_ = Upper(*method);
  url_ = *url;
}

WebRequest::~WebRequest() = default;

// The setters call this before they look at their argument, so a sent request reports that it was
// sent even when the value is invalid too.
void WebRequest::CheckNotSent() const {
  if (isSent_.load()) throw ::Engine::InvalidOperationException(kAlreadySent);
}

void WebRequest::SetMethod(const std::optional<std::string>& value) {
  CheckNotSent();
  if (!value) throw ::Engine::ArgumentNullException("value");
  method_ = Upper(*value);
}

void WebRequest::SetURL(const std::optional<std::string>& value) {
  CheckNotSent();
  if (!value) throw ::Engine::ArgumentNullException("value");
  url_ = *value;
}

void WebRequest::SetTimeout(int value) {
  CheckNotSent();
  // A negative value such as -5 is stored as 0, which means no limit.
  timeout_ = std::max(value, 0);
}

void WebRequest::SetChunkedTransfer(bool value) {
  CheckNotSent();
  chunkedTransfer_ = value;
}

void WebRequest::SetRequestStream(StreamPtr value) {
  CheckNotSent();
  if (value && !value->CanRead())
    throw ::Engine::ArgumentException("The request stream cannot be read from.", "value");
  std::lock_guard lock(streamMutex_);
  requestStream_ = std::move(value);
}

void WebRequest::SetResponseStream(StreamPtr value) {
  CheckNotSent();
  // Null passes the check and clears the stream; Send then puts a default one in its place.
  if (value && !value->CanWrite())
    throw ::Engine::ArgumentException("The response stream cannot be written to.", "value");
  std::lock_guard lock(streamMutex_);
  responseStream_ = std::move(value);
}

void WebRequest::SetCloseRequestStream(bool value) {
  CheckNotSent();
  closeRequestStream_ = value;
}

void WebRequest::SetCloseResponseStream(bool value) {
  CheckNotSent();
  closeResponseStream_ = value;
}

void WebRequest::SetIsAsync(bool value) {
  CheckNotSent();
  isAsync_ = value;
}

// Although const, this call drives the request forward: it polls the implementation and may finish
// the request, in which case the Done callbacks run on the caller's thread before it returns.
bool WebRequest::IsDone() const {
  if (isDone_.load()) return true;
  if (!isSent_.load()) return false;
  auto* self = const_cast<WebRequest*>(this);
  bool finished;
  try {
    finished = self->Update();
  } catch (...) {
    // An error while polling ends the request. It is stored before SetAsDone so that the callbacks
    // already see IsError as true.
    self->SetException(std::current_exception());
    finished = true;
  }
  if (finished) self->SetAsDone();
  // Read again because another thread may have finished the request during the poll, even if
  // Update said no.
  return isDone_.load();
}

bool WebRequest::IsError() const {
  std::lock_guard lock(exceptionMutex_);
  return exception_ != nullptr;
}

std::exception_ptr WebRequest::Exception() const {
  std::lock_guard lock(exceptionMutex_);
  return exception_;
}

void WebRequest::SetException(std::exception_ptr exception) {
  // Null is refused because IsError takes a non-null pointer as the sign of failure. A later
  // exception replaces an earlier one.
  if (!exception) throw ::Engine::ArgumentNullException("exception");
  std::lock_guard lock(exceptionMutex_);
  exception_ = std::move(exception);
}

void WebRequest::SetStatusCode(int statusCode) {
  statusCode_.store(statusCode);
  // 304 or 399 leaves the flag false; 400 and 404 set it.
  isStatusError_.store(statusCode >= 400);
}

float WebRequest::DownloadProgress() const {
  return Progress(hasFinishedDownloading_.load(), downloadedBytes_.load(), bytesToDownload_.load());
}

float WebRequest::UploadProgress() const {
  return Progress(hasFinishedUploading_.load(), uploadedBytes_.load(), bytesToUpload_.load());
}

void WebRequest::Send() {
  // Test and set are one atomic step, so of two threads calling Send at once only one reaches
  // OnSend. The flag stays set if OnSend throws, so the same request cannot be sent again.
  if (isSent_.exchange(true)) throw ::Engine::InvalidOperationException(kAlreadySent);
  {
    std::lock_guard lock(streamMutex_);
    if (!responseStream_) responseStream_ = std::make_shared<WebResponseStream>(InitialResponseStreamLength);
  }
  OnSend();
}

void WebRequest::Abort() {
  if (isDone_.load()) throw ::Engine::InvalidOperationException("The web request has already finished.");
  // The flag and the exception are set before SetAsDone so that the callbacks can tell a
  // cancellation from a success. OnAborted comes last, when isDone_ is already set, so a
  // completion it provokes does not notify the listeners a second time.
  wasAborted_.store(true);
  SetException(std::make_exception_ptr(WebException(url_, WebExceptionStatus::RequestCanceled, -1,
                                                    std::nullopt, "The request was cancelled.")));
  SetAsDone();
  OnAborted();
}

void WebRequest::SetAsDone() {
  // The exchange lets the first caller through and turns back the rest. The flag is set before the
  // callbacks run, so another thread may see the request as done while they are still running.
  if (isDone_.exchange(true)) return;
  // Nobody may drop the last handle while the callbacks run.
  auto keep = weak_from_this().lock();
  // A std::exception from here is logged rather than passed on, since the caller may be a polling
  // or aborting thread that has nothing to do with the callback.
  try {
    OnCompleted();
    doneInvoker_.Invoke(*this);
  } catch (const std::exception& e) {
    Utils::Logging::LogException(e);
  }
}

void WebRequest::WaitUntilDone() {
  // Written to the field directly because SetIsAsync throws once the request has been sent.
  isAsync_ = false;
  while (!IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

bool WebRequest::WaitUntilDone(int timeout) {
  if (timeout == 0) return IsDone();
  if (timeout < 0) {
    WaitUntilDone();
    return true;
  }
  isAsync_ = false;
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout);
  // The deadline is checked after a poll, so there is always one poll at or after it. With a
  // timeout of 25 and exact sleeps, polls fall at 0, 10, 20 and 30 ms, and the last one returns
  // false. Running out of time does not abort the request.
  while (!IsDone()) {
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

void WebRequest::Dispose() {
  // Cleared first, so that nothing the implementation does while releasing its resources can still
  // reach a listener.
  doneInvoker_.Clear();
  Dispose(true);
}

void WebRequest::RegisterFactory(const std::optional<std::string>& scheme,
                                 std::shared_ptr<IWebRequestFactory> factory) {
  if (!scheme) throw ::Engine::ArgumentNullException("scheme");
  if (!factory) throw ::Engine::ArgumentNullException("factory");
  Registry& r = *registry;
  std::lock_guard lock(r.mutex);
  // The index operator creates an empty list for a scheme seen for the first time, so new schemes
  // need no separate setup.
  r.schemeFactories[Lower(*scheme)].Add(std::move(factory));
}

bool WebRequest::UnregisterFactory(const std::optional<std::string>& scheme,
                                   const std::shared_ptr<IWebRequestFactory>& factory) {
  if (!scheme) throw ::Engine::ArgumentNullException("scheme");
  if (!factory) throw ::Engine::ArgumentNullException("factory");
  Registry& r = *registry;
  std::lock_guard lock(r.mutex);
  auto it = r.schemeFactories.find(Lower(*scheme));
  if (it == r.schemeFactories.end() || !it->second.Remove(factory)) return false;
  // Removing an emptied list makes CreateRequest return null for that scheme, as for one that was
  // never registered.
  if (it->second.IsEmpty()) r.schemeFactories.erase(it);
  return true;
}

std::shared_ptr<IWebRequest> WebRequest::CreateRequest(const std::optional<std::string>& method,
                                                       const std::optional<std::string>& url) {
  return CreateRequest(method, url, nullptr, nullptr);
}

std::shared_ptr<IWebRequest> WebRequest::CreateRequest(const std::optional<std::string>& method,
                                                       const std::optional<std::string>& url,
                                                       StreamPtr requestStream, StreamPtr responseStream) {
  if (!method) throw ::Engine::ArgumentNullException("method");
  if (!url) throw ::Engine::ArgumentNullException("url");
  auto scheme = SchemeOf(*url);
  if (!scheme) return nullptr;
  WebRequestFactoryList factories;
  {
    Registry& r = *registry;
    std::lock_guard lock(r.mutex);
    auto it = r.schemeFactories.find(*scheme);
    if (it == r.schemeFactories.end()) return nullptr;
    // The list is copied under the lock and used after it is released, so a factory may register
    // or unregister others while it creates a request without deadlocking on the registry's mutex.
    factories = it->second;
  }
  return factories.CreateRequest(*method, *url, std::move(requestStream), std::move(responseStream));
}

std::optional<std::vector<std::uint8_t>> WebRequest::GetBytes(IWebRequest* webRequest) {
  if (!webRequest) throw ::Engine::ArgumentNullException("webRequest");
  StreamPtr stream = webRequest->ResponseStream();
  if (!stream) return std::nullopt;
  // Writing the body leaves the position at its end, so a seekable stream is rewound first. One
  // that cannot seek is read from where it stands.
  if (stream->CanSeek()) stream->SetPosition(0);
  std::vector<std::uint8_t> bytes;
  if (stream->CanSeek()) bytes.reserve(static_cast<std::size_t>(std::max<std::int64_t>(stream->Length(), 0)));
  // A read of 0 bytes marks the end, and short reads are fine because only n bytes are appended. A
  // body of 7,000 bytes takes at least two reads, such as 6,144 and 856. The stream stays open,
  // unlike in GetText.
  std::uint8_t block[kReadBlock];
  while (std::size_t n = stream->Read(block)) bytes.insert(bytes.end(), block, block + n);
  return bytes;
}

std::optional<std::string> WebRequest::GetText(IWebRequest* webRequest) {
  return GetText(webRequest, "UTF-8");
}

std::optional<std::string> WebRequest::GetText(IWebRequest* webRequest, const char* encoding) {
  if (!webRequest) throw ::Engine::ArgumentNullException("webRequest");
  if (!encoding) throw ::Engine::ArgumentNullException("encoding");
  auto bytes = GetBytes(webRequest);
  if (!bytes) return std::nullopt;
  // Reading the text ends with the response stream.
  webRequest->ResponseStream()->Close();
  std::string_view raw(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  // ICU's name comparison ignores case and separators, so "utf8" also takes this path. The bytes
  // are returned without validation, minus a leading byte order mark.
  if (ucnv_compareNames(encoding, "UTF-8") == 0) {
    if (raw.starts_with("\xEF\xBB\xBF")) raw.remove_prefix(3);
    return std::string(raw);
  }
  UErrorCode status = U_ZERO_ERROR;
  // Sized for three output bytes per input byte plus four. The single ISO-8859-1 byte 0xE9 gets a
  // buffer of 7 and becomes 2 bytes of UTF-8; the resize below then cuts the text to that length.
  std::string text(raw.size() * 3 + 4, '\0');
  int32_t length = ucnv_convert("UTF-8", encoding, text.data(), static_cast<int32_t>(text.size()), raw.data(),
                                static_cast<int32_t>(raw.size()), &status);
  // An encoding name unknown to ICU ends up here, after the response stream has already been read
  // and closed.
  if (U_FAILURE(status))
    throw ::Engine::ArgumentException("The encoding '" + std::string(encoding) + "' cannot be read.",
                                      "encoding");
  text.resize(static_cast<std::size_t>(length));
  return text;
}

}  // namespace VeskWeb

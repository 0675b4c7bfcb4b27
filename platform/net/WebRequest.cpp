/*
 * Carries HTTP requests over libcurl's multi interface without blocking the frame loop. Request
 * objects share one State by shared pointer; Send sets up an easy handle from it and adds that to
 * the world's multi handle, and a hook before each frame's updates moves the transfers on. libcurl
 * passes header lines and body blocks to callbacks, which write into the State and its download
 * handler. A finished, refused or aborted request ends in State::Finish, which settles the result
 * once and then runs the waiting callbacks. Settings can change until Send, which must be called
 * on the main thread.
 */
#include "platform/net/WebRequest.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>

#include "platform/net/CurlCommon.h"
#include "platform/net/HttpHeaders.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/DrawActivity.h"
#include "platform/scene/Runtime.h"

namespace Engine {

namespace {

constexpr int kDefaultRedirectLimit = 32;
constexpr const char* kAlreadySent = "The web request has already been sent.";

std::string Lower(std::string_view text) {
  std::string out(text);
  // Taking an unsigned char matters: std::tolower is undefined for the negative values a plain
  // char can hold.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

PerWorld<WebRequestLimits> limits;

// Header names and values reach the wire as written: a line break would add a header of its own,
// libcurl would cut the line at a NUL, and a name that is no token is no header at all.
void CheckHeaderName(std::string_view name) {
  if (!HttpHeaders::IsValidName(name))
    throw ArgumentException("A header name must be a token, without spaces or separators.", "name");
}

void CheckHeaderValue(std::string_view value) {
  if (!HttpHeaders::IsValidValue(value))
    throw ArgumentException("A header value cannot hold a line break, a NUL or another control character.",
                            "value");
}

// The method goes out at the start of the request line: only token characters (RFC 9110), so that
// no space or line break can add to the request.
bool IsToken(std::string_view text) {
  constexpr std::string_view kMarks = "!#$%&'*+-.^_`|~";
  return !text.empty() && std::all_of(text.begin(), text.end(), [&](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           kMarks.find(c) != std::string_view::npos;
  });
}

// The lower-cased scheme of an address ("http"), empty when it has none.
std::string SchemeOf(std::string_view url) {
  auto colon = url.find("://");
  if (colon == std::string_view::npos) return {};
  return Lower(url.substr(0, colon));
}

// Bytes the file system holding `fd` has free for the app; the largest value when unknown.
std::uint64_t FreeBytes(int fd) {
  struct statvfs info {};
  // An unknown amount counts as unlimited, so the disk checks then let the download go on.
  if (::fstatvfs(fd, &info) != 0) return UINT64_MAX;
  return static_cast<std::uint64_t>(info.f_bavail) * info.f_frsize;
}

}  // namespace

// What a request holds, from its settings to its outcome. libcurl gets raw pointers to this
// object, its body, its header list and its error buffer, so it must stay at one address and
// outlive the easy handle; that is why the destructor releases a handle that is still there.
struct WebRequest::State {
  std::string method;
  std::string url;
  std::vector<std::pair<std::string, std::string>> requestHeaders;
  std::vector<std::uint8_t> body;
  bool hasBody = false;
  std::string contentType;
  int timeout = 0;
  int redirectLimit = kDefaultRedirectLimit;
  bool useHttpContinue = true;
  bool allowFileUrls = false;
  std::shared_ptr<DownloadHandler> handler;

  bool sent = false;
  bool done = false;
  WebRequestResult result = WebRequestResult::InProgress;
  std::string error;
  long responseCode = 0;
  std::string statusLine;
  std::vector<std::pair<std::string, std::string>> responseHeaders;
  bool lengthAnnounced = false;
  std::int64_t contentLength = -1;
  std::uint64_t downloaded = 0;
  std::uint64_t uploaded = 0;
  std::uint64_t uploadTotal = 0;
  std::vector<std::function<void(WebRequest&)>> callbacks;

  CURL* easy = nullptr;
  curl_slist* headerList = nullptr;
  char errorBuffer[CURL_ERROR_SIZE] = {};

  ~State() {
    if (easy) {
      // The last handle went while the transfer was in flight: abort it without callbacks.
      Release();
      if (handler) handler->Abandon();
    }
  }

  void Release();
  void Finish(WebRequestResult outcome, std::string text, WebRequest& self);
};

namespace {

// The world's multi handle and the transfers in flight, by their easy handle (main thread).
struct Poller {
  CURLM* multi = nullptr;
  // Weak, so that a transfer does not keep its request alive: when the last owner goes, ~State
  // aborts the transfer and takes its entry out.
  std::map<CURL*, std::weak_ptr<WebRequest::State>> active;
  std::string extraCaFile;
  std::unique_ptr<Curl::CaBundleFile> caBundle;  // system bundle plus the extra file, when set
  // Transfers move on before each frame's updates, so routines see them done that frame.
  ScopedHook poll{FramePhase::PreUpdate, [] {
    // Only a request that ends tells waiting code anything.
    if (WebRequest::PollAll() == 0) DrawActivity::Quiet();
  }};

  Poller() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
  }
  // The world ends: its transfers stop where they are, without callbacks (their objects are
  // gone); a download to a file that asked for it is removed, as on an abort.
  ~Poller() {
    // The handles are cleaned up here and not by State::Release, which would erase from the map
    // this loop walks over.
    for (auto& [easy, weak] : active) {
      curl_multi_remove_handle(multi, easy);
      if (auto state = weak.lock()) {
        curl_easy_cleanup(state->easy);
        // Null tells ~State that no transfer is left to release; otherwise it would turn to a
        // multi handle that is gone.
        state->easy = nullptr;
        if (state->handler) state->handler->Abandon();
      }
    }
    curl_multi_cleanup(multi);
  }
};

PerWorld<Poller> poller;

Poller& ThePoller() { return *poller; }

// Called by libcurl, from within curl_multi_perform, with a block of the body. Returning
// CURL_WRITEFUNC_ERROR ends the transfer with CURLE_WRITE_ERROR, which PollAll turns into
// DataProcessingError with the handler's text. The handler needs no null check, as Send puts one
// in place before the transfer starts.
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* s = static_cast<WebRequest::State*>(user);
  std::size_t n = size * count;
  // The length is told before the first block, so a handler can refuse a body that is too large
  // before it stores anything. -1 stands for a length that is not known.
  if (!s->lengthAnnounced) {
    s->lengthAnnounced = true;
    curl_off_t length = -1;
    if (curl_easy_getinfo(s->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) != CURLE_OK) length = -1;
    s->contentLength = length;
    s->handler->ReceiveContentLength(length);
  }
  if (n == 0) return 0;
  bool accepted = false;
  try {
    accepted = s->handler->ReceiveData({reinterpret_cast<const std::uint8_t*>(data), n});
  } catch (const std::exception& e) {
    // An exception must not unwind through libcurl's C code. Logged here, it counts as a refused
    // block because `accepted` stays false.
    Log::Exception(e, "DownloadHandler.ReceiveData");
  }
  if (!accepted) return CURL_WRITEFUNC_ERROR;
  s->downloaded += n;
  return n;
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
  auto* s = static_cast<WebRequest::State*>(user);
  std::string_view line(data, size * count);
  if (line.rfind("HTTP/", 0) == 0) {
    // A new answer (after a redirect or a 100 Continue) replaces the headers of the last one.
    s->statusLine = Curl::Trim(line);
    s->responseHeaders.clear();
    s->lengthAnnounced = false;
    s->contentLength = -1;
  } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
    s->responseHeaders.emplace_back(Curl::Trim(line.substr(0, colon)), Curl::Trim(line.substr(colon + 1)));
  }
  return size * count;
}

// Takes the upload counts alone, since OnBody counts what comes in. Returning 0 lets the transfer
// go on; a 1 would abort it.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t ultotal, curl_off_t ulnow) {
  auto* s = static_cast<WebRequest::State*>(user);
  s->uploadTotal = static_cast<std::uint64_t>(std::max<curl_off_t>(ultotal, 0));
  s->uploaded = static_cast<std::uint64_t>(std::max<curl_off_t>(ulnow, 0));
  return 0;
}

}  // namespace

// Ends the transfer and frees what libcurl used for it; a second call does nothing. The order
// counts: the easy handle leaves the multi handle before its cleanup, and the header list is freed
// after both because libcurl reads it without making a copy.
void WebRequest::State::Release() {
  if (!easy) return;
  Poller& poller = ThePoller();
  curl_multi_remove_handle(poller.multi, easy);
  poller.active.erase(easy);
  curl_easy_cleanup(easy);
  easy = nullptr;
  curl_slist_free_all(headerList);
  headerList = nullptr;
}

// Settles the request; a second call does nothing, so the first outcome stands. The handler has
// the last word on a success: if it cannot complete, for example because closing the file fails,
// the outcome becomes DataProcessingError and the handler is abandoned as after a failed transfer.
void WebRequest::State::Finish(WebRequestResult outcome, std::string text, WebRequest& self) {
  if (done) return;
  if (handler) {
    try {
      if (outcome == WebRequestResult::Success) {
        if (!handler->CompleteContent()) {
          outcome = WebRequestResult::DataProcessingError;
          text = handler->Error().empty() ? "Data processing error" : handler->Error();
        }
      }
      if (outcome != WebRequestResult::Success) handler->Abandon();
    } catch (const std::exception& e) {
      Log::Exception(e, "DownloadHandler");
      outcome = WebRequestResult::DataProcessingError;
      text = e.what();
    }
  }
  // Set before the callbacks run, so that they read the final result and an OnCompleted called
  // from within one runs at once.
  done = true;
  result = outcome;
  error = std::move(text);
  // Moved out, so the functions and what they capture are freed when this call ends, even if one
  // of them holds the request itself.
  auto pending = std::move(callbacks);
  callbacks.clear();
  for (auto& callback : pending) {
    try {
      callback(self);
    } catch (const std::exception& e) {
      Log::Exception(e, "WebRequest completion");
    }
  }
}

std::string DownloadHandler::Text() const {
  auto data = Data();
  return std::string(reinterpret_cast<const char*>(data.data()), data.size());
}

bool DownloadHandlerBuffer::Refuse(std::uint64_t size, std::uint64_t limit) {
  error_ = "The response body of " + std::to_string(size) + " bytes is larger than the limit of " +
           std::to_string(limit) + " bytes.";
  return false;
}

void DownloadHandlerBuffer::ReceiveContentLength(std::int64_t length) {
  // Refused here, the transfer stops at its first block instead of after the limit's worth.
  const std::uint64_t limit = limits->maxMemoryBodyBytes;
  // Zero and -1 (unknown) are left out before the cast, which would turn -1 into a huge number.
  if (length > 0 && static_cast<std::uint64_t>(length) > limit)
    Refuse(static_cast<std::uint64_t>(length), limit);
}

bool DownloadHandlerBuffer::ReceiveData(std::span<const std::uint8_t> data) {
  if (!error_.empty()) return false;
  const std::uint64_t limit = limits->maxMemoryBodyBytes;
  // Compares with the room left, which cannot overflow as a sum could: with a limit of 100 and 80
  // held, a block of 30 exceeds the 20 left and is refused as 110 bytes. The min keeps the
  // subtraction from wrapping if the limit was lowered below what is already held.
  if (data.size() > limit - std::min<std::uint64_t>(limit, data_.size()))
    return Refuse(data_.size() + data.size(), limit);
  data_.insert(data_.end(), data.begin(), data.end());
  return true;
}

DownloadHandlerFile::DownloadHandlerFile(std::string path) : path_(std::move(path)) {}

DownloadHandlerFile::~DownloadHandlerFile() {
  if (fd_ >= 0) ::close(fd_);
}

// Opens the file at first use and empties an existing one, so creating the handler alone does not
// touch the disk. An earlier error is final: this returns false even with the file open, which is
// how a refusal in ReceiveContentLength stops the next block.
bool DownloadHandlerFile::Open() {
  if (!error_.empty()) return false;
  if (fd_ >= 0) return true;
  std::error_code ec;
  auto folder = std::filesystem::path(path_).parent_path();
  // `ec` is not read: if the folder could not be made, the open below fails and gives the error
  // text.
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd_ < 0) error_ = "Could not open the file '" + path_ + "': " + std::strerror(errno);
  return fd_ >= 0;
}

void DownloadHandlerFile::ReceiveContentLength(std::int64_t length) {
  if (!Open() || length <= 0) return;
  const std::uint64_t free = FreeBytes(fd_), reserve = limits->minFreeDiskBytes;
  // The first test keeps the unsigned subtraction from wrapping. With 100 bytes free and 60 in
  // reserve, a length of 50 is over the 40 left, and the error set here makes ReceiveData refuse
  // the body.
  if (free < reserve || static_cast<std::uint64_t>(length) > free - reserve)
    error_ = "The download of " + std::to_string(length) + " bytes to '" + path_ + "' does not fit in the " +
             std::to_string(free) + " bytes free.";
}

bool DownloadHandlerFile::ReceiveData(std::span<const std::uint8_t> data) {
  if (!Open()) return false;
  // An answer without a length (or a wrong one) must not fill the disk the app saves to.
  const std::uint64_t free = FreeBytes(fd_), reserve = limits->minFreeDiskBytes;
  if (free < reserve || data.size() > free - reserve) {
    error_ = "The download to '" + path_ + "' stopped: the disk would keep less than " +
             std::to_string(reserve) + " bytes free.";
    return false;
  }
  const std::uint8_t* p = data.data();
  std::size_t left = data.size();
  while (left > 0) {
    ssize_t n = ::write(fd_, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      error_ = "Could not write the file '" + path_ + "': " + std::strerror(errno);
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

bool DownloadHandlerFile::CompleteContent() {
  // An answer without a body never reached ReceiveData, so this call creates the empty file.
  if (!Open()) return false;
  // fd_ is reset before the close, so neither Abandon nor the destructor closes the same number
  // again.
  int fd = std::exchange(fd_, -1);
  // Some file systems report a failed write only at close, so its result decides whether the
  // download counts as complete.
  if (::close(fd) != 0) {
    error_ = "Could not write the file '" + path_ + "': " + std::strerror(errno);
    return false;
  }
  return true;
}

void DownloadHandlerFile::Abandon() {
  if (fd_ >= 0) ::close(std::exchange(fd_, -1));
  if (removeFileOnAbort) ::unlink(path_.c_str());
}

WebRequest::WebRequest(std::string_view method, std::string_view url) : state_(std::make_shared<State>()) {
  if (method.empty()) throw ArgumentNullException("method");
  if (!IsToken(method))
    throw ArgumentException("The method \"" + std::string(method) + "\" is not an HTTP token.", "method");
  if (url.empty()) throw ArgumentNullException("url");
  state_->method = Curl::Upper(method);
  state_->url = std::string(url);
}

WebRequest WebRequest::Get(std::string_view url) { return WebRequest("GET", url); }

WebRequest WebRequest::Head(std::string_view url) { return WebRequest("HEAD", url); }

WebRequest WebRequest::Delete(std::string_view url) { return WebRequest("DELETE", url); }

namespace {

std::span<const std::uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

WebRequest WithBody(std::string_view method, std::string_view url, std::span<const std::uint8_t> body,
                    std::string_view contentType) {
  WebRequest request(method, url);
  request.SetBody(body, contentType);
  return request;
}

}  // namespace

WebRequest WebRequest::Post(std::string_view url, std::string_view body, std::string_view contentType) {
  return WithBody("POST", url, AsBytes(body), contentType);
}

WebRequest WebRequest::Post(std::string_view url, std::span<const std::uint8_t> body,
                            std::string_view contentType) {
  return WithBody("POST", url, body, contentType);
}

WebRequest WebRequest::Put(std::string_view url, std::string_view body, std::string_view contentType) {
  return WithBody("PUT", url, AsBytes(body), contentType);
}

WebRequest WebRequest::Put(std::string_view url, std::span<const std::uint8_t> body,
                           std::string_view contentType) {
  return WithBody("PUT", url, body, contentType);
}

const std::string& WebRequest::Method() const { return state_->method; }

const std::string& WebRequest::Url() const { return state_->url; }

namespace {
// The setters call this because libcurl reads the body straight from the State during the
// transfer; replacing it then could free memory in use.
void CheckNotSent(const WebRequest::State& s) {
  if (s.sent) throw InvalidOperationException(kAlreadySent);
}
}  // namespace

void WebRequest::SetRequestHeader(std::string_view name, std::string_view value) {
  CheckNotSent(*state_);
  if (name.empty() || name.find(':') != std::string_view::npos)
    throw ArgumentException("A header name cannot be empty or hold a colon.", "name");
  CheckHeaderName(name);
  CheckHeaderValue(value);
  std::string key = Lower(name);
  auto& headers = state_->requestHeaders;
  // Names compare without case: setting "x-id" after "X-Id" replaces the value and keeps the first
  // spelling.
  auto it = std::find_if(headers.begin(), headers.end(), [&](auto& h) { return Lower(h.first) == key; });
  if (it != headers.end()) {
    it->second = std::string(value);
  } else {
    headers.emplace_back(std::string(name), std::string(value));
  }
}

std::string WebRequest::GetRequestHeader(std::string_view name) const {
  std::string key = Lower(name);
  for (const auto& [n, v] : state_->requestHeaders)
    if (Lower(n) == key) return v;
  return {};
}

void WebRequest::SetBody(std::span<const std::uint8_t> body, std::string_view contentType) {
  CheckNotSent(*state_);
  CheckHeaderValue(contentType);
  state_->body.assign(body.begin(), body.end());
  state_->hasBody = true;
  state_->contentType = std::string(contentType);
}

void WebRequest::SetBody(std::string_view text, std::string_view contentType) {
  SetBody(AsBytes(text), contentType);
}

void WebRequest::SetTimeout(int seconds) {
  CheckNotSent(*state_);
  state_->timeout = std::max(seconds, 0);
}

int WebRequest::Timeout() const { return state_->timeout; }

void WebRequest::SetRedirectLimit(int limit) {
  CheckNotSent(*state_);
  // A negative limit becomes 0; passed on as it is, -1 would tell libcurl to follow redirects
  // without a limit.
  state_->redirectLimit = std::max(limit, 0);
}

int WebRequest::RedirectLimit() const { return state_->redirectLimit; }

void WebRequest::SetUseHttpContinue(bool use) {
  CheckNotSent(*state_);
  state_->useHttpContinue = use;
}

void WebRequest::SetDownloadHandler(std::shared_ptr<DownloadHandler> handler) {
  CheckNotSent(*state_);
  state_->handler = std::move(handler);
}

DownloadHandler* WebRequest::GetDownloadHandler() const { return state_->handler.get(); }

void WebRequest::SetAllowFileUrls(bool allow) {
  CheckNotSent(*state_);
  state_->allowFileUrls = allow;
}

// Sets up the transfer and returns without waiting for it. A second Send or a wrong thread throws;
// a refused scheme or a failure to start ends the request through Finish instead, so its callbacks
// run before this returns.
WebRequestOperation WebRequest::Send() {
  State& s = *state_;
  CheckNotSent(s);
  // The transfers live in the frame loop's state; another thread would race the poll.
  if (!Runtime::IsMainThread())
    throw InvalidOperationException("Web requests are sent from the main thread.");
  s.sent = true;
  if (s.done) return WebRequestOperation(*this);  // aborted before it was sent
  if (!s.handler) s.handler = std::make_shared<DownloadHandlerBuffer>();
  const std::string scheme = SchemeOf(s.url);
  if (scheme != "http" && scheme != "https" && !(scheme == "file" && s.allowFileUrls)) {
    s.Finish(WebRequestResult::ConnectionError,
             "The address scheme \"" + scheme + "\" is not allowed: only http and https.", *this);
    return WebRequestOperation(*this);
  }
  const WebRequestLimits& limit = *limits;
  Poller& poller = ThePoller();
  CURL* easy = curl_easy_init();
  if (!easy) {
    s.Finish(WebRequestResult::ConnectionError, "The request could not be created.", *this);
    return WebRequestOperation(*this);
  }
  s.easy = easy;
  curl_easy_setopt(easy, CURLOPT_URL, s.url.c_str());
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, s.errorBuffer);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, s.allowFileUrls ? "http,https,file" : "http,https");
  // Redirects are held to http and https even when file addresses are allowed, so a server cannot
  // point the request at a local file.
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (poller.caBundle) Curl::UseCaBundle(easy, *poller.caBundle);
  std::string noProxy = Curl::NoProxyList();
  curl_easy_setopt(easy, CURLOPT_NOPROXY, noProxy.c_str());
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(s.redirectLimit));
  if (s.timeout > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(s.timeout) * 1000L);
  // A server that stalls (no answer, a body that stops) must not hold a request for ever.
  Curl::ApplyStallLimits(easy, limit);

  if (s.method == "GET") {
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  } else if (s.method == "HEAD") {
    curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
  } else if (s.method == "POST") {
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
  } else {
    // Replaces just the method word: a PUT with a body goes out the way a POST does, through the
    // fields set below.
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, s.method.c_str());
  }
  if (s.method == "POST" || s.hasBody) {
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(s.body.size()));
    // libcurl keeps this pointer and does not copy the body. An empty body passes "" because a
    // null pointer would make libcurl ask its read callback for data.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS,
                     s.body.empty() ? "" : reinterpret_cast<const char*>(s.body.data()));
    s.uploadTotal = s.body.size();
  }

  bool typeSet = false;
  for (const auto& [name, value] : s.requestHeaders) {
    // This is libcurl's notation: "Name;" sends a header without a value, whereas "Name:" would
    // take the header out.
    std::string line = value.empty() ? name + ";" : name + ": " + value;
    s.headerList = curl_slist_append(s.headerList, line.c_str());
    if (Lower(name) == "content-type") typeSet = true;
  }
  if (!typeSet && (s.method == "POST" || s.hasBody)) {
    // Without a type of its own a body would go out as a form.
    std::string line = s.contentType.empty() ? "Content-Type:" : "Content-Type: " + s.contentType;
    s.headerList = curl_slist_append(s.headerList, line.c_str());
  }
  // An empty Expect takes out the "Expect: 100-continue" that libcurl may add to a request with a
  // body.
  if (!s.useHttpContinue) s.headerList = curl_slist_append(s.headerList, "Expect:");
  if (s.headerList) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, s.headerList);

  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &s);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, &s);
  curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, OnProgress);
  curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &s);
  curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);

  if (curl_multi_add_handle(poller.multi, easy) != CURLM_OK) {
    s.Release();
    s.Finish(WebRequestResult::ConnectionError, "The request could not be started.", *this);
    return WebRequestOperation(*this);
  }
  poller.active[easy] = state_;
  return WebRequestOperation(*this);
}

// Release takes the transfer out of `active`, so PollAll passes over it, and Finish runs the
// callbacks within this call. Before Send there is no handle to release; the request is done all
// the same, and a later Send returns at once.
void WebRequest::Abort() {
  State& s = *state_;
  if (s.done) return;
  s.Release();
  s.Finish(WebRequestResult::ConnectionError, "Request aborted", *this);
}

bool WebRequest::IsSent() const { return state_->sent; }

bool WebRequest::IsDone() const { return state_->done; }

WebRequestResult WebRequest::Result() const { return state_->result; }

const std::string& WebRequest::Error() const { return state_->error; }

long WebRequest::ResponseCode() const { return state_->responseCode; }

std::string WebRequest::GetResponseHeader(std::string_view name) const {
  std::string key = Lower(name);
  std::string value;
  bool found = false;
  for (const auto& [n, v] : state_->responseHeaders) {
    if (Lower(n) != key) continue;
    // Repeated headers are joined in the order received: "a" and "b" give "a, b". `found` is kept
    // apart from `value` because the first value may be empty.
    if (found) value += ", ";
    value += v;
    found = true;
  }
  return value;
}

std::vector<std::pair<std::string, std::string>> WebRequest::GetResponseHeaders() const {
  std::vector<std::pair<std::string, std::string>> result;
  for (const auto& [name, value] : state_->responseHeaders) {
    // Headers whose names differ in case alone become one entry, under the first spelling and at
    // its place.
    auto it = std::find_if(result.begin(), result.end(),
                           [&key = name](auto& h) { return Lower(h.first) == Lower(key); });
    if (it == result.end()) {
      result.emplace_back(name, value);
    } else {
      it->second += ", " + value;
    }
  }
  return result;
}

float WebRequest::DownloadProgress() const {
  const State& s = *state_;
  if (s.done) return 1.0f;
  // Stays 0 while the length is unknown; 50 bytes of 200 give 0.25.
  if (s.contentLength <= 0) return 0.0f;
  return std::min(
      1.0f, static_cast<float>(static_cast<double>(s.downloaded) / static_cast<double>(s.contentLength)));
}

std::uint64_t WebRequest::DownloadedBytes() const { return state_->downloaded; }

float WebRequest::UploadProgress() const {
  const State& s = *state_;
  if (s.done) return 1.0f;
  if (s.uploadTotal == 0) return 0.0f;
  return std::min(1.0f,
                  static_cast<float>(static_cast<double>(s.uploaded) / static_cast<double>(s.uploadTotal)));
}

std::uint64_t WebRequest::UploadedBytes() const { return state_->uploaded; }

std::span<const std::uint8_t> WebRequest::Data() const {
  return state_->handler ? state_->handler->Data() : std::span<const std::uint8_t>{};
}

std::string WebRequest::Text() const { return state_->handler ? state_->handler->Text() : std::string(); }

void WebRequest::OnCompleted(std::function<void(WebRequest&)> callback) {
  if (!callback) return;
  // After the end the callback runs right here, and what it throws reaches the caller instead of
  // the log.
  if (state_->done) {
    callback(*this);
    return;
  }
  state_->callbacks.push_back(std::move(callback));
}

// Moves the transfers on by what is ready, without waiting, and finishes those that ended. Returns
// how many ended, from which the frame hook tells whether waiting code has anything new to see.
int WebRequest::PollAll() {
  Poller& poller = ThePoller();
  if (poller.active.empty()) return 0;
  int running = 0;
  curl_multi_perform(poller.multi, &running);
  // Ended transfers are gathered first: finishing them runs callbacks, which may send or abort
  // requests and so change the multi handle while its messages are being read.
  std::vector<std::pair<CURL*, CURLcode>> finished;
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(poller.multi, &left))
    if (msg->msg == CURLMSG_DONE) finished.emplace_back(msg->easy_handle, msg->data.result);
  for (auto [easy, code] : finished) {
    auto it = poller.active.find(easy);
    // A callback run earlier in this loop may have aborted this request.
    if (it == poller.active.end()) continue;
    // The lock keeps the State alive through its callbacks, even if one of them drops the last
    // other request object.
    std::shared_ptr<State> state = it->second.lock();
    if (!state) continue;
    WebRequest self(state);
    State& s = *state;
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    s.responseCode = status;
    curl_off_t uploaded = 0;
    if (curl_easy_getinfo(easy, CURLINFO_SIZE_UPLOAD_T, &uploaded) == CURLE_OK && uploaded > 0)
      s.uploaded = static_cast<std::uint64_t>(uploaded);
    std::string curlError = s.errorBuffer[0] ? s.errorBuffer : curl_easy_strerror(code);
    s.Release();
    WebRequestResult outcome = WebRequestResult::Success;
    std::string text;
    if (code == CURLE_OK) {
      // The transfer itself worked, so the status is judged here: a 404 gives ProtocolError with
      // the status line as its text, while a 304 counts as a success.
      if (status >= 400) {
        outcome = WebRequestResult::ProtocolError;
        text = s.statusLine.empty() ? "HTTP " + std::to_string(status) : s.statusLine;
      }
    } else if (code == CURLE_WRITE_ERROR) {
      outcome = WebRequestResult::DataProcessingError;
      text = s.handler->Error().empty() ? "Data processing error" : s.handler->Error();
    } else if (code == CURLE_TOO_MANY_REDIRECTS) {
      outcome = WebRequestResult::ConnectionError;
      text = "Redirect limit exceeded";
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
      outcome = WebRequestResult::ConnectionError;
      text = "Request timeout";
    } else {
      outcome = WebRequestResult::ConnectionError;
      text = curlError;
    }
    s.Finish(outcome, std::move(text), self);
  }
  return static_cast<int>(finished.size());
}

WebRequestLimits WebRequest::Limits() { return *limits; }

// The memory and disk limits are read anew for each block and so reach transfers in flight; the
// stall limits are applied to a handle at Send.
void WebRequest::SetLimits(const WebRequestLimits& value) { *limits = value; }

int WebRequest::InFlightCount() { return static_cast<int>(ThePoller().active.size()); }

// Send hands the bundle to the easy handles it creates. An empty path leaves the bundle null, and
// Send then sets none.
void WebRequest::SetExtraCaFile(std::string path) {
  Poller& poller = ThePoller();
  poller.extraCaFile = std::move(path);
  poller.caBundle.reset();
  if (poller.extraCaFile.empty()) return;
  poller.caBundle = std::make_unique<Curl::CaBundleFile>(poller.extraCaFile);
}

}  // namespace Engine

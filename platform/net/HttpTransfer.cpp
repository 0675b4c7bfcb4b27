/*
 * Runs HTTP exchanges on one libcurl thread per world while other threads read and write the
 * bodies with blocking calls. Start sets up a handle inside a shared State and posts it to the
 * loop; libcurl's callbacks then deliver the head, store received bytes and take bytes to send,
 * under the State's mutex. ReadBody and WriteBody wait on its condition variable. A full receive
 * buffer or an empty send buffer pauses that direction until a Resume command is posted. Succeed
 * or Fail ends a transfer once, and other threads reach a running handle only through commands.
 */
#include "platform/net/HttpTransfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>

#include "platform/net/CurlCommon.h"
#include "platform/net/Uri.h"
#include "platform/net/WebRequest.h"
#include "platform/runtime/PerWorld.h"
#include "platform/runtime/ThreadPool.h"

namespace Engine {

namespace {

// Body bytes held for a reader that lags before the transfer pauses, and the level at which it
// goes on; bytes a streamed request body may hold before WriteBody waits.
constexpr std::size_t kReceiveLimit = 512 * 1024;
// Well below the pause level, so a transfer stopped at 512 KiB does not pause and resume again on
// every small read.
constexpr std::size_t kReceiveResume = 128 * 1024;
constexpr std::size_t kSendLimit = 256 * 1024;
// A streamed request body up to this length is held until its answer comes, so that libcurl can
// send it again on a fresh connection when a reused one turns out closed by the server; a longer
// one (or one of unknown length) never goes on a reused connection.
constexpr std::int64_t kReplayLimit = 1024 * 1024;

// Codes without a case of their own become UnknownError. Finish asks only about failed transfers,
// and treats ProtocolError specially by attaching the server's answer to the failure.
HttpFailureKind KindOf(CURLcode code) {
  switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
      return HttpFailureKind::NameResolutionFailure;
    case CURLE_COULDNT_RESOLVE_PROXY:
      return HttpFailureKind::ProxyNameResolutionFailure;
    case CURLE_COULDNT_CONNECT:
      return HttpFailureKind::ConnectFailure;
    case CURLE_OPERATION_TIMEDOUT:
      return HttpFailureKind::Timeout;
    case CURLE_SEND_ERROR:
    case CURLE_SEND_FAIL_REWIND:
    case CURLE_READ_ERROR:
    case CURLE_UPLOAD_FAILED:
      return HttpFailureKind::SendFailure;
    case CURLE_RECV_ERROR:
      return HttpFailureKind::ReceiveFailure;
    case CURLE_PARTIAL_FILE:
    case CURLE_GOT_NOTHING:
      return HttpFailureKind::ConnectionClosed;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
      return HttpFailureKind::TrustFailure;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_USE_SSL_FAILED:
      return HttpFailureKind::SecureChannelFailure;
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_BAD_CONTENT_ENCODING:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
    case CURLE_TOO_MANY_REDIRECTS:
    case CURLE_RANGE_ERROR:
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_FTP_WEIRD_PASV_REPLY:
    case CURLE_FTP_WEIRD_227_FORMAT:
      return HttpFailureKind::ServerProtocolViolation;
    case CURLE_REMOTE_FILE_NOT_FOUND:
    case CURLE_REMOTE_ACCESS_DENIED:
    case CURLE_LOGIN_DENIED:
    case CURLE_QUOTE_ERROR:
      return HttpFailureKind::ProtocolError;
    case CURLE_FILESIZE_EXCEEDED:
      return HttpFailureKind::MessageLengthLimitExceeded;
    case CURLE_ABORTED_BY_CALLBACK:
      return HttpFailureKind::RequestCanceled;
    default:
      return HttpFailureKind::UnknownError;
  }
}

struct LoopCore;

}  // namespace

// Shared by the HttpTransfer, the loop's active_ map and posted commands, and freed with the last
// of them. A caller may therefore drop its transfer while the network thread still works on the
// handle.
struct HttpTransfer::State {
  HttpTransferOptions options;
  std::string url;  // as sent
  bool isHttp = true;
  std::shared_ptr<LoopCore> core;

  // Owned by the network thread once added.
  CURL* easy = nullptr;
  curl_slist* headerList = nullptr;
  // libcurl keeps only a pointer to this buffer, so it has to live as long as the handle.
  char errorBuffer[CURL_ERROR_SIZE] = {};
  // The answer being read (network thread only).
  HttpResponseHead parsing;
  bool sawLocation = false;
  bool sentAgain = false;

  mutable std::mutex mutex;
  std::condition_variable changed;
  TaskCompletionSource<HttpResponseHead> head;
  // Also set by Fail: it means that the head's task has been given its outcome, a result or an
  // exception, and must not get another.
  bool headDelivered = false;
  std::optional<HttpResponseHead> delivered;
  std::vector<std::uint8_t> received;
  std::size_t readPos = 0;
  // Set when a callback tells libcurl to pause, and cleared by the thread that then posts Resume.
  // sendPaused works the same way for the other direction.
  bool recvPaused = false;
  std::vector<std::uint8_t> sending;
  std::size_t sendPos = 0;
  // True for every body that is not streamed, an absent one included. Its bytes stay in `sending`
  // to the end, so it can be sent from the start again.
  bool wholeBody = false;
  // A streamed body whose bytes are all still in `sending` from its start.
  bool replayable = false;
  bool bodyComplete = false;
  bool sendPaused = false;
  bool finished = false;
  std::exception_ptr failure;

  ~State() {
    // The handle refers to the header list, so it goes first.
    if (easy) curl_easy_cleanup(easy);
    curl_slist_free_all(headerList);
  }

  // With the lock held.
  void DeliverHead(HttpResponseHead response) {
    headDelivered = true;
    // The final answer is in: the body is never sent again.
    if (replayable) {
      replayable = false;
      // Only unsent bytes are still needed: with 300 KiB held and 200 KiB sent, 100 KiB stay and
      // sendPos returns to 0.
      sending.erase(sending.begin(), sending.begin() + static_cast<std::ptrdiff_t>(sendPos));
      sendPos = 0;
    }
    delivered = response;
    // Continuations of the head run on a pool thread, never on the network thread.
    auto source = head;
    ThreadPool::Default().Post(
        [source, response = std::move(response)]() mutable { source.TrySetResult(std::move(response)); });
  }

  void Fail(HttpFailureKind kind, const std::string& message) {
    std::lock_guard lock(mutex);
    // The first end wins. After Abort, the error that libcurl reports for the refused callback
    // does not replace the cancellation.
    if (finished) return;
    finished = true;
    std::string best = delivered ? delivered->finalUrl : url;
    failure = std::make_exception_ptr(HttpFailure(kind, best, message, delivered));
    // When the head is already out, the failure reaches the caller through ReadBody or WriteBody
    // alone; before that, Response fails with it as well.
    if (!headDelivered) {
      headDelivered = true;
      auto source = head;
      auto error = failure;
      ThreadPool::Default().Post([source, error] { source.TrySetException(error); });
    }
    changed.notify_all();
  }

  void Succeed(HttpResponseHead fallback) {
    std::lock_guard lock(mutex);
    if (finished) return;
    finished = true;
    // An answer without a body may end before any callback has delivered a head; Finish's own
    // reading of the handle then stands in.
    if (!headDelivered) DeliverHead(std::move(fallback));
    changed.notify_all();
  }
};

namespace {

using State = HttpTransfer::State;

enum class CommandKind { Add, Resume, Remove };

struct Command {
  CommandKind kind;
  std::shared_ptr<State> state;
};

// What other threads share with the network thread.
struct LoopCore {
  std::mutex mutex;
  CURLM* multi = nullptr;
  bool stopped = false;
  std::vector<Command> commands;
  std::shared_ptr<const Curl::CaBundleFile> caBundle;

  // False once the loop has stopped.
  bool Post(CommandKind kind, std::shared_ptr<State> state) {
    std::lock_guard lock(mutex);
    // The check and the wakeup share one lock, so Stop cannot clean up the multi handle between
    // them.
    if (stopped || !multi) return false;
    commands.push_back(Command{kind, std::move(state)});
    curl_multi_wakeup(multi);
    return true;
  }
};

void StopLoopAtExit();

// The network thread of a world and its transfers in flight.
class NetworkLoop {
 public:
  NetworkLoop() : core_(std::make_shared<LoopCore>()) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    StopLoopAtExit();
    core_->multi = curl_multi_init();
    // Started last, because Run uses the multi handle from its first round.
    thread_ = std::thread([this] { Run(); });
  }

  ~NetworkLoop() { Stop(); }

  // Ends the thread and fails the transfers still in flight; later requests fail at once.
  void Stop() {
    // Both the exit handler and the destructor may come here; the second call finds the thread
    // joined.
    if (!thread_.joinable()) return;
    std::vector<Command> left;
    {
      std::lock_guard lock(core_->mutex);
      core_->stopped = true;
      curl_multi_wakeup(core_->multi);
    }
    // The lock is released before joining, since Run takes it each round and could otherwise never
    // see the stop flag. Once the thread has ended, active_ may be used from here.
    thread_.join();
    {
      std::lock_guard lock(core_->mutex);
      left.swap(core_->commands);
    }
    for (auto& [easy, state] : active_) {
      curl_multi_remove_handle(core_->multi, easy);
      state->Fail(HttpFailureKind::RequestCanceled, "The network thread stopped.");
    }
    // An Add the thread never took would leave its readers waiting without end, so it is failed
    // here. Resume and Remove commands need nothing more.
    for (auto& command : left)
      if (command.kind == CommandKind::Add)
        command.state->Fail(HttpFailureKind::RequestCanceled, "The network thread stopped.");
    active_.clear();
    std::lock_guard lock(core_->mutex);
    curl_multi_cleanup(core_->multi);
    core_->multi = nullptr;
  }

  const std::shared_ptr<LoopCore>& Core() const { return core_; }

 private:
  void Run() {
    for (;;) {
      std::vector<Command> commands;
      {
        std::lock_guard lock(core_->mutex);
        if (core_->stopped) return;
        // Swapped out so that commands are handled without the lock: resuming may run callbacks,
        // and other threads can go on posting meanwhile.
        commands.swap(core_->commands);
      }
      for (auto& command : commands) Handle(command);
      int running = 0;
      curl_multi_perform(core_->multi, &running);
      int left = 0;
      // Results are copied first, because a message from libcurl does not survive the removal of a
      // handle, which Finish does.
      std::vector<std::pair<CURL*, CURLcode>> done;
      while (CURLMsg* msg = curl_multi_info_read(core_->multi, &left))
        if (msg->msg == CURLMSG_DONE) done.emplace_back(msg->easy_handle, msg->data.result);
      for (auto [easy, code] : done) Finish(easy, code);
      // Sleeps until a socket is ready, a command wakes it or a second has passed. A wakeup sent
      // after the swap above is not lost: it makes this call return at once.
      curl_multi_poll(core_->multi, nullptr, 0, 1000, nullptr);
    }
  }

  void Handle(Command& command) {
    State& s = *command.state;
    switch (command.kind) {
      case CommandKind::Add: {
        bool aborted;
        {
          std::lock_guard lock(s.mutex);
          // Abort can come before the thread has taken the Add. The handle is then never started,
          // and the Remove that follows finds nothing.
          aborted = s.finished;
        }
        if (aborted) return;
        if (curl_multi_add_handle(core_->multi, s.easy) != CURLM_OK) {
          s.Fail(HttpFailureKind::UnknownError, "The request could not be started.");
          return;
        }
        // This reference keeps the State, and with it the handle, alive while libcurl uses it.
        active_[s.easy] = command.state;
        return;
      }
      case CommandKind::Resume: {
        // A Resume may arrive after the transfer has ended, when the handle is no longer in the
        // multi handle.
        if (!s.easy || !active_.count(s.easy)) return;
        int mask;
        {
          std::lock_guard lock(s.mutex);
          // curl_easy_pause sets both directions at once, so the mask has to repeat a pause that
          // should stay. Resuming reception while the body still waits for data passes
          // CURLPAUSE_SEND.
          mask = (s.recvPaused ? CURLPAUSE_RECV : 0) | (s.sendPaused ? CURLPAUSE_SEND : 0);
        }
        // May call the transfer's callbacks at once: no lock of the transfer is held here.
        curl_easy_pause(s.easy, mask);
        return;
      }
      case CommandKind::Remove: {
        auto it = s.easy ? active_.find(s.easy) : active_.end();
        if (it == active_.end()) return;
        curl_multi_remove_handle(core_->multi, s.easy);
        active_.erase(it);
        return;
      }
    }
  }

  void Finish(CURL* easy, CURLcode code) {
    auto it = active_.find(easy);
    if (it == active_.end()) return;
    // A reference of its own: erasing the map entry below could otherwise free the State in use.
    std::shared_ptr<State> state = it->second;
    // Comes before the erase, because a transfer that is sent again keeps its entry in active_.
    if (SendAgain(*state, code)) return;
    active_.erase(it);
    State& s = *state;
    HttpResponseHead fallback;
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    fallback.statusCode = static_cast<int>(status);
    char* effective = nullptr;
    if (curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective)
      fallback.finalUrl = effective;
    else
      fallback.finalUrl = s.url;
    curl_off_t length = -1;
    if (curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK)
      fallback.contentLength = length;
    fallback.isHttp = s.isHttp;
    std::string message = s.errorBuffer[0] ? s.errorBuffer : curl_easy_strerror(code);
    curl_multi_remove_handle(core_->multi, easy);
    if (code == CURLE_OK) {
      s.Succeed(std::move(fallback));
    } else {
      // Here the server did answer, with a refusal. Its status goes with the failure through
      // `delivered`, while headDelivered stays false so that Response still fails.
      if (KindOf(code) == HttpFailureKind::ProtocolError) {
        std::lock_guard lock(s.mutex);
        if (!s.delivered) s.delivered = fallback;
      }
      s.Fail(KindOf(code), message);
    }
  }

  // A reused connection that the server had closed fails the exchange before any byte of the
  // answer; libcurl sends again itself in most such cases, but not when the write of the body
  // failed. The request then goes once more on a fresh connection, when its body can be sent
  // again.
  bool SendAgain(State& s, CURLcode code) {
    if (s.sentAgain || (code != CURLE_SEND_ERROR && code != CURLE_RECV_ERROR && code != CURLE_GOT_NOTHING))
      return false;
    long connects = -1, headerBytes = -1;
    curl_easy_getinfo(s.easy, CURLINFO_NUM_CONNECTS, &connects);
    curl_easy_getinfo(s.easy, CURLINFO_HEADER_SIZE, &headerBytes);
    // No new connection means a reused one, and no header bytes mean that no answer had begun.
    // With connects at 1 the connection was fresh, and the failure is reported as it is.
    if (connects != 0 || headerBytes != 0) return false;
    {
      std::lock_guard lock(s.mutex);
      if (s.finished || s.headDelivered || !(s.wholeBody || s.replayable)) return false;
      // The body starts over, and the handle starts unpaused when it is added again. A streamed
      // body whose sent bytes are gone was turned away just above.
      s.sendPos = 0;
      s.sendPaused = false;
    }
    // Limits the repeat to one for each transfer; a second failure of this kind ends it.
    s.sentAgain = true;
    s.errorBuffer[0] = '\0';
    // Removing and adding the handle makes libcurl begin the transfer anew, this time with the
    // fresh connection set between the two calls.
    curl_multi_remove_handle(core_->multi, s.easy);
    curl_easy_setopt(s.easy, CURLOPT_FRESH_CONNECT, 1L);
    return curl_multi_add_handle(core_->multi, s.easy) == CURLM_OK;
  }

  std::shared_ptr<LoopCore> core_;
  std::map<CURL*, std::shared_ptr<State>> active_;  // network thread only
  std::thread thread_;
};

PerWorld<NetworkLoop> theLoop;

// libcrypto's exit handler drops the per-thread state (error queue, random generators) of every
// thread still running then without freeing it; a thread that ends before it frees its own. So
// the loop stops at exit before libcrypto cleans up: an exit handler registered after
// curl_global_init (which registers libcrypto's) runs before libcrypto's.
void StopLoopAtExit() {
  static std::once_flag once;
  std::call_once(once, [] {
    std::atexit([] {
      if (theLoop.Exists()) theLoop->Stop();
    });
  });
}

// ---- libcurl callbacks (network thread) ----

std::int64_t ParseLength(const std::optional<std::string>& text) {
  // -1 stands for an unknown length. "120" builds up as 1, 12, 120. Two Content-Length fields
  // arrive joined as "5, 5", and the comma makes them unknown too.
  if (!text || text->empty()) return -1;
  std::int64_t value = 0;
  for (char c : *text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
    // Checked before multiplying, so that neither the product nor the added digit can overflow.
    if (value > (INT64_MAX - 9) / 10) return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

// libcurl calls this once for each header line, the blank one that closes a head included.
// Returning anything but n makes it give up the transfer.
std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
  auto& s = *static_cast<State*>(user);
  std::size_t n = size * count;
  if (!s.isHttp) return n;
  {
    std::lock_guard lock(s.mutex);
    if (s.finished) return 0;
    if (s.headDelivered) return n;  // trailers
  }
  std::string_view line(data, n);
  if (line.rfind("HTTP/", 0) == 0) {
    // A new answer (after a redirect or an interim 1xx) replaces the last one.
    s.parsing = HttpResponseHead{};
    s.sawLocation = false;
    std::string status = Curl::Trim(line);
    auto space = status.find(' ');
    if (space != std::string::npos) {
      // For "HTTP/1.1 404 Not Found" the first space is at 8, so 404 is read from 9; the next
      // space is at 12 and the reason is what follows. Without a reason the phrase stays empty.
      s.parsing.statusCode = std::atoi(status.c_str() + space + 1);
      auto reason = status.find(' ', space + 1);
      if (reason != std::string::npos) s.parsing.reasonPhrase = status.substr(reason + 1);
    }
    return n;
  }
  if (Curl::Trim(line).empty()) {
    int code = s.parsing.statusCode;
    // An interim answer is not the one the caller waits for; the next status line starts parsing
    // over.
    if (code >= 100 && code < 200) return n;
    // A redirect with a target is followed, or fails the transfer when the limit is reached.
    if (code >= 300 && code < 400 && s.sawLocation && s.options.maxRedirects > 0) return n;
    char* effective = nullptr;
    if (curl_easy_getinfo(s.easy, CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective)
      s.parsing.finalUrl = effective;
    else
      s.parsing.finalUrl = s.url;
    s.parsing.contentLength = ParseLength(s.parsing.headers.Get("Content-Length"));
    auto encoding = s.parsing.headers.Get("Content-Encoding");
    // Content-Length counts the encoded bytes, but ReadBody hands out decoded ones, so the length
    // is reported as unknown.
    if (s.options.decompress && encoding && !encoding->empty() && *encoding != "identity")
      s.parsing.contentLength = -1;
    std::lock_guard lock(s.mutex);
    s.DeliverHead(s.parsing);
    return n;
  }
  if (auto colon = line.find(':'); colon != std::string_view::npos) {
    std::string name = Curl::Trim(line.substr(0, colon));
    if (HttpHeaders::NameEquals(name, "Location")) s.sawLocation = true;
    // A field with an unfit name or value is left out, and the rest of the head is kept.
    s.parsing.headers.TryAdd(name, Curl::Trim(line.substr(colon + 1)));
  }
  return n;
}

std::size_t OnWrite(char* data, std::size_t size, std::size_t count, void* user) {
  auto& s = *static_cast<State*>(user);
  std::size_t n = size * count;
  std::lock_guard lock(s.mutex);
  if (s.finished) return 0;
  if (!s.headDelivered) {
    // FTP answers, and HTTP answers whose head could not be told apart, begin with their body.
    HttpResponseHead response;
    long status = 0;
    curl_easy_getinfo(s.easy, CURLINFO_RESPONSE_CODE, &status);
    response.statusCode = static_cast<int>(status);
    response.finalUrl = s.url;
    response.isHttp = s.isHttp;
    curl_off_t length = -1;
    if (curl_easy_getinfo(s.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK)
      response.contentLength = length;
    s.DeliverHead(std::move(response));
  }
  // Tested before the block is stored, so the buffer can pass the limit by one block: 500 KiB
  // unread takes another 16 KiB, and the next block pauses. A refused block is not lost, as
  // libcurl delivers it again after the resume.
  if (s.received.size() - s.readPos >= kReceiveLimit) {
    s.recvPaused = true;
    return CURL_WRITEFUNC_PAUSE;
  }
  s.received.insert(s.received.end(), data, data + n);
  s.changed.notify_all();
  return n;
}

std::size_t OnRead(char* buffer, std::size_t size, std::size_t count, void* user) {
  auto& s = *static_cast<State*>(user);
  std::lock_guard lock(s.mutex);
  if (s.finished) return CURL_READFUNC_ABORT;
  std::size_t available = s.sending.size() - s.sendPos;
  if (available == 0) {
    // 0 tells libcurl that the body ends here. An empty buffer of an unfinished body has to pause
    // instead, or the request would be cut short.
    if (s.bodyComplete) return 0;
    s.sendPaused = true;
    return CURL_READFUNC_PAUSE;
  }
  std::size_t n = std::min(available, size * count);
  std::memcpy(buffer, s.sending.data() + s.sendPos, n);
  s.sendPos += n;
  // A streamed body that cannot be replayed gives its buffer back once everything in it is sent.
  // The other kinds keep their bytes, since OnSeek may go back to them.
  if (!s.wholeBody && !s.replayable && s.sendPos == s.sending.size()) {
    s.sending.clear();
    s.sendPos = 0;
  }
  // Wakes a WriteBody that waits for room.
  s.changed.notify_all();
  return n;
}

int OnSeek(void* user, curl_off_t offset, int origin) {
  auto& s = *static_cast<State*>(user);
  std::lock_guard lock(s.mutex);
  // A body given whole, or a streamed one still held from its start, can be sent again: on a
  // fresh connection after a reused one failed, or after a redirect that keeps the method.
  if (!(s.wholeBody || s.replayable) || origin != SEEK_SET || offset < 0 ||
      static_cast<std::size_t>(offset) > s.sending.size())
    return CURL_SEEKFUNC_CANTSEEK;
  s.sendPos = static_cast<std::size_t>(offset);
  return CURL_SEEKFUNC_OK;
}

// Start derives the body's framing and the Expect line itself, so a caller's own versions could
// contradict what is sent.
bool IsDroppedHeader(std::string_view name) {
  for (const char* dropped : {"Content-Length", "Transfer-Encoding", "Expect"})
    if (HttpHeaders::NameEquals(name, dropped)) return true;
  return false;
}

bool HasHeader(const HttpTransferOptions& options, std::string_view name) {
  return std::any_of(options.headers.begin(), options.headers.end(),
                     [&](const auto& h) { return HttpHeaders::NameEquals(h.first, name); });
}

// Runs before any handle exists, so a refused request leaves nothing to undo.
void CheckOptions(HttpTransferOptions& options, const std::string& scheme) {
  if (!HttpHeaders::IsValidName(options.method))
    throw ArgumentException("The method '" + options.method + "' is not a valid token.", "method");
  // Addresses often come from a server's answer: only the web's own schemes are fetched.
  if (scheme != "http" && scheme != "https") throw NotSupportedException("The URI prefix is not recognized.");
  for (const auto& [name, value] : options.headers) {
    if (!HttpHeaders::IsValidName(name))
      throw ArgumentException("The header name '" + name + "' is not a valid token.", "name");
    if (!HttpHeaders::IsValidValue(value))
      throw ArgumentException("The header value holds a line break or another control character.", "value");
  }
  if (options.range) {
    const auto& range = *options.range;
    if (!HttpHeaders::IsValidName(range.unit))
      throw ArgumentException("The range unit is not a token.", "range");
    if (range.start < 0 || (range.end && *range.end < range.start))
      throw ArgumentException("The range runs from a negative start or ends before it starts.", "range");
  }
  if (options.body && options.streamedBody)
    throw ArgumentException("A request has a whole body or a streamed one, not both.", "body");
}

}  // namespace

std::string HttpByteRange::HeaderValue() const {
  // Unit "bytes" with start 500 and end 999 gives "bytes=500-999"; without an end it is
  // "bytes=500-", which asks for everything from there on.
  std::string value = unit + "=" + std::to_string(start) + "-";
  if (end) value += std::to_string(*end);
  return value;
}

std::shared_ptr<HttpTransfer> HttpTransfer::Start(HttpTransferOptions options) {
  options.method = Curl::Upper(options.method);
  Uri uri(options.url);
  CheckOptions(options, uri.Scheme());

  auto state = std::make_shared<State>();
  State& s = *state;
  s.url = uri.ToString();
  // The fragment is not part of a request: "/a#b" is asked for as "/a".
  if (auto hash = s.url.find('#'); hash != std::string::npos) s.url.resize(hash);
  s.isHttp = uri.Scheme() != "ftp";
  // From here on the options are read through `o`; the parameter has been moved from.
  s.options = std::move(options);
  const HttpTransferOptions& o = s.options;
  NetworkLoop& loop = theLoop.Get();
  // Held by the State itself, so a transfer that outlives the loop can still post and merely gets
  // false.
  s.core = loop.Core();

  CURL* easy = curl_easy_init();
  if (!easy) throw InvalidOperationException("The request could not be created.");
  s.easy = easy;
  curl_easy_setopt(easy, CURLOPT_URL, s.url.c_str());
  // Time-outs by signal do not suit a process with several threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, s.errorBuffer);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // Never from https down to plain http.
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, uri.Scheme() == "https" ? "https" : "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, o.maxRedirects > 0 ? 1L : 0L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(std::max(o.maxRedirects, 0)));
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  {
    std::lock_guard lock(s.core->mutex);
    if (s.core->caBundle) Curl::UseCaBundle(easy, *s.core->caBundle);
  }
  std::string noProxy = Curl::NoProxyList();
  // libcurl copies string options, so the local string may go out of scope.
  curl_easy_setopt(easy, CURLOPT_NOPROXY, noProxy.c_str());
  curl_easy_setopt(easy, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
  curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
  curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, 128L * 1024L);
  if (o.timeout.count() > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(o.timeout.count()));
  Curl::ApplyStallLimits(easy, WebRequest::Limits());
  if (o.decompress && s.isHttp) curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "gzip, deflate");

  // POST and PUT count as having a body even when none is given, and then send an empty one.
  bool hasBody = o.body || o.streamedBody || o.method == "POST" || o.method == "PUT";
  if (o.body) s.sending = *o.body;
  s.wholeBody = !o.streamedBody;
  s.bodyComplete = !o.streamedBody;
  std::int64_t length = o.streamedBody ? o.bodyLength : static_cast<std::int64_t>(s.sending.size());
  bool chunked = hasBody && s.isHttp && (o.chunked || length < 0);
  if (o.streamedBody) {
    // 1048576 bytes may still be replayed; 1048577, or an unknown length given as a negative one,
    // forces a fresh connection.
    s.replayable = length >= 0 && length <= kReplayLimit;
    if (!s.replayable) curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
  }
  // A length of -1 makes libcurl treat the size as unknown, to match the chunked header added
  // below.
  if (chunked) length = -1;
  if (hasBody) {
    curl_easy_setopt(easy, CURLOPT_READFUNCTION, OnRead);
    curl_easy_setopt(easy, CURLOPT_READDATA, &s);
    curl_easy_setopt(easy, CURLOPT_SEEKFUNCTION, OnSeek);
    curl_easy_setopt(easy, CURLOPT_SEEKDATA, &s);
    if (o.method == "POST" && s.isHttp) {
      curl_easy_setopt(easy, CURLOPT_POST, 1L);
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(length));
    } else {
      // UPLOAD implies PUT, so another method with a body, such as PATCH, has to be named on top
      // of it.
      curl_easy_setopt(easy, CURLOPT_UPLOAD, 1L);
      curl_easy_setopt(easy, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(length));
      if (o.method != "PUT") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, o.method.c_str());
    }
  } else if (o.method == "GET") {
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  } else if (o.method == "HEAD") {
    curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
  } else {
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, o.method.c_str());
  }

  if (s.isHttp) {
    auto add = [&s](const std::string& line) {
      s.headerList = curl_slist_append(s.headerList, line.c_str());
    };
    for (const auto& [name, value] : o.headers) {
      if (IsDroppedHeader(name)) continue;
      // "Name;" is libcurl's way of sending a header with an empty value.
      add(value.empty() ? name + ";" : name + ": " + value);
    }
    // libcurl's own defaults would add what the caller did not ask for.
    if (!HasHeader(o, "Accept")) add("Accept:");
    // libcurl would otherwise label a POST as a web form.
    if (hasBody && !HasHeader(o, "Content-Type")) add("Content-Type:");
    if (chunked) add("Transfer-Encoding: chunked");
    // Stops libcurl from announcing a large body and waiting for a 100 answer before it sends.
    add("Expect:");
    if (o.range) add("Range: " + o.range->HeaderValue());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, s.headerList);
  } else if (o.range) {
    std::string range =
        std::to_string(o.range->start) + "-" + (o.range->end ? std::to_string(*o.range->end) : "");
    curl_easy_setopt(easy, CURLOPT_RANGE, range.c_str());
  }
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, &s);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnWrite);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &s);

  std::shared_ptr<HttpTransfer> transfer(new HttpTransfer(state));
  // A stopped loop is reported through Response and the body calls, like a network failure, and
  // not thrown from here.
  if (!s.core->Post(CommandKind::Add, state))
    s.Fail(HttpFailureKind::RequestCanceled, "The network thread stopped.");
  return transfer;
}

HttpTransfer::~HttpTransfer() {
  Abort();
  // Nobody is left to look at a failure that the drop itself caused.
  state_->head.Task().Exception();
}

const std::string& HttpTransfer::Url() const { return state_->url; }

Task<HttpResponseHead> HttpTransfer::Response() const { return state_->head.Task(); }

// Blocks until bytes arrive or the transfer ends. For a buffer with room, 0 means the end of the
// body. Bytes received before a failure are handed out first, and the failure is thrown once they
// are used up.
std::size_t HttpTransfer::ReadBody(std::span<std::uint8_t> buffer) {
  if (buffer.empty()) return 0;
  State& s = *state_;
  std::unique_lock lock(s.mutex);
  s.changed.wait(lock, [&] { return s.readPos < s.received.size() || s.finished; });
  std::size_t available = s.received.size() - s.readPos;
  if (available == 0) {
    if (s.failure) std::rethrow_exception(s.failure);
    return 0;
  }
  std::size_t n = std::min(available, buffer.size());
  std::memcpy(buffer.data(), s.received.data() + s.readPos, n);
  s.readPos += n;
  if (s.readPos == s.received.size()) {
    s.received.clear();
    s.readPos = 0;
  } else if (s.readPos >= 64 * 1024 && s.readPos * 2 >= s.received.size()) {
    // Runs only when at least 64 KiB and half the buffer have been read, so an erase moves no more
    // bytes than it drops. With 200 KiB stored and 80 KiB read it waits; at 100 KiB it moves the
    // other 100 KiB down.
    s.received.erase(s.received.begin(), s.received.begin() + static_cast<std::ptrdiff_t>(s.readPos));
    s.readPos = 0;
  }
  bool resume = s.recvPaused && s.received.size() - s.readPos <= kReceiveResume;
  // Cleared under the lock before posting, so that one reader alone posts the Resume and the loop
  // leaves the receive pause out of its mask.
  if (resume) s.recvPaused = false;
  lock.unlock();
  if (resume) s.core->Post(CommandKind::Resume, state_);
  return n;
}

std::vector<std::uint8_t> HttpTransfer::ReadToEnd(std::uint64_t maxBytes) {
  // A body read into memory is held to the world's limit of in-memory bodies.
  std::uint64_t limit = WebRequest::Limits().maxMemoryBodyBytes;
  // maxBytes can only tighten the world's limit; 0 leaves that limit as it is.
  if (maxBytes > 0) limit = std::min(limit, maxBytes);
  std::vector<std::uint8_t> body;
  std::uint8_t block[16384];
  while (std::size_t n = ReadBody(block)) {
    // A body of exactly the limit passes. The transfer is aborted before throwing, so the rest is
    // not downloaded for nobody.
    if (body.size() + n > limit) {
      Abort();
      throw IOException("The response body is larger than " + std::to_string(limit) + " bytes.");
    }
    body.insert(body.end(), block, block + n);
  }
  return body;
}

void HttpTransfer::WriteBody(std::span<const std::uint8_t> data) {
  State& s = *state_;
  if (!s.options.streamedBody) throw InvalidOperationException("The transfer has no streamed body.");
  std::unique_lock lock(s.mutex);
  if (s.bodyComplete) throw InvalidOperationException("The request body is already complete.");
  std::size_t offset = 0;
  while (offset < data.size()) {
    // Only unsent bytes count against the limit, not the sent ones kept for a replay.
    s.changed.wait(lock, [&] { return s.finished || s.sending.size() - s.sendPos < kSendLimit; });
    if (s.finished) {
      if (s.failure) std::rethrow_exception(s.failure);
      return;  // answered before the body was taken whole: the rest is not needed
    }
    // Takes what fits: with 200 KiB unsent, the first 56 KiB of a larger block go in and the loop
    // waits again for the rest.
    std::size_t n = std::min(data.size() - offset, kSendLimit - (s.sending.size() - s.sendPos));
    s.sending.insert(s.sending.end(), data.begin() + static_cast<std::ptrdiff_t>(offset),
                     data.begin() + static_cast<std::ptrdiff_t>(offset + n));
    offset += n;
    if (s.sendPaused) {
      s.sendPaused = false;
      // Released while posting, so that the State's lock and the loop's are not held together. The
      // wait above checks everything again if there is more to write.
      lock.unlock();
      s.core->Post(CommandKind::Resume, state_);
      lock.lock();
    }
  }
}

void HttpTransfer::CompleteBody() {
  State& s = *state_;
  if (!s.options.streamedBody) throw InvalidOperationException("The transfer has no streamed body.");
  bool resume;
  {
    std::lock_guard lock(s.mutex);
    // OnRead now answers an empty buffer with the end of the body. If libcurl had already paused
    // on one, only the Resume below makes it ask again.
    s.bodyComplete = true;
    resume = s.sendPaused;
    s.sendPaused = false;
  }
  if (resume) s.core->Post(CommandKind::Resume, state_);
}

void HttpTransfer::Abort() {
  if (IsFinished()) return;
  // Fail comes first: it wakes blocked readers and writers at once and makes the callbacks refuse
  // further data, while the handle itself leaves the loop later on the network thread.
  state_->Fail(HttpFailureKind::RequestCanceled, "The request was aborted.");
  state_->core->Post(CommandKind::Remove, state_);
}

bool HttpTransfer::IsFinished() const {
  std::lock_guard lock(state_->mutex);
  return state_->finished;
}

void HttpTransfer::SetExtraCaFile(std::string path) {
  std::shared_ptr<const Curl::CaBundleFile> bundle;
  // Built before the lock is taken, so file work does not hold up the loop, and a file that cannot
  // be read throws with the former bundle still in place. An empty path clears the bundle for
  // transfers started later.
  if (!path.empty()) bundle = std::make_shared<Curl::CaBundleFile>(path);
  auto core = theLoop->Core();
  std::lock_guard lock(core->mutex);
  core->caBundle = std::move(bundle);
}

}  // namespace Engine

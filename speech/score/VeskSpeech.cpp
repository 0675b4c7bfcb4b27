/*
 * Client of the speech-score service: it uploads recordings as MP3, lists their scores and
 * downloads them again. An upload encodes the clip, asks the service for a presigned address and
 * puts the bytes there. Service calls go through SendRefreshing, which answers a 403 with one
 * session refresh and one more exchange; the engine's clip download has its own form of that
 * retry. The coroutine methods hold a shared pointer to the client in self, because the request
 * builders capture a bare this and members are needed after a wait.
 */
#include "speech/score/VeskSpeech.h"

#include <set>

#include "core/io/Stream.h"
#include "core/json/Json.h"
#include "engine/debug/Debug.h"
#include "platform/assets/DownloadHandlers.h"
#include "platform/net/Uri.h"
#include "platform/net/WebRequest.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/PercentEncoding.h"
#include "speech/recognition/MainThreadScheduler.h"
#include "speech/score/EngineWebRequestAwaiter.h"
#include "speech/score/GroovyMp3Decoder.h"
#include "speech/score/GroovyMp3Encoder.h"

namespace VeskSpeechModule {
namespace {

// The names the status codes below 400 go by in messages ("NoContent").
std::string StatusName(int status) {
  struct Name {
    int status;
    const char* name;
  };
  static constexpr Name names[] = {
      {100, "Continue"},
      {101, "SwitchingProtocols"},
      {102, "Processing"},
      {103, "EarlyHints"},
      {200, "OK"},
      {201, "Created"},
      {202, "Accepted"},
      {203, "NonAuthoritativeInformation"},
      {204, "NoContent"},
      {205, "ResetContent"},
      {206, "PartialContent"},
      {207, "MultiStatus"},
      {208, "AlreadyReported"},
      {226, "IMUsed"},
      {300, "MultipleChoices"},
      {301, "MovedPermanently"},
      {302, "Found"},
      {303, "SeeOther"},
      {304, "NotModified"},
      {305, "UseProxy"},
      {306, "Unused"},
      {307, "TemporaryRedirect"},
      {308, "PermanentRedirect"},
  };
  for (const auto& n : names)
    if (n.status == status) return n.name;
  return std::to_string(status);
}

// Used to keep the query of a presigned address out of the log. Without a '?' find gives npos and
// the whole address is returned.
std::string WithoutQuery(const std::string& url) { return url.substr(0, url.find('?')); }

std::string Text(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// The outcome of one exchange whose status is not a success: below 400 the step's own message,
// 400 and above the HTTP client's error.
[[noreturn]] void FailStatus(const Engine::HttpResponseHead& head, const std::string& below400) {
  // Callers come here with any status but 200, so other 2xx codes fail too: 204 on the presign
  // step gives the message "presigned url response: NoContent", while 404 becomes an
  // HttpRequestException.
  if (head.statusCode < 400) throw Engine::Exception(below400 + StatusName(head.statusCode));
  throw HttpRequestException(head.statusCode, head.reasonPhrase);
}

// One answer taken in full; body is filled only for status 200 and is empty otherwise.
struct Exchange {
  Engine::HttpResponseHead head;
  std::vector<std::uint8_t> body;
};

// Not a coroutine itself; callers await its task as a named local. (GCC 12 mishandles
// temporaries with destructors inside a co_await expression.)
Engine::Task<Exchange> Send(const Engine::HttpClient& http, Engine::HttpTransferOptions options) {
  auto transfer = http.Send(std::move(options));
  // The capture keeps the transfer alive until the head is in and the body has been read.
  return transfer->Response().Then([transfer](Engine::HttpResponseHead head) {
    Exchange out;
    out.head = std::move(head);
    if (out.head.statusCode == 200) out.body = transfer->ReadToEnd();
    return out;
  });
}

// body tells no body (nullopt) from an empty one, which UploadObjectAsync sends when its length is
// 0 or less.
Engine::HttpTransferOptions Options(std::string method, std::string url,
                                    std::vector<std::pair<std::string, std::string>> headers = {},
                                    std::optional<std::vector<std::uint8_t>> body = std::nullopt) {
  Engine::HttpTransferOptions options;
  options.method = std::move(method);
  options.url = std::move(url);
  options.headers = std::move(headers);
  options.body = std::move(body);
  return options;
}

// Runs the refresher on the main thread and waits for its task; neither its value nor its
// failure is the caller's business: the retry runs with whatever token there is then.
Engine::Task<void> RefreshSession(VeskSpeech::SessionRefresher refresh) {
  try {
    // refresh is called inside the scheduled function, so the refresher's own code starts on the
    // main thread.
    auto onMain = MainThreadScheduler::ExecuteOnMainThreadAsync([refresh]() -> Engine::Task<void> {
      auto started = refresh();
      // An invalid task counts as finished, as there is nothing to continue from.
      if (!started.IsValid()) return Engine::Task<>::CompletedTask();
      // Drops the token and reads the exception, so a failed refresh ends this task normally and
      // the retry still goes out.
      return started.ContinueWith(
          [](Engine::Task<std::optional<std::string>> done) { (void)done.Exception(); });
    });
    co_await onMain;
  } catch (const std::exception& e) {
    Debug::LogException(e);
  }
}

// One exchange built by `build` (which takes the getter's token of the moment). A 403 with
// `autoRefreshSession` runs the session refresher once on the main thread and sends a second
// exchange built afresh; its answer is the answer. Whether the caller's arguments outlive the
// first wait is `build`'s own business.
Engine::Task<Exchange> SendRefreshing(const Engine::HttpClient& http,
                                      std::function<Engine::HttpTransferOptions()> build,
                                      VeskSpeech::SessionRefresher refresh, bool autoRefreshSession) {
  // http is held by reference across the waits, so the caller must keep its owner alive; the
  // methods below do so through self.
  auto first = Send(http, build());
  auto exchange = co_await first;
  if (exchange.head.statusCode != 403 || !autoRefreshSession) co_return exchange;
  auto refreshed = RefreshSession(std::move(refresh));
  co_await refreshed;
  // build runs again to read the token the refresh left behind. A second 403 is returned like any
  // other answer, so there are at most two exchanges.
  auto second = Send(http, build());
  co_return co_await second;
}

}  // namespace

HttpRequestException::HttpRequestException(int statusCode, const std::string& reason)
    : Engine::Exception("Response status code does not indicate success: " + std::to_string(statusCode) +
                        " (" + reason + ")."),
      statusCode_(statusCode) {}

// Defined only in this file, so the constructor can be open to make_shared while code elsewhere
// can't make the argument it needs. Objects thus come from Create and are shared, as
// shared_from_this requires.
struct VeskSpeech::Private {};

VeskSpeech::VeskSpeech(Private, std::string baseEndpoint, TokenGetter getAccessToken,
                       SessionRefresher refreshSession, std::shared_ptr<IMp3Encoder> mp3Encoder,
                       std::shared_ptr<IMp3Decoder> mp3Decoder,
                       std::shared_ptr<IActivityIdParser> activityIdParser)
    : baseEndpoint_(std::move(baseEndpoint)),
      getAccessToken_(std::move(getAccessToken)),
      refreshSession_(std::move(refreshSession)),
      mp3Encoder_(std::move(mp3Encoder)),
      mp3Decoder_(std::move(mp3Decoder)),
      activityIdParser_(std::move(activityIdParser)) {}

// Trailing slashes go because paths are appended with a leading one; two at the end are both
// removed. A base of nothing but slashes becomes empty here and is refused by the overload below.
std::shared_ptr<VeskSpeech> VeskSpeech::Create(std::string baseEndpoint, TokenGetter getAccessToken,
                                               SessionRefresher refreshSession) {
  if (baseEndpoint.empty()) throw Engine::ArgumentNullException("baseEndpoint");
  if (!getAccessToken) throw Engine::ArgumentNullException("getAccessToken");
  if (!refreshSession) throw Engine::ArgumentNullException("refreshSession");
  while (!baseEndpoint.empty() && baseEndpoint.back() == '/') baseEndpoint.pop_back();
  return Create(std::move(baseEndpoint), std::move(getAccessToken), std::move(refreshSession),
                std::make_shared<GroovyMp3Encoder>(std::make_shared<LameEncoder>()),
                std::make_shared<GroovyMp3Decoder>(), std::make_shared<ActivityIdParser>());
}

std::shared_ptr<VeskSpeech> VeskSpeech::Create(std::string baseEndpoint, TokenGetter getAccessToken,
                                               SessionRefresher refreshSession,
                                               std::shared_ptr<IMp3Encoder> mp3Encoder,
                                               std::shared_ptr<IMp3Decoder> mp3Decoder,
                                               std::shared_ptr<IActivityIdParser> activityIdParser) {
  if (baseEndpoint.empty()) throw Engine::ArgumentNullException("baseEndpoint");
  if (!getAccessToken) throw Engine::ArgumentNullException("getAccessToken");
  if (!refreshSession) throw Engine::ArgumentNullException("refreshSession");
  if (!mp3Encoder) throw Engine::ArgumentNullException("mp3Encoder");
  if (!mp3Decoder) throw Engine::ArgumentNullException("mp3Decoder");
  if (!activityIdParser) throw Engine::ArgumentNullException("activityIdParser");
  return std::make_shared<VeskSpeech>(Private{}, std::move(baseEndpoint), std::move(getAccessToken),
                                      std::move(refreshSession), std::move(mp3Encoder), std::move(mp3Decoder),
                                      std::move(activityIdParser));
}

// The getter is asked each time headers are built, so a retry after a refresh carries the new
// token.
std::vector<std::pair<std::string, std::string>> VeskSpeech::BearerHeaders() {
  return {{"Authorization", "Bearer " + getAccessToken_()}};
}

std::string VeskSpeech::GetRemoteDownloadUrl(const std::string& fileKey) const {
  // The key as the service gave it: its '/' stay path separators.
  return baseEndpoint_ + "/speech/" + fileKey + "/download";
}

Engine::Task<std::string> VeskSpeech::GetPresignedUploadUrlAsync(std::string profileId,
                                                                 std::string targetSentence,
                                                                 ActivityInfo activityInfo, int length,
                                                                 bool autoRefreshSession) {
  auto self = shared_from_this();
  PreSignedURLRequest request;
  request.profileId = profileId;
  request.sentence = targetSentence;
  request.program = activityInfo.program.value_or("");
  request.subprogram = activityInfo.subprogram.value_or("");
  request.lessonNumber = activityInfo.lessonNumber;
  request.activityType = activityInfo.activityType.value_or("");
  request.length = length;
  std::string json = Utils::Json::Serialize(request, nullptr, true);
  // The builder owns a copy of the JSON and makes new body bytes on each call, since Options moves
  // them into the exchange that is sent.
  auto sent = SendRefreshing(
      http_,
      [this, json] {
        auto headers = BearerHeaders();
        headers.emplace_back("Content-Type", "application/json");
        return Options("POST", baseEndpoint_ + "/speech/upload", std::move(headers),
                       std::vector<std::uint8_t>(json.begin(), json.end()));
      },
      refreshSession_, autoRefreshSession);
  auto exchange = co_await sent;
  if (exchange.head.statusCode != 200) FailStatus(exchange.head, "presigned url response: ");
  co_return Utils::Json::Deserialize<PreSignedURLResponse>(Text(exchange.body)).url;
}

Engine::Task<void> VeskSpeech::UploadObjectAsync(std::string url, std::vector<std::uint8_t> bytes,
                                                 int length) {
  auto self = shared_from_this();
  if (url.empty()) throw Engine::InvalidOperationException("The presign answer gave no upload address.");
  // The encoder's buffer is larger than the stream: 12000 mono samples get 22200 bytes of room, of
  // which only the first length bytes may be stored. A length beyond the buffer would add zeros.
  bytes.resize(static_cast<std::size_t>(std::max(0, length)));
  // Send, not SendRefreshing, and no bearer header: the presigned address carries the permission
  // itself, so a new session token would not help on a 403.
  auto sent = Send(http_, Options("PUT", url, {}, std::move(bytes)));
  auto exchange = co_await sent;
  if (exchange.head.statusCode != 200) FailStatus(exchange.head, "UploadObjectAsync response: ");
}

// The reference parameters are read before the first wait only: the parser gets activityId at once
// and GetPresignedUploadUrlAsync takes the two strings by value. After that the coroutine lives on
// its own locals, so the caller's strings may go.
Engine::Task<void> VeskSpeech::UploadAudioClipAsync(const std::string& profileId,
                                                    std::shared_ptr<Engine::AudioClip> audio,
                                                    const std::string& targetSentence,
                                                    const std::string& activityId, bool autoRefreshSession) {
  auto self = shared_from_this();
  // On the calling thread, before any request: reading a clip belongs to the main thread.
  auto [bytes, length] = mp3Encoder_->EncodeMp3(audio.get());
  Debug::Log("Compression Complete");
  ActivityInfo info = activityIdParser_->Parse(activityId);
  auto presign = GetPresignedUploadUrlAsync(profileId, targetSentence, info, length, autoRefreshSession);
  std::string url = co_await presign;
  Debug::Log("GetPresignedURL: " + WithoutQuery(url));
  auto store = UploadObjectAsync(url, std::move(bytes), length);
  co_await store;
  Debug::Log("UploadComplete");
}

Engine::Task<std::vector<SpeechScore>> VeskSpeech::GetMostRecentAsync(const std::string& profileId, int count,
                                                                      bool autoRefreshSession) {
  auto self = shared_from_this();
  // The profile id is escaped because it is one path segment: a '/' in it would otherwise split
  // the path. The finished address is captured by value, ready for a second exchange.
  std::string url = baseEndpoint_ + "/profile/" + Engine::EscapeDataString(profileId) +
                    "/speechscore?limit=" + std::to_string(count);
  auto sent = SendRefreshing(
      http_, [this, url] { return Options("GET", url, BearerHeaders()); }, refreshSession_,
      autoRefreshSession);
  auto exchange = co_await sent;
  if (exchange.head.statusCode != 200) FailStatus(exchange.head, "GetMostRecent url response: ");
  auto response = Utils::Json::Deserialize<SpeechScoreResponse>(Text(exchange.body));
  std::vector<SpeechScore> scores;
  // An answer without the list means no scores, not a failure.
  if (!response.speechScores) co_return scores;
  scores.reserve(response.speechScores->size());
  // Filled by position in the order of SpeechScore's fields; createTm and updateTm have the same
  // type, so swapping them would still compile.
  for (const auto& item : *response.speechScores)
    scores.push_back(SpeechScore{item.fileKey, item.sentence, item.etag, item.score, item.createTm,
                                 item.updateTm, item.timestamp, item.program, item.subprogram,
                                 item.lessonNumber, item.activityType});
  co_return scores;
}

// Counts the distinct sentences recorded in the window, both ends included, among the 100 scores
// asked for; recordings beyond those are not seen. With B at 3000, A at 2000 and A at 1000 in that
// order, a window of 1000 to 2000 gives the count 1 and the latest time 3000.
Engine::Task<std::pair<int, std::optional<Engine::DateTime>>> VeskSpeech::GetSentenceCountAsync(
    const std::string& profileId, Engine::DateTime from, std::optional<Engine::DateTime> until) {
  auto self = shared_from_this();
  auto recent = GetMostRecentAsync(profileId, 100, true);
  auto scores = co_await recent;
  const std::int64_t start = from.ToUnixTimeMilliseconds();
  // Without until the window ends now, read after the answer has come, so a recording made during
  // the wait can still count.
  const std::int64_t end = (until ? *until : Engine::DateTime::UtcNow()).ToUnixTimeMilliseconds();
  if (scores.empty()) co_return std::pair<int, std::optional<Engine::DateTime>>{0, std::nullopt};
  // The first entry as the service listed it, whether or not it lies in the window.
  std::optional<Engine::DateTime> latest =
      Engine::DateTime::FromUnixTimeMilliseconds(scores.front().createTime);
  std::set<std::string> sentences;
  for (const auto& s : scores)
    if (s.createTime >= start && s.createTime <= end) sentences.insert(s.sentence);
  co_return std::pair<int, std::optional<Engine::DateTime>>{static_cast<int>(sentences.size()), latest};
}

Engine::Task<DecodedAudioFile> VeskSpeech::DownloadDecodedAudioFileAsync(const std::string& fileKey,
                                                                         bool autoRefreshSession) {
  auto self = shared_from_this();
  auto sent = SendRefreshing(
      http_, [this, url = GetRemoteDownloadUrl(fileKey)] { return Options("GET", url, BearerHeaders()); },
      refreshSession_, autoRefreshSession);
  auto exchange = co_await sent;
  if (exchange.head.statusCode != 200) FailStatus(exchange.head, "DownloadDecodedAudioFileAsync response: ");
  Utils::IO::MemoryStream copy(std::move(exchange.body));
  co_return mp3Decoder_->DecodeMp3(copy);
}

// Unlike DownloadDecodedAudioFileAsync, this logs a failed request and ends with a null clip
// instead of throwing for its status.
Engine::Task<std::shared_ptr<Engine::AudioClip>> VeskSpeech::DownloadAudioClipAsync(
    const std::string& fileKey, bool autoRefreshSession) {
  auto self = shared_from_this();
  // The engine's request reads the address as an address: what may not stand in one (a space)
  // is escaped, the rest kept.
  std::string url = Engine::Uri(GetRemoteDownloadUrl(fileKey)).ToString();
  auto request = Engine::WebRequest::Get(url);
  request.SetDownloadHandler(
      std::make_shared<Engine::DownloadHandlerAudioClip>(url, Engine::AudioType::Mpeg));
  // The bare token under its own header name, without the Bearer prefix of BearerHeaders.
  request.SetRequestHeader(AccessTokenHeaderName, getAccessToken_());
  auto sent = EngineWebRequestAsyncOperationExtensions::GetAwaiter(request.Send());
  co_await sent;
  std::shared_ptr<Engine::AudioClip> clip;
  if (request.Result() == Engine::WebRequestResult::Success)
    clip = Engine::DownloadHandlerAudioClip::GetContent(request);
  if (!clip) {
    Debug::LogError(request.Error());
    if (request.ResponseCode() == 403 && autoRefreshSession) {
      // The retry is an engine request again: back to the main thread after the refresh.
      auto refreshed = RefreshSession(refreshSession_);
      // Via brings the continuation back to the main thread; without a main context the wait ends
      // wherever the refresh does.
      if (auto main = MainThreadScheduler::EngineSynchronizationContext()) {
        auto onMain = refreshed.Via(*main);
        co_await onMain;
      } else {
        co_await refreshed;
      }
      // Passing false stops the recursion: a second 403 ends with a null clip.
      auto retry = DownloadAudioClipAsync(fileKey, false);
      co_return co_await retry;
    }
  }
  co_return clip;
}

}  // namespace VeskSpeechModule

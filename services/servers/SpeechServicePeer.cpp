/*
 * Takes a recording from presign to download through handlers on a LoopbackHttpServer. The POST
 * checks the metadata and parks it in pending_ under a new id, the signed PUT moves it to
 * recordings_ with its audio, and the two GETs read it from there. Service requests pass
 * Authorized before anything else, while the PUT relies on the signature in its address. Client
 * mistakes are collected as violations, and several of them do not stop the request. Handlers and
 * setters share their state under mutex_, which is not recursive: Token and Violation lock it, so
 * neither may be called with it held.
 */
#include "services/servers/SpeechServicePeer.h"

#include <lame/lame.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>

#include "services/servers/LoopbackHttpServer.h"
#include "services/servers/UrlSigner.h"

namespace Peers {
namespace {

// Decodes an MP3 with LAME's decoder: frames per channel, or -1 when it holds none.
long DecodeMp3(const std::string& bytes, int& rate, int& channels) {
  // The handle must be freed with hip_decode_exit on each way out. The empty handlers keep LAME
  // from printing messages about its input.
  hip_t hip = hip_decode_init();
  hip_set_errorf(hip, [](const char*, va_list) {});
  hip_set_debugf(hip, [](const char*, va_list) {});
  hip_set_msgf(hip, [](const char*, va_list) {});
  std::vector<short> left(1152 * 4), right(1152 * 4);
  mp3data_struct info{};
  long frames = 0;
  auto* data = reinterpret_cast<unsigned char*>(const_cast<char*>(bytes.data()));
  // One piece may complete several frames, so after each the decoder is called without new input
  // until it has no more to give. 2500 bytes go in as 1024, 1024 and 452.
  for (size_t at = 0; at < bytes.size(); at += 1024) {
    size_t n = std::min<size_t>(1024, bytes.size() - at);
    int got = hip_decode1_headers(hip, data + at, n, left.data(), right.data(), &info);
    while (got > 0) {
      frames += got;
      got = hip_decode1_headers(hip, nullptr, 0, left.data(), right.data(), &info);
    }
    // A decoding error makes the whole file count as not MP3, whatever was decoded before it; rate
    // and channels keep the values they had.
    if (got < 0) {
      hip_decode_exit(hip);
      return -1;
    }
  }
  // Frames may still sit in the decoder after the last byte. Only four calls in a row without
  // output end the loop: with results 0, 0, 1152, 0, 0, 0, 0 the count starts again after the
  // 1152, and those frames are included.
  for (int empty = 0; empty < 4;) {
    int got = hip_decode1_headers(hip, nullptr, 0, left.data(), right.data(), &info);
    if (got > 0) {
      frames += got;
      empty = 0;
    } else {
      ++empty;
    }
  }
  rate = info.samplerate;
  channels = info.stereo;
  hip_decode_exit(hip);
  // Without a parsed header the rate and channel count mean nothing, so the answer is -1 even when
  // no call failed.
  return info.header_parsed ? frames : -1;
}

int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// Turns each %XX into its byte: "a%2Fb" gives "a/b". A '%' with fewer than two characters after it
// is copied as it stands, and so is '+'.
std::string Unescape(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// The audio is left out; clients fetch it by fileKey. The etag's double quotes are part of its
// value, as in an HTTP entity tag.
nlohmann::json ScoreJson(const SpeechServicePeer::Recording& r) {
  return {{"fileKey", r.fileKey},
          {"sentence", r.sentence},
          {"etag", "\"etag-" + r.fileKey + "\""},
          {"score", r.score},
          {"createTm", r.createTm},
          {"updateTm", r.createTm + 5},
          {"timestamp", r.createTm},
          {"program", r.program},
          {"subprogram", r.subprogram},
          {"lessonNumber", r.lessonNumber},
          {"activityType", r.activityType}};
}

}  // namespace

// Members are destroyed in reverse order of declaration, so without this the mutex and the lists
// would go before ownServer_. On a borrowed server ownServer_ is null and nothing is stopped here.
SpeechServicePeer::~SpeechServicePeer() {
  if (ownServer_) ownServer_->Stop();
}

std::string SpeechServicePeer::BaseUrl() const { return server_->BaseUrl() + "/v1"; }

const std::string& SpeechServicePeer::CaFile() const { return server_->CaFile(); }

// access_ stays empty, which makes Authorized compare with token_ and ActsFor accept any child.
// server_ is initialised from ownServer_, so ownServer_ must stay declared before it.
SpeechServicePeer::SpeechServicePeer(std::string token)
    : ownServer_(std::make_unique<LoopbackHttpServer>(LoopbackHttpServer::Options{.tls = true})),
      server_(ownServer_.get()),
      signer_(std::make_unique<UrlSigner>()),
      token_(std::move(token)) {
  Routes();
}

SpeechServicePeer::SpeechServicePeer(LoopbackHttpServer& server, Access access)
    : server_(&server), access_(std::move(access)), signer_(std::make_unique<UrlSigner>()) {
  Routes();
}

void SpeechServicePeer::Routes() {
  server_->SetBodyLimit("/storage/up[0-9]+", kMaxRecordingBytes);
  server_->Post("/v1/speech/upload", [this](const httplib::Request& req, httplib::Response& res) {
    if (!Authorized(req, res, false)) return;
    // A wrong media type or length header is only noted and the request goes on; a body of the
    // wrong shape ends it with 400.
    if (req.get_header_value("Content-Type") != "application/json")
      Violation("presign media type: " + req.get_header_value("Content-Type"));
    if (req.get_header_value("Content-Length") != std::to_string(req.body.size()))
      Violation("presign length header does not match the body");
    // With exceptions off, unparsable text gives a discarded value that is not an object. The &&
    // chain then stops, so a member is read only once it is known to exist.
    auto body = nlohmann::json::parse(req.body, nullptr, false);
    const char* texts[] = {"profileId", "sentence", "program", "subprogram", "activityType"};
    bool ok = body.is_object();
    for (const char* name : texts) ok = ok && body.contains(name) && body[name].is_string();
    ok = ok && body.contains("lessonNumber") && body["lessonNumber"].is_number_integer() &&
         body.contains("length") && body["length"].is_number_integer() && body["length"].get<int64_t>() > 0;
    if (!ok) {
      Violation("presign body: " + req.body);
      res.status = 400;
      return;
    }
    // Comes before the id is made, so a refused request leaves nothing in pending_.
    if (!ActsFor(req, res, false, body["profileId"])) return;
    Recording r;
    r.profileId = body["profileId"];
    r.sentence = body["sentence"];
    r.program = body["program"];
    r.subprogram = body["subprogram"];
    r.activityType = body["activityType"];
    r.lessonNumber = body["lessonNumber"];
    std::string id;
    {
      std::lock_guard lock(mutex_);
      id = "up" + std::to_string(++nextId_);
      pending_[id] = {r, body["length"].get<int64_t>()};
    }
    res.set_content(nlohmann::json{{"url", server_->Url("/storage/" + id + "?" + signer_->Query(id))}}.dump(),
                    "application/json");
  });
  server_->Put("/storage/(up[0-9]+)", [this](const httplib::Request& req, httplib::Response& res) {
    std::string id = req.matches[1];
    // Comes before the signature check, so credentials are noted even on a PUT that is then
    // refused.
    if (req.has_header("Authorization") || req.has_header("X-Access-Token"))
      Violation("credentials sent to storage");
    if (!signer_->Accepts(req, id)) {
      res.status = 403;
      return;
    }
    // Held until the recording is stored. Violations are pushed directly below, because Violation
    // would lock the same mutex again.
    std::unique_lock lock(mutex_);
    auto it = pending_.find(id);
    if (it == pending_.end()) {
      res.status = 404;
      return;
    }
    if (static_cast<int64_t>(req.body.size()) != it->second.second)
      violations_.push_back("stored " + std::to_string(req.body.size()) + " bytes, announced " +
                            std::to_string(it->second.second));
    Recording r = it->second.first;
    // An id is good for one PUT. A repeat gets 404, even when the first was answered with a status
    // other than 200 and its recording was not kept.
    pending_.erase(it);
    r.mp3 = req.body;
    r.frames = DecodeMp3(req.body, r.sampleRate, r.channels);
    if (r.frames <= 0) violations_.push_back("the stored recording is not MP3");
    r.fileKey = "speech/" + r.profileId + "/" + id + ".mp3";
    r.createTm = NowMs();
    r.score = 0.75f;
    int status = storeStatus_;
    if (status == 200) recordings_.push_back(r);
    // Copied under the lock but called after it, so that the listener may itself call Recordings
    // or SetOnStored, which lock the same mutex.
    auto stored = onStored_;
    lock.unlock();
    res.status = status;
    if (status == 200 && stored) stored();
  });
  server_->Get("/v1/profile/([^/]+)/speechscore",
               [this](const httplib::Request& req, httplib::Response& res) {
                 std::string profile = Unescape(req.matches[1]);
                 // Both checks run before the lock, since Authorized may take it through Token.
                 if (!Authorized(req, res, false) || !ActsFor(req, res, false, profile)) return;
                 int limit = req.has_param("limit") ? std::stoi(req.get_param_value("limit")) : 0;
                 std::lock_guard lock(mutex_);
                 if (!scoreListBody_.empty()) {
                   res.set_content(scoreListBody_, "application/json");
                   return;
                 }
                 nlohmann::json list = nlohmann::json::array();
                 // New recordings go to the back, so walking backwards lists the newest first.
                 // Only the child's own entries count towards the limit: with A1, B1, A2, B2
                 // stored, limit 2 for child A gives A2, A1. Without a limit the list is empty.
                 for (auto it = recordings_.rbegin();
                      it != recordings_.rend() && static_cast<int>(list.size()) < limit; ++it)
                   if (it->profileId == profile) list.push_back(ScoreJson(*it));
                 res.set_content(nlohmann::json{{"speechScores", list}}.dump(), "application/json");
               });
  server_->Get("/v1/speech/(.+)/download", [this](const httplib::Request& req, httplib::Response& res) {
    if (!Authorized(req, res, true)) return;
    std::string key = Unescape(req.matches[1]);
    std::unique_lock lock(mutex_);
    for (const auto& r : recordings_)
      if (r.fileKey == key) {
        // Copied because the lock is released while ActsFor asks access_. An upload in that time
        // may move the vector's elements, and r would then refer to nothing.
        std::string profile = r.profileId;
        lock.unlock();
        if (!ActsFor(req, res, true, profile)) return;
        lock.lock();
        // Looked up again: the list may have grown meanwhile.
        for (const auto& again : recordings_)
          if (again.fileKey == key) return res.set_content(again.mp3, "audio/mpeg");
        break;
      }
    res.status = 404;
  });
}

bool SpeechServicePeer::ActsFor(const httplib::Request& req, httplib::Response& res,
                                bool allowAccessTokenHeader, const std::string& profileId) {
  if (!access_) return true;
  std::string bearer = req.get_header_value("Authorization");
  bool ok = (bearer.rfind("Bearer ", 0) == 0 && access_(bearer.substr(7), profileId)) ||
            (allowAccessTokenHeader && access_(req.get_header_value("X-Access-Token"), profileId));
  if (!ok) res.status = 403;
  return ok;
}

// With access_, an empty profileId asks only whether the token is good at all. Otherwise the token
// must equal the current one, so SetToken counts from the next request. X-Access-Token is looked
// at only where the route allows it.
bool SpeechServicePeer::Authorized(const httplib::Request& req, httplib::Response& res,
                                   bool allowAccessTokenHeader) {
  bool ok = false;
  if (access_) {
    std::string bearer = req.get_header_value("Authorization");
    ok = (bearer.rfind("Bearer ", 0) == 0 && access_(bearer.substr(7), "")) ||
         (allowAccessTokenHeader && access_(req.get_header_value("X-Access-Token"), ""));
  } else {
    std::string token = Token();
    ok = req.get_header_value("Authorization") == "Bearer " + token ||
         (allowAccessTokenHeader && req.get_header_value("X-Access-Token") == token);
  }
  // A service request spends a refusal even when its token was already bad. The storage PUT does
  // not come through here and spends none.
  if (refusals_ > 0) {
    --refusals_;
    ok = false;
  }
  if (!ok) res.status = 403;
  return ok;
}

void SpeechServicePeer::SetToken(std::string token) {
  std::lock_guard lock(mutex_);
  token_ = std::move(token);
}
std::string SpeechServicePeer::Token() const {
  std::lock_guard lock(mutex_);
  return token_;
}
void SpeechServicePeer::SetScoreListBody(std::string body) {
  std::lock_guard lock(mutex_);
  scoreListBody_ = std::move(body);
}
void SpeechServicePeer::AddRecording(Recording recording) {
  std::lock_guard lock(mutex_);
  // Uploads after it get numbers of their own.
  if (auto at = recording.fileKey.rfind("/up"); at != std::string::npos) {
    // For "speech/p1/up7.mp3" the number is 7, so the next upload gets at least up8. The cap of 1
    // << 24 keeps the multiplication by ten within int however many digits follow; a key without
    // digits there gives 0 and changes nothing.
    int number = 0;
    for (auto i = at + 3;
         i < recording.fileKey.size() && std::isdigit(static_cast<unsigned char>(recording.fileKey[i])); ++i)
      number = std::min(number * 10 + (recording.fileKey[i] - '0'), 1 << 24);
    nextId_ = std::max(nextId_, number);
  }
  recordings_.push_back(std::move(recording));
}
void SpeechServicePeer::SetOnStored(std::function<void()> listener) {
  std::lock_guard lock(mutex_);
  onStored_ = std::move(listener);
}
std::vector<SpeechServicePeer::Recording> SpeechServicePeer::Recordings() const {
  std::lock_guard lock(mutex_);
  return recordings_;
}
std::vector<std::string> SpeechServicePeer::Violations() const {
  std::lock_guard lock(mutex_);
  return violations_;
}
void SpeechServicePeer::Violation(std::string what) {
  std::lock_guard lock(mutex_);
  violations_.push_back(std::move(what));
}

std::vector<std::string> SpeechServicePeer::RequestPaths() const {
  std::vector<std::string> paths;
  for (const auto& request : server_->Requests()) paths.push_back(request.path);
  return paths;
}

}  // namespace Peers

#pragma once
// The speech-score service over HTTPS on 127.0.0.1, below "/v1", with its storage beside it.
// It holds the client to the service's rules: every service request carries
// "Authorization: Bearer <token>" with the peer's token (else 403), and a token acts only for the
// children of its account (403 otherwise, and nothing changes); the presign body is JSON with
// every member of the presign record and the right types; the storage PUT comes without
// credentials, to the address handed out (signed for that upload, good for a while), with exactly
// the announced number of bytes, and they must decode as MP3. Stored recordings get a score and
// are listed newest first.
//
// Routes:
//   POST /v1/speech/upload                  {"url": <storage address with a signature query>}
//   PUT  /storage/<id>?X-Expires=...&X-Signature=...   200 (or the status SetStoreStatus gave)
//   GET  /v1/profile/<id>/speechscore?limit=n   {"speechScores": [...]}, or SetScoreListBody's text
//   GET  /v1/speech/<fileKey>/download      the MP3; also with "X-Access-Token: <token>"
//
// It runs on a server of its own, or beside other services on a server of the caller's, where the
// caller decides which tokens are good and for which children.
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// The HTTP server stays out of this header; a test that calls Server() includes
// services/servers/LoopbackHttpServer.h.
namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace Peers {

class LoopbackHttpServer;
class UrlSigner;

class SpeechServicePeer {
 public:
  struct Recording {
    std::string fileKey;
    std::string profileId;
    std::string sentence, program, subprogram, activityType;
    std::int64_t lessonNumber = 0;
    std::int64_t createTm = 0;
    float score = 0;
    std::string mp3;
    // Decoded from the MP3.
    long frames = 0;
    int sampleRate = 0;
    int channels = 0;
  };

  // Whether a token is good (`profileId` empty) or may act for that child.
  using Access = std::function<bool(const std::string& token, const std::string& profileId)>;
  static constexpr std::size_t kMaxRecordingBytes = 32u << 20;

  explicit SpeechServicePeer(std::string token = "speech-token-1");
  // On `server`, which the caller stops before this peer goes; `access` tells the good tokens.
  SpeechServicePeer(LoopbackHttpServer& server, Access access);
  // Stops its own server before the state its handlers use goes.
  ~SpeechServicePeer();
  SpeechServicePeer(const SpeechServicePeer&) = delete;
  SpeechServicePeer& operator=(const SpeechServicePeer&) = delete;

  // "https://127.0.0.1:<port>/v1"
  std::string BaseUrl() const;
  const std::string& CaFile() const;
  LoopbackHttpServer& Server() { return *server_; }

  // The token the service accepts from now on.
  void SetToken(std::string token);
  std::string Token() const;
  // The next `count` service requests get 403 whatever they carry.
  void Refuse(int count) { refusals_ = count; }
  void SetStoreStatus(int status) { storeStatus_ = status; }
  // Answers the score list with this body instead of the stored scores (empty: the stored ones).
  void SetScoreListBody(std::string body);
  // Adds a stored score as if uploaded earlier.
  void AddRecording(Recording recording);
  // Called after each recording is stored (outside the peer's lock).
  void SetOnStored(std::function<void()> listener);

  std::vector<Recording> Recordings() const;
  std::vector<std::string> Violations() const;
  // The paths (without the query) of the requests that arrived, in order.
  std::vector<std::string> RequestPaths() const;

 private:
  void Routes();
  bool Authorized(const httplib::Request& req, httplib::Response& res, bool allowAccessTokenHeader);
  // After Authorized: whether its token acts for the child (403 otherwise).
  bool ActsFor(const httplib::Request& req, httplib::Response& res, bool allowAccessTokenHeader,
               const std::string& profileId);
  void Violation(std::string what);

  std::unique_ptr<LoopbackHttpServer> ownServer_;
  LoopbackHttpServer* server_;
  Access access_;
  std::unique_ptr<UrlSigner> signer_;
  std::function<void()> onStored_;
  mutable std::mutex mutex_;
  std::string token_;
  std::atomic<int> refusals_{0};
  std::atomic<int> storeStatus_{200};
  std::string scoreListBody_;
  // Presigned uploads waiting for their PUT: id to the recording (without audio yet) and length.
  std::map<std::string, std::pair<Recording, std::int64_t>> pending_;
  std::vector<Recording> recordings_;
  std::vector<std::string> violations_;
  int nextId_ = 0;
};

}  // namespace Peers

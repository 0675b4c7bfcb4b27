#pragma once
// The handwriting-photo service over HTTPS on 127.0.0.1, below "/v1", with its storage beside
// it. Service requests must carry "X-Access-Token" with the peer's token (else 401 and the
// service's error body), and a token acts only for the children of its account (403 otherwise,
// and nothing changes); the upload registration is JSON {profileId, activityId, itemId, length,
// metadata} whose metadata holds "VeskHandwriting.ImageSize" equal to length; the storage PUT and
// the thumbnail GET come without credentials to the handed-out address (signed for that upload or
// photo, good for a while), the PUT with exactly `length` bytes.
//
// Routes:
//   POST /v1/writing/upload                                    {"url": <storage address>}
//   PUT  /storage/<id>?X-Expires=...&X-Signature=...           200, or SetStoreStatus's status
//   GET  /v1/profile/<p>/activity/<a>/item/<i>/writingscore    {"writingScores": [...]}
//   GET  /v1/writing/<fileKey>/download                        the photo's bytes
//   GET  /v1/writing/<fileKey>/thumbnail                       {"result": <thumbnail address>}
//   GET  /thumbs/<fileKey>?X-Expires=...&X-Signature=...      the thumbnail: "thumb:" + the first 8 bytes,
//                                                              or the photo's own thumbnail when it has one
//
// It runs on a server of its own, or beside other services on a server of the caller's, where the
// caller decides which tokens are good and for which children.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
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

class HandwritingServicePeer {
 public:
  struct Photo {
    std::string fileKey, profileId, activityId, itemId;
    std::string bytes;
    std::string metadataJson;  // as sent
  };

  // Whether a token is good (`profileId` empty) or may act for that child.
  using Access = std::function<bool(const std::string& token, const std::string& profileId)>;
  static constexpr std::size_t kMaxPhotoBytes = 32u << 20;

  explicit HandwritingServicePeer(std::string token = "writing-token-1");
  // On `server`, which the caller stops before this peer goes; `access` tells the good tokens.
  HandwritingServicePeer(LoopbackHttpServer& server, Access access);
  // Stops its own server before the state its handlers use goes.
  ~HandwritingServicePeer();
  HandwritingServicePeer(const HandwritingServicePeer&) = delete;
  HandwritingServicePeer& operator=(const HandwritingServicePeer&) = delete;

  std::string BaseUrl() const;
  const std::string& CaFile() const;
  LoopbackHttpServer& Server() { return *server_; }
  const std::string& Token() const { return token_; }

  // The storage answers PUTs with this status and body (a refusal as storage services word it).
  void SetStoreStatus(int status, std::string body = {});
  // Answers the score list with this body instead of the stored photos (empty: the stored ones).
  void SetScoreListBody(std::string body);

  // Stores a photo as an upload would (its metadata "{}" when empty); the thumbnail, when given,
  // is what its thumbnail address answers.
  void AddPhoto(Photo photo, std::string thumbnail = {});
  // The thumbnail lookup of this key answers 404 although the photo is listed.
  void SetMissingThumbnail(std::string fileKey);
  // Called after each photo is stored (outside the peer's lock).
  void SetOnStored(std::function<void()> listener);

  std::vector<Photo> Photos() const;
  std::vector<std::string> Violations() const;
  // The paths (without the query) of the requests that arrived, in order.
  std::vector<std::string> RequestPaths() const;

 private:
  void Routes();
  bool Authorized(const httplib::Request& req, httplib::Response& res);
  // After Authorized: whether its token acts for the child (403 otherwise).
  bool ActsFor(const httplib::Request& req, httplib::Response& res, const std::string& profileId);
  void Violation(std::string what);

  std::unique_ptr<LoopbackHttpServer> ownServer_;
  LoopbackHttpServer* server_;
  std::string token_;
  Access access_;
  std::unique_ptr<UrlSigner> signer_;
  std::function<void()> onStored_;
  mutable std::mutex mutex_;
  int storeStatus_ = 200;
  std::string storeBody_;
  std::string scoreListBody_;
  struct Pending {
    Photo photo;
    std::int64_t length = 0;
  };
  std::vector<std::pair<std::string, Pending>> pending_;
  std::vector<Photo> photos_;
  std::vector<std::pair<std::string, std::string>> thumbnails_;
  std::vector<std::string> missingThumbnails_;
  std::vector<std::string> violations_;
  int nextId_ = 0;
};

}  // namespace Peers

/*
 * Plays a photo service and its storage through the handlers that Routes registers. An upload
 * registration puts a Pending entry under a new id and hands out a signed address; the PUT to that
 * address moves the entry into photos_, which the score list, download and thumbnail routes read.
 * mutex_ guards the lists and the settings that tests change while handlers run. It is not
 * recursive, so Violation and the setters, which lock it themselves, must not be called with it
 * held.
 */
#include "services/servers/HandwritingServicePeer.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <nlohmann/json.hpp>

#include "services/servers/LoopbackHttpServer.h"
#include "services/servers/UrlSigner.h"

namespace Peers {
namespace {
// Percent-encodes each byte outside letters, digits and "-_.~", so a file key with slashes fits
// into one path segment: '/' is 0x2F, whose halves 2 and 15 give "%2F". The unsigned char keeps
// the shift and isalnum in range for bytes above 127.
std::string Escape(const std::string& text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

// The number of the upload that made a file key ("<prefix><n>." after the last '/'), 0 for another.
int UploadNumber(const std::string& fileKey, const std::string& prefix) {
  // The last match counts: with the prefix "/w", "writing/p1/w12.png" gives 12 although the key
  // itself starts with a 'w'.
  auto at = fileKey.rfind(prefix);
  if (at == std::string::npos) return 0;
  int number = 0;
  // The cap keeps a long run of digits from overflowing: 1 << 24 times ten plus nine still fits an
  // int, and is then cut back again.
  for (auto i = at + prefix.size();
       i < fileKey.size() && std::isdigit(static_cast<unsigned char>(fileKey[i])); ++i)
    number = std::min(number * 10 + (fileKey[i] - '0'), 1 << 24);
  return number;
}

}  // namespace

HandwritingServicePeer::~HandwritingServicePeer() {
  // Null when the server belongs to the caller, who stops it. An own server is the first member
  // and would otherwise outlive the lists its handlers use.
  if (ownServer_) ownServer_->Stop();
}

std::string HandwritingServicePeer::BaseUrl() const { return server_->BaseUrl() + "/v1"; }

const std::string& HandwritingServicePeer::CaFile() const { return server_->CaFile(); }

// ownServer_ must be declared before server_, which takes its pointer from it. access_ stays empty
// here, and that makes Authorized compare with token_.
HandwritingServicePeer::HandwritingServicePeer(std::string token)
    : ownServer_(std::make_unique<LoopbackHttpServer>(LoopbackHttpServer::Options{.tls = true})),
      server_(ownServer_.get()),
      token_(std::move(token)),
      signer_(std::make_unique<UrlSigner>()) {
  Routes();
}

HandwritingServicePeer::HandwritingServicePeer(LoopbackHttpServer& server, Access access)
    : server_(&server), access_(std::move(access)), signer_(std::make_unique<UrlSigner>()) {
  Routes();
}

void HandwritingServicePeer::Routes() {
  server_->SetBodyLimit("/storage/w[0-9]+", kMaxPhotoBytes);
  server_->Post("/v1/writing/upload", [this](const httplib::Request& req, httplib::Response& res) {
    if (!Authorized(req, res)) return;
    // With exceptions off, broken JSON gives a discarded value that is no object, so it ends in
    // the 400 below.
    auto body = nlohmann::json::parse(req.body, nullptr, false);
    bool ok = body.is_object();
    for (const char* name : {"profileId", "activityId", "itemId"})
      ok = ok && body.contains(name) && body[name].is_string();
    // Each test guards the lookups after it, so the order matters. The sizes are compared as JSON
    // values: a string "5" does not equal the number 5.
    ok = ok && body.contains("length") && body["length"].is_number_integer() && body.contains("metadata") &&
         body["metadata"].is_object() && body["metadata"].contains("VeskHandwriting.ImageSize") &&
         body["metadata"]["VeskHandwriting.ImageSize"] == body["length"];
    if (!ok) {
      Violation("upload registration body: " + req.body);
      res.status = 400;
      res.set_content(R"({"errCode":4,"errName":"BadRequestBody","errMessage":"bad body"})",
                      "application/json");
      return;
    }
    // Asked before an id is taken, so a refused registration leaves nothing pending.
    if (!ActsFor(req, res, body["profileId"])) return;
    Pending p;
    p.photo.profileId = body["profileId"];
    p.photo.activityId = body["activityId"];
    p.photo.itemId = body["itemId"];
    p.photo.metadataJson = body["metadata"].dump();
    p.length = body["length"];
    std::string id;
    {
      std::lock_guard lock(mutex_);
      // The first upload for profile "p1" gets the id "w1" and the key "writing/p1/w1.png". The id
      // also names the storage address and is what its signature covers.
      id = "w" + std::to_string(++nextId_);
      p.photo.fileKey = "writing/" + p.photo.profileId + "/" + id + ".png";
      pending_.emplace_back(id, p);
    }
    res.set_content(nlohmann::json{{"url", server_->Url("/storage/" + id + "?" + signer_->Query(id))}}.dump(),
                    "application/json");
  });
  server_->Put("/storage/(w[0-9]+)", [this](const httplib::Request& req, httplib::Response& res) {
    std::string id = req.matches[1];
    // Noted as a violation but not refused; the PUT goes on.
    if (req.has_header("X-Access-Token") || req.has_header("Authorization"))
      Violation("credentials sent to storage");
    if (!signer_->Accepts(req, id)) {
      res.status = 403;
      return;
    }
    std::unique_lock lock(mutex_);
    // A refusal leaves the entry pending, so a later PUT to the same address can still succeed.
    if (storeStatus_ != 200) {
      res.status = storeStatus_;
      if (!storeBody_.empty()) res.set_content(storeBody_, "text/plain");
      return;
    }
    for (auto it = pending_.begin(); it != pending_.end(); ++it)
      if (it->first == id) {
        // A wrong size is recorded and the photo stored all the same. The list is written directly
        // because Violation would lock mutex_ a second time.
        if (static_cast<std::int64_t>(req.body.size()) != it->second.length)
          violations_.push_back("stored " + std::to_string(req.body.size()) + " bytes, announced " +
                                std::to_string(it->second.length));
        it->second.photo.bytes = req.body;
        photos_.push_back(it->second.photo);
        // Erasing makes the iterator invalid, which is why the loop is left by return. A second
        // PUT to this id finds nothing and gets 404.
        pending_.erase(it);
        auto stored = onStored_;
        // The listener was copied under the lock and runs after it is released, so it may call
        // Photos or a setter.
        lock.unlock();
        if (stored) stored();
        return;
      }
    res.status = 404;
  });
  server_->Get("/v1/profile/(.+)/activity/(.+)/item/(.+)/writingscore", [this](const httplib::Request& req,
                                                                               httplib::Response& res) {
    if (!Authorized(req, res) || !ActsFor(req, res, req.matches[1])) return;
    std::lock_guard lock(mutex_);
    if (!scoreListBody_.empty()) {
      res.set_content(scoreListBody_, "application/json");
      return;
    }
    nlohmann::json list = nlohmann::json::array();
    int64_t at = 1717200000000;
    for (const auto& p : photos_) {
      if (req.matches[1] == p.profileId && req.matches[2] == p.activityId && req.matches[3] == p.itemId)
        list.push_back({{"fileKey", p.fileKey},
                        {"createTime", at},
                        {"updateTime", at + 1},
                        {"metadata", nlohmann::json::parse(p.metadataJson)}});
      // Steps for each stored photo, listed or not, so a photo's times depend on its place in
      // photos_ alone: the third has createTime 1717200002000 and updateTime 1717200002001.
      at += 1000;
    }
    res.set_content(nlohmann::json{{"writingScores", list}}.dump(), "application/json");
  });
  // Takes no lock: the caller holds mutex_ and keeps it while using the pointer, since a new photo
  // may move the vector's elements.
  auto find = [this](const std::string& key) -> const Photo* {
    for (const auto& p : photos_)
      if (p.fileKey == key) return &p;
    return nullptr;
  };
  // Whether the request's token acts for the child of the photo (none: no such photo).
  auto owned = [this, find](const httplib::Request& req, httplib::Response& res) {
    // The profile is copied out so that the caller's access_ runs without the lock; the handler
    // then locks again for itself.
    std::string profile;
    {
      std::lock_guard lock(mutex_);
      const Photo* p = find(req.matches[1]);
      // An unknown photo passes, so that the handler answers it with 404 and not 403.
      if (!p) return true;
      profile = p->profileId;
    }
    return ActsFor(req, res, profile);
  };
  server_->Get(
      "/v1/writing/(.+)/download", [this, find, owned](const httplib::Request& req, httplib::Response& res) {
        if (!Authorized(req, res) || !owned(req, res)) return;
        std::lock_guard lock(mutex_);
        if (const Photo* p = find(req.matches[1])) {
          res.set_content(p->bytes, "image/png");
        } else {
          res.status = 404;
          res.set_content(R"({"errCode":5,"errName":"InvalidParameters","errMessage":"no such photo"})",
                          "application/json");
        }
      });
  server_->Get(
      "/v1/writing/(.+)/thumbnail", [this, find, owned](const httplib::Request& req, httplib::Response& res) {
        if (!Authorized(req, res) || !owned(req, res)) return;
        std::lock_guard lock(mutex_);
        const std::string key = req.matches[1];
        if (!find(key) || std::find(missingThumbnails_.begin(), missingThumbnails_.end(), key) !=
                              missingThumbnails_.end()) {
          res.status = 404;
          res.set_content(R"({"errCode":5,"errName":"InvalidParameters","errMessage":"no such photo"})",
                          "application/json");
          return;
        }
        // The thumbnail's address works only as handed out to a caller with the photo's right.
        res.set_content(nlohmann::json{{"result", server_->Url("/thumbs/" + Escape(key) + "?" +
                                                               signer_->Query("thumb:" + key))}}
                            .dump(),
                        "application/json");
      });
  server_->Get("/thumbs/(.+)", [this, find](const httplib::Request& req, httplib::Response& res) {
    if (req.has_header("X-Access-Token")) Violation("credentials sent to the thumbnail storage");
    const std::string key = req.matches[1];
    if (!signer_->Accepts(req, "thumb:" + key)) {
      res.status = 403;
      return;
    }
    std::lock_guard lock(mutex_);
    // A thumbnail given to AddPhoto comes first; with several for one key, the earliest added is
    // used.
    for (const auto& [fileKey, thumbnail] : thumbnails_)
      if (fileKey == key) return res.set_content(thumbnail, "image/png");
    if (const Photo* p = find(key))
      res.set_content("thumb:" + p->bytes.substr(0, 8), "image/png");
    else
      res.status = 404;
  });
}

bool HandwritingServicePeer::ActsFor(const httplib::Request& req, httplib::Response& res,
                                     const std::string& profileId) {
  // Without an access_ function, a token acts for every child.
  if (!access_ || access_(req.get_header_value("X-Access-Token"), profileId)) return true;
  res.status = 403;
  return false;
}

bool HandwritingServicePeer::Authorized(const httplib::Request& req, httplib::Response& res) {
  const std::string token = req.get_header_value("X-Access-Token");
  // An empty profile asks only whether the token is good. When access_ is set, token_ plays no
  // part.
  if (access_ ? access_(token, "") : token == token_) return true;
  res.status = 401;
  res.set_content(R"({"errCode":6,"errName":"ExpiredAccessToken","errMessage":"The token has expired."})",
                  "application/json");
  return false;
}

void HandwritingServicePeer::SetStoreStatus(int status, std::string body) {
  std::lock_guard lock(mutex_);
  storeStatus_ = status;
  storeBody_ = std::move(body);
}
void HandwritingServicePeer::SetScoreListBody(std::string body) {
  std::lock_guard lock(mutex_);
  scoreListBody_ = std::move(body);
}
void HandwritingServicePeer::AddPhoto(Photo photo, std::string thumbnail) {
  // The score list parses this text and would throw on an empty one.
  if (photo.metadataJson.empty()) photo.metadataJson = "{}";
  std::lock_guard lock(mutex_);
  // Later uploads must not reuse a key: after adding one that ends in "/w7.png", the next upload
  // becomes "w8". A key without such a number gives 0 and changes nothing.
  nextId_ = std::max(nextId_, UploadNumber(photo.fileKey, "/w"));
  // Must come before the photo is moved from, as it still reads the file key.
  if (!thumbnail.empty()) thumbnails_.emplace_back(photo.fileKey, std::move(thumbnail));
  photos_.push_back(std::move(photo));
}
void HandwritingServicePeer::SetMissingThumbnail(std::string fileKey) {
  std::lock_guard lock(mutex_);
  missingThumbnails_.push_back(std::move(fileKey));
}
void HandwritingServicePeer::SetOnStored(std::function<void()> listener) {
  std::lock_guard lock(mutex_);
  onStored_ = std::move(listener);
}
std::vector<HandwritingServicePeer::Photo> HandwritingServicePeer::Photos() const {
  std::lock_guard lock(mutex_);
  return photos_;
}
std::vector<std::string> HandwritingServicePeer::Violations() const {
  std::lock_guard lock(mutex_);
  return violations_;
}
void HandwritingServicePeer::Violation(std::string what) {
  std::lock_guard lock(mutex_);
  violations_.push_back(std::move(what));
}

std::vector<std::string> HandwritingServicePeer::RequestPaths() const {
  std::vector<std::string> paths;
  for (const auto& request : server_->Requests()) paths.push_back(request.path);
  return paths;
}

}  // namespace Peers

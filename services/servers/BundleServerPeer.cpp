/*
 * Serves files held in memory over a loopback HTTP server, and cuts short, stalls or refuses the
 * answer for a path with a fault set. The setters write maps keyed by the path PathOf builds, and
 * Answer looks up the request's path in them. mutex_ guards the maps and the callback, and Answer
 * holds it just long enough to copy what it needs.
 */
#include "services/servers/BundleServerPeer.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "services/servers/LoopbackHttpServer.h"

namespace Peers {

namespace {

std::string Digest(std::string_view text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha256(), nullptr);
  std::string hex;
  char pair[3];
  for (unsigned int i = 0; i < size; ++i) {
    std::snprintf(pair, sizeof pair, "%02x", digest[i]);
    hex += pair;
  }
  return hex;
}

constexpr std::string_view kSigningKey = "bundle-peer-key";

}  // namespace

BundleServerPeer::BundleServerPeer(int port)
    : server_(std::make_unique<LoopbackHttpServer>(LoopbackHttpServer::Options{.port = port})) {
  server_->Any("/.*", [this](const httplib::Request& req, httplib::Response& res) { Answer(req, res); });
}

// server_ is the first member and would be destroyed last, after the maps and the mutex, so it has
// to be stopped here while they still exist.
BundleServerPeer::~BundleServerPeer() { server_->Stop(); }

std::string BundleServerPeer::FolderUrl(std::string_view folder) const {
  return server_->Url("/" + std::string(folder));
}

// The digest covers the key and the address without a query. Answer rebuilds that address with
// server_->Url, so the one signed must match it exactly, host and port included.
std::string BundleServerPeer::Sign(const std::string& url) {
  return url + "?signature=" + Digest(std::string(kSigningKey) + url);
}

std::string BundleServerPeer::PathOf(std::string_view folder, std::string_view name) {
  return "/" + std::string(folder) + "/" + std::string(name);
}

void BundleServerPeer::PutFile(std::string_view folder, std::string_view name, std::string bytes) {
  std::lock_guard lock(mutex_);
  files_[PathOf(folder, name)] = std::move(bytes);
}

void BundleServerPeer::RemoveFile(std::string_view folder, std::string_view name) {
  std::lock_guard lock(mutex_);
  files_.erase(PathOf(folder, name));
}

void BundleServerPeer::Truncate(std::string_view folder, std::string_view name, std::size_t bytes) {
  std::lock_guard lock(mutex_);
  // Replaces the whole Fault, as Stall and Fail do, so a path has one kind of fault at a time.
  faults_[PathOf(folder, name)] = Fault{.truncateAt = bytes, .gate = {}};
}

void BundleServerPeer::Stall(std::string_view folder, std::string_view name, std::size_t bytes,
                             std::string gate) {
  std::lock_guard lock(mutex_);
  faults_[PathOf(folder, name)] = Fault{.stallAt = bytes, .gate = std::move(gate)};
}

void BundleServerPeer::Fail(std::string_view folder, std::string_view name, int status, int times) {
  std::lock_guard lock(mutex_);
  faults_[PathOf(folder, name)] = Fault{.gate = {}, .status = status, .times = times};
}

void BundleServerPeer::ClearFaults(std::string_view folder, std::string_view name) {
  std::lock_guard lock(mutex_);
  faults_.erase(PathOf(folder, name));
}

std::size_t BundleServerPeer::GetCount(std::string_view folder, std::string_view name) const {
  std::string path = PathOf(folder, name);
  std::size_t count = 0;
  for (const auto& request : server_->Requests()) count += request.method == "GET" && request.path == path;
  return count;
}

void BundleServerPeer::SetOnServed(std::function<void(const std::string&, std::size_t)> onServed) {
  std::lock_guard lock(mutex_);
  onServed_ = std::move(onServed);
}

void BundleServerPeer::Answer(const httplib::Request& req, httplib::Response& res) {
  if (req.method != "GET") {
    res.status = 405;
    res.set_content("Method Not Allowed", "text/plain");
    return;
  }
  // Comes before the file lookup, so a badly signed GET gets 403 whether or not the file exists
  // and uses up none of a Fail count.
  if (!req.has_param("signature") ||
      req.get_param_value("signature") != Digest(std::string(kSigningKey) + server_->Url(req.path))) {
    res.status = 403;
    res.set_content("Forbidden", "text/plain");
    return;
  }
  auto body = std::make_shared<std::string>();
  Fault fault;
  std::function<void(const std::string&, std::size_t)> onServed;
  {
    std::lock_guard lock(mutex_);
    auto file = files_.find(req.path);
    if (file == files_.end()) {
      res.status = 404;
      res.set_content("Not Found", "text/plain");
      return;
    }
    *body = file->second;
    onServed = onServed_;
    if (auto it = faults_.find(req.path); it != faults_.end()) {
      fault = it->second;
      // fault was copied before the count drops, so the last counted GET still fails: with times 2
      // the first leaves 1, the second erases the entry, the third is answered plainly. -1 never
      // runs down.
      if (it->second.status != 0 && it->second.times > 0 && --it->second.times == 0) faults_.erase(it);
    }
  }
  if (fault.status != 0) {
    res.status = fault.status;
    res.set_content("refused", "text/plain");
    return;
  }
  if (fault.truncateAt == std::string::npos && fault.stallAt == std::string::npos) {
    // A whole file answers a "Range" request with the part asked for (206), as a player seeks.
    res.set_header("Accept-Ranges", "bytes");
    res.set_content(*body, "application/octet-stream");
    // The lock is released by now, so the listener may call PutFile or ClearFaults without a
    // deadlock.
    if (onServed) onServed(req.path, body->size());
    return;
  }
  // The provider runs after Answer has returned, so it shares ownership of the body copy.
  res.set_content_provider(
      body->size(), "application/octet-stream",
      [this, body, fault](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
        std::size_t end = std::min(offset + length, body->size());
        // With 100 bytes and truncateAt 40, the first call sends 40 and the next, at offset 40,
        // returns false, which ends the answer short of the announced 100.
        if (offset >= fault.truncateAt) return false;
        end = std::min(end, fault.truncateAt);
        // Ending a piece at stallAt makes the next call start exactly there, the one offset that
        // waits for the gate.
        if (offset < fault.stallAt) {
          end = std::min(end, fault.stallAt);
        } else if (offset == fault.stallAt && !server_->WaitGate(fault.gate)) {
          return false;
        }
        return sink.write(body->data() + offset, end - offset);
      });
}

}  // namespace Peers

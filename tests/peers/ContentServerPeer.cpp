#include "tests/peers/ContentServerPeer.h"

#include <openssl/evp.h>

#include <cstdio>
#include <memory>

#include "services/servers/LoopbackHttpServer.h"

namespace Peers {

namespace {
constexpr std::string_view kHashList = "master_data_hash.txt";
}

ContentServerPeer::ContentServerPeer() : server_(std::make_unique<LoopbackHttpServer>()) {
  server_->Any("/.*", [this](const httplib::Request& req, httplib::Response& res) { Answer(req, res); });
}

ContentServerPeer::~ContentServerPeer() { server_->Stop(); }

std::string ContentServerPeer::FolderUrl(std::string_view folder) const {
  return server_->Url("/" + std::string(folder));
}

std::string ContentServerPeer::PathOf(std::string_view folder, std::string_view name) {
  return "/" + std::string(folder) + "/" + std::string(name);
}

void ContentServerPeer::PutFile(std::string_view folder, std::string_view name, std::string bytes) {
  std::lock_guard lock(mutex_);
  files_[PathOf(folder, name)] = std::move(bytes);
}

void ContentServerPeer::RemoveFile(std::string_view folder, std::string_view name) {
  std::lock_guard lock(mutex_);
  files_.erase(PathOf(folder, name));
  if (auto it = digests_.find(std::string(folder)); it != digests_.end()) it->second.erase(std::string(name));
}

void ContentServerPeer::PutMasterData(std::string_view folder, std::string_view fileName, std::string bytes,
                                      std::optional<std::string> listedDigest) {
  std::string digest = listedDigest ? *listedDigest : Md5Hex(bytes);
  std::lock_guard lock(mutex_);
  files_[PathOf(folder, fileName)] = std::move(bytes);
  digests_[std::string(folder)][std::string(fileName)] = std::move(digest);
}

void ContentServerPeer::SetHashList(std::string_view folder, std::string text) {
  std::lock_guard lock(mutex_);
  hashListText_[std::string(folder)] = std::move(text);
}

void ContentServerPeer::Hold(std::string_view folder, std::string_view name, std::string gate) {
  std::lock_guard lock(mutex_);
  gates_[PathOf(folder, name)] = std::move(gate);
}

std::size_t ContentServerPeer::GetCount(std::string_view folder, std::string_view name) const {
  std::string path = PathOf(folder, name);
  std::size_t count = 0;
  for (const auto& request : server_->Requests()) count += request.method == "GET" && request.path == path;
  return count;
}

void ContentServerPeer::Answer(const httplib::Request& req, httplib::Response& res) {
  if (req.method != "GET") {
    res.status = 405;
    res.set_content("Method Not Allowed", "text/plain");
    return;
  }
  std::optional<std::string> body, gate;
  {
    std::lock_guard lock(mutex_);
    if (auto it = gates_.find(req.path); it != gates_.end()) gate = it->second;
    std::string_view path = req.path;
    size_t slash = path.rfind('/');
    std::string folder(path.substr(1, slash == 0 ? 0 : slash - 1));
    if (slash != std::string_view::npos && path.substr(slash + 1) == kHashList) {
      if (auto text = hashListText_.find(folder); text != hashListText_.end()) {
        body = text->second;
      } else if (auto list = digests_.find(folder); list != digests_.end()) {
        std::string lines;
        for (const auto& [name, digest] : list->second) lines += name + "\t" + digest + "\n";
        body = std::move(lines);
      }
    } else if (auto file = files_.find(req.path); file != files_.end()) {
      body = file->second;
    }
  }
  if (gate && !server_->WaitGate(*gate)) {
    res.status = 503;
    return;
  }
  if (!body) {
    res.status = 404;
    res.set_content("Not Found", "text/plain");
    return;
  }
  res.set_content(*body, "application/octet-stream");
}

std::string ContentServerPeer::Md5Hex(std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr);
  std::string hex;
  char pair[3];
  for (unsigned int i = 0; i < size; ++i) {
    std::snprintf(pair, sizeof pair, "%02x", digest[i]);
    hex += pair;
  }
  return hex;
}

}  // namespace Peers

#pragma once
// The maker's content server as tests meet it, on a LoopbackHttpServer: files served by GET below
// folders ("<folder>/<name>"), and per folder the master-data digest list "master_data_hash.txt"
// (one "<file name>\t<MD5 hex>" line per master-data file put there). Any other method is refused
// with 405, an unknown path gets 404. A held file answers only when its gate opens.
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

// The HTTP server stays out of this header; a test that calls Server() includes
// services/servers/LoopbackHttpServer.h.
namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace Peers {

class LoopbackHttpServer;

class ContentServerPeer {
 public:
  ContentServerPeer();
  // Stops the server before the files its handlers read go.
  ~ContentServerPeer();
  ContentServerPeer(const ContentServerPeer&) = delete;
  ContentServerPeer& operator=(const ContentServerPeer&) = delete;

  // "http://127.0.0.1:<port>/<folder>": the address a client puts file names below.
  std::string FolderUrl(std::string_view folder) const;

  void PutFile(std::string_view folder, std::string_view name, std::string bytes);
  void RemoveFile(std::string_view folder, std::string_view name);
  // Puts a master-data file and lists its digest (lower-case MD5 of the bytes unless `listedDigest`
  // is given) in the folder's digest list.
  void PutMasterData(std::string_view folder, std::string_view fileName, std::string bytes,
                     std::optional<std::string> listedDigest = std::nullopt);
  // Replaces the folder's digest list with this text as it is.
  void SetHashList(std::string_view folder, std::string text);
  // The file at "<folder>/<name>" waits for the server's gate `gate` before answering.
  void Hold(std::string_view folder, std::string_view name, std::string gate);

  // GET requests that reached "<folder>/<name>".
  std::size_t GetCount(std::string_view folder, std::string_view name) const;

  LoopbackHttpServer& Server() { return *server_; }
  static std::string Md5Hex(std::string_view bytes);

 private:
  static std::string PathOf(std::string_view folder, std::string_view name);
  void Answer(const httplib::Request& req, httplib::Response& res);

  std::unique_ptr<LoopbackHttpServer> server_;
  mutable std::mutex mutex_;
  std::map<std::string, std::string> files_;                           // by path, "/<folder>/<name>"
  std::map<std::string, std::map<std::string, std::string>> digests_;  // folder -> name -> digest
  std::map<std::string, std::string> hashListText_;                    // folder -> text set as is
  std::map<std::string, std::string> gates_;                           // path -> gate
};

}  // namespace Peers

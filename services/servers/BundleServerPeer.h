#pragma once
// The content server of downloadable bundles as the app meets it: files below folders
// ("<folder>/<name>": the manifest bundle, "fileInfo" and each bundle by its lower-case name),
// answered only for GETs whose address carries the signature that `Sign` gives (what the message
// server's signed-URL answer hands out when its signer is `Signer()`); an unsigned or wrongly
// signed address gets 403. A file answers a "Range" request with that part (206). A file can be told to break
// off after some bytes, stall after some bytes until a gate opens, or fail with an error status a number of
// times; `PutFile` again changes it.
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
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

class BundleServerPeer {
 public:
  // On `port` when it is not 0 (PortTaken when another socket holds it), else on a free one.
  explicit BundleServerPeer(int port = 0);
  // Stops the server before the files its handlers read go.
  ~BundleServerPeer();
  BundleServerPeer(const BundleServerPeer&) = delete;
  BundleServerPeer& operator=(const BundleServerPeer&) = delete;

  // "http://127.0.0.1:<port>/<folder>".
  std::string FolderUrl(std::string_view folder) const;
  // The signed form of an address of this server: the address with "?signature=<digest>".
  static std::string Sign(const std::string& url);
  static std::function<std::string(const std::string&)> Signer() { return &Sign; }

  void PutFile(std::string_view folder, std::string_view name, std::string bytes);
  void RemoveFile(std::string_view folder, std::string_view name);
  // The answer announces the whole length but the connection closes after `bytes` bytes.
  void Truncate(std::string_view folder, std::string_view name, std::size_t bytes);
  // The answer sends `bytes` bytes, then waits for the gate before the rest.
  void Stall(std::string_view folder, std::string_view name, std::size_t bytes, std::string gate);
  // The next `times` GETs (-1: all) answer `status` with a short text body.
  void Fail(std::string_view folder, std::string_view name, int status, int times = -1);
  // Back to plain answers.
  void ClearFaults(std::string_view folder, std::string_view name);

  // Hears the path ("/<folder>/<name>") and size of every file answered whole to a signed GET.
  void SetOnServed(std::function<void(const std::string& path, std::size_t bytes)> onServed);

  // GETs that reached "<folder>/<name>" (signed or not).
  std::size_t GetCount(std::string_view folder, std::string_view name) const;
  LoopbackHttpServer& Server() { return *server_; }

 private:
  struct Fault {
    std::size_t truncateAt = std::string::npos;
    std::size_t stallAt = std::string::npos;
    std::string gate;
    int status = 0;
    int times = 0;
  };
  static std::string PathOf(std::string_view folder, std::string_view name);
  void Answer(const httplib::Request& req, httplib::Response& res);

  std::unique_ptr<LoopbackHttpServer> server_;
  mutable std::mutex mutex_;
  std::map<std::string, std::string> files_;  // by path "/<folder>/<name>"
  std::map<std::string, Fault> faults_;
  std::function<void(const std::string&, std::size_t)> onServed_;
};

}  // namespace Peers

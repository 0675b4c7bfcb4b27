#pragma once
// A download handler that streams a response body into a file as it arrives and keeps nothing in
// memory. The bundle downloads use the platform's own file handler; this one stays for callers
// that want the body written as it comes, with a log line for each step.
//
//   auto handler = std::make_shared<AssetbundleWebRequest>(16384, path);
//   request.SetDownloadHandler(handler);
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/net/WebRequest.h"

namespace AssetBundleManager {

class AssetbundleWebRequest : public Engine::DownloadHandler {
 public:
  // `bufferSize`: the receive block the caller offers; the platform hands blocks of its own.
  AssetbundleWebRequest(std::size_t bufferSize, std::string path);
  ~AssetbundleWebRequest() override;
  AssetbundleWebRequest(const AssetbundleWebRequest&) = delete;
  AssetbundleWebRequest& operator=(const AssetbundleWebRequest&) = delete;

  // Opens (creating when missing) the file for reading and writing, its folder made first.
  void Init(const std::string& path);
  // The announced length is not used.
  void ReceiveContentLength(std::int64_t) override {}
  // An empty block stops the transfer; otherwise the block is written while the file is good.
  bool ReceiveData(std::span<const std::uint8_t> data) override;
  // Logs whether the whole body was saved and closes the file.
  bool CompleteContent() override;

  bool Success() const { return success; }
  const std::string& SavePath() const { return vidSavePath; }

 private:
  void Close();

  std::string vidSavePath;
  int fileStream = -1;
  bool success = false;
};

}  // namespace AssetBundleManager

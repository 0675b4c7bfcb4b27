/*
 * Writes a response body to a file block by block, with one success flag carried from opening to
 * completion. Init opens the file, ReceiveData appends to it, and CompleteContent logs the outcome
 * and closes it. After a failure the flag stays false until the next Init, and later blocks are
 * dropped.
 */
#include "content/bundles/AssetbundleWebRequest.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/debug/Debug.h"

namespace AssetBundleManager {

namespace {

// The path as the log shows it, with backslashes.
std::string Shown(std::string path) {
  std::replace(path.begin(), path.end(), '/', '\\');
  return path;
}

}  // namespace

AssetbundleWebRequest::AssetbundleWebRequest(std::size_t, std::string path) { Init(path); }

AssetbundleWebRequest::~AssetbundleWebRequest() { Close(); }

void AssetbundleWebRequest::Init(const std::string& path) {
  Close();
  vidSavePath = path;
  try {
    auto folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder);
    fileStream = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // Thrown only to reach the handler below, which logs folder and open errors alike; the
    // constructor does not throw for them.
    if (fileStream < 0) throw std::runtime_error(std::strerror(errno));
    Debug::LogFormat("File Successfully opened at {0}", Shown(path));
    success = true;
  } catch (const std::exception& e) {
    success = false;
    Debug::LogErrorFormat("Failed to Open File at Dir: {0}\r\n{1}", Shown(path), e.what());
  }
}

bool AssetbundleWebRequest::ReceiveData(std::span<const std::uint8_t> data) {
  if (data.empty()) {
    Debug::Log("AssetbundleWebRequest :: ReceiveData - received a null/empty buffer");
    return false;
  }
  // Returning true lets the transfer run to its end, where CompleteContent reports the failure.
  if (!success) return true;
  for (std::size_t written = 0; written < data.size();) {
    // write may take only part of a block, so the loop goes on from the first unwritten byte.
    ssize_t n = ::write(fileStream, data.data() + written, data.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      success = false;
      break;
    }
    written += static_cast<std::size_t>(n);
  }
  return true;
}

bool AssetbundleWebRequest::CompleteContent() {
  if (success)
    Debug::LogFormat("Done! Saved File to: {0}", Shown(vidSavePath));
  else
    Debug::LogErrorFormat("Failed to Save File to: {0}", Shown(vidSavePath));
  Close();
  return true;
}

void AssetbundleWebRequest::Close() {
  if (fileStream >= 0) ::close(fileStream);
  // Marks the file as closed, so that the destructor does not close the descriptor again after
  // CompleteContent.
  fileStream = -1;
}

}  // namespace AssetBundleManager

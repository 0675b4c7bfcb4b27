/*
 * Downloads the manifest and the bundles through signed URLs into a folder of the app and loads
 * them from there. DownloadAssetbundle writes the body to a temporary file, Commit checks it and
 * renames it into place, SaveHash then records the version, and LoadAsset opens the bundle if
 * loading is on. The hash file is written last and so marks a bundle as complete; IsDownloaded
 * relies on that. The routines share the result fields of the base class, and isDone is set only
 * when those are in place.
 */
#include "content/bundles/StorageAssetbundleInfo.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "content/bundles/AssetbundleManager.h"
#include "content/bundles/ContentNames.h"
#include "content/bundles/ContentState.h"
#include "engine/debug/Debug.h"
#include "platform/assets/AssetBundle.h"
#include "platform/device/Application.h"
#include "platform/device/Files.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Md5.h"
#include "platform/scene/Runtime.h"
#include "web/WebRequestManager.h"

namespace AssetBundleManager {

namespace {

// Accepts digits of either case, as Commit lowers them before comparing. Any other text, an empty
// one included, makes Commit turn to the manifest's content hash instead.
bool IsMd5Text(const std::string& text) {
  if (text.size() != 32) return false;
  for (char c : text)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// Reads in blocks of 65536 bytes, so a large bundle is not held in memory whole. An unreadable
// file gives an empty text, which cannot equal a 32-digit MD5, so Commit then rejects the file.
std::string FileMd5(const std::string& path) {
  Engine::Md5 md5;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return "";
  std::vector<uint8_t> block(1 << 16);
  for (;;) {
    ssize_t n = ::read(fd, block.data(), block.size());
    if (n < 0) {
      ::close(fd);
      return "";
    }
    if (n == 0) break;
    md5.Update(std::span<const uint8_t>(block.data(), static_cast<std::size_t>(n)));
  }
  ::close(fd);
  return md5.FinishHex();
}

// Streams the body into its file and hashes it on the way, so the check costs no second read.
class HashingFileHandler : public Engine::DownloadHandlerFile {
 public:
  using DownloadHandlerFile::DownloadHandlerFile;
  bool ReceiveData(std::span<const std::uint8_t> data) override {
    // Data the base class did not take is left out of the hash, so the digest describes what went
    // to the file.
    if (!DownloadHandlerFile::ReceiveData(data)) return false;
    md5.Update(data);
    return true;
  }
  // Ends the running hash, so it belongs after the last received byte; Commit asks for it once.
  std::string Digest() { return md5.FinishHex(); }

 private:
  Engine::Md5 md5;
};

// The data folder is the owner's alone; the bundles stored in it are too.
void OwnerOnly(const std::string& path, std::filesystem::perms mode) {
  std::error_code ec;
  // Replaces the whole mode, which removes the group's and others' rights. With the error code
  // nothing is thrown: a failure is logged and the caller goes on.
  std::filesystem::permissions(path, mode, std::filesystem::perm_options::replace, ec);
  if (ec) Debug::LogWarningFormat(Common::DLogType::Warning, true, "OwnerOnly {0} : {1}", path, ec.message());
}
constexpr auto kOwnerFolder = std::filesystem::perms::owner_all;
constexpr auto kOwnerFile = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;

std::string Lowered(char c) {
  // The cast to unsigned char matters: tolower is undefined for negative values, which a plain
  // char may hold.
  return std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
}

}  // namespace

StorageAssetbundleInfo::StorageAssetbundleInfo(AssetbundleManager& manager)
    : AssetbundleInfoBase(manager), storagePath(Engine::Application::PersistentDataPath() + "/AssetData") {
  // A failure is only logged, so the object can exist without its folder.
  try {
    Engine::Files::CreateDirectory(storagePath);
    OwnerOnly(storagePath, kOwnerFolder);
  } catch (const std::exception& e) {
    Debug::LogException(e);
  }
}

// Each bundle has a folder of its own: for the name "voice" the files are "voice/voice" and
// "voice/voice_hash".
std::string StorageAssetbundleInfo::FolderOf(const std::string& name) const {
  return storagePath + "/" + name;
}
std::string StorageAssetbundleInfo::BundleFileOf(const std::string& name) const {
  return FolderOf(name) + "/" + name;
}
std::string StorageAssetbundleInfo::HashFileOf(const std::string& name) const {
  return FolderOf(name) + "/" + name + "_hash";
}

// Compares the recorded hash only and does not read the bundle itself; Commit looked at the
// content before the hash was recorded. Capitals make the answer false, so names must be lowered
// first.
bool StorageAssetbundleInfo::IsDownloaded(const std::string& name, const Engine::Hash128& hash) {
  if (!ContentNames::IsSafeName(name)) return false;
  if (!Engine::Files::DirectoryExists(FolderOf(name))) return false;
  if (!Engine::Files::FileExists(HashFileOf(name)) || !Engine::Files::FileExists(BundleFileOf(name)))
    return false;
  return GetHash(name) == hash.ToString();
}

std::string StorageAssetbundleInfo::GetHash(const std::string& name) {
  try {
    std::string text = Engine::Files::ReadAllText(HashFileOf(name));
    // The trim also removes the length byte that SaveHash puts in front when that byte is a space.
    // A missing or blank file ends as an empty text, which matches no hash.
    auto first = text.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string::npos) return "";
    auto last = text.find_last_not_of(" \t\r\n\f\v");
    return text.substr(first, last - first + 1);
  } catch (const std::exception& e) {
    Debug::LogException(e);
    return "";
  }
}

bool StorageAssetbundleInfo::SaveHash(const std::string& name, const Engine::Hash128& hash) {
  std::string text = hash.ToString();
  // The record is one length byte followed by the text. A hash of 32 hex digits gives the byte 32,
  // which is a space, and so GetHash trims it away; a text of another length would leave a byte
  // that is part of the hash it reads.
  std::string record(1, static_cast<char>(text.size()));
  record += text;
  try {
    // Written whole or not at all (a new file renamed into place), the owner's only: a
    // half-written hash file would be read as another hash.
    std::string temporary = HashFileOf(name) + ".tmp";
    Engine::Files::WriteAllText(temporary, record);
    OwnerOnly(temporary, kOwnerFile);
    Engine::Files::Move(temporary, HashFileOf(name), true);
    return true;
  } catch (const std::exception& e) {
    Debug::LogException(e);
    return false;
  }
}

bool StorageAssetbundleInfo::RemoveDirectory(const std::string& path) {
  // IsInside is false for the root itself, so the root is allowed by the second comparison;
  // ClearCache needs that.
  if (!ContentNames::IsInside(path, storagePath) && path != storagePath) {
    Debug::LogWarningFormat(Common::DLogType::Warning, true,
                            "RemoveDirectory refused outside the content folder : {0}", path);
    return false;
  }
  try {
    Engine::Files::DeleteDirectory(path, true);
    return true;
  } catch (const std::exception& e) {
    Debug::LogWarningFormat(Common::DLogType::Warning, true, "RemoveDirectory : {0}", e.what());
    return false;
  }
}

// Adds read and write for the owner and keeps the other bits, unlike OwnerOnly. Folders are walked
// through but not changed.
void StorageAssetbundleInfo::ChangeFileAttribute(const std::string& path) {
  if (!ContentNames::IsInside(path, storagePath) && path != storagePath) {
    Debug::LogWarningFormat(Common::DLogType::Warning, true,
                            "ChangeFileAttribute refused outside the content folder : {0}", path);
    return;
  }
  namespace fs = std::filesystem;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    fs::permissions(it->path(), fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ec);
    if (ec)
      Debug::LogWarningFormat(Common::DLogType::Warning, true, "ChangeFileAttribute : {0}", ec.message());
    ec.clear();
  }
}

// The hash argument is ignored: whichever version is stored goes. False also means that there was
// nothing to clear, as with a missing folder.
bool StorageAssetbundleInfo::ClearCachedVersion(const std::string& name, const Engine::Hash128&) {
  if (!ContentNames::IsSafeName(name)) return false;
  std::string folder = FolderOf(name);
  if (!Engine::Files::DirectoryExists(folder)) return false;
  // The hash file goes first: a run killed halfway through never leaves a hash file beside a
  // bundle file it does not describe. The folder itself stays, emptied.
  try {
    Engine::Files::Delete(HashFileOf(name));
    for (const auto& file : Engine::Files::GetFiles(folder)) Engine::Files::Delete(file);
    for (const auto& sub : Engine::Files::GetDirectories(folder))
      if (!RemoveDirectory(sub)) return false;
  } catch (const std::exception& e) {
    Debug::LogWarningFormat(Common::DLogType::Warning, true, "ClearCachedVersion : {0}", e.what());
    return false;
  }
  return true;
}

// The manifest copy lies in this folder and goes too, so an offline start has no manifest until
// one is downloaded again.
void StorageAssetbundleInfo::ClearCache() {
  if (!Engine::Files::DirectoryExists(storagePath) || !RemoveDirectory(storagePath)) return;
  try {
    Engine::Files::CreateDirectory(storagePath);
  } catch (const std::exception& e) {
    Debug::LogException(e);
  }
}

// Online, fetches a new manifest and stores it as a copy; offline or without a network it goes
// straight to the copy of an earlier run. When there is no copy either, the routine ends without a
// manifest and without setting an error, so the caller has to look at the manifest and not only at
// the error.
Engine::Routine StorageAssetbundleInfo::DownloadAssetbundleManifest() {
  isDone = false;
  std::string uri = AssetbundleManager::AssetBundleUri() + "/" + AssetbundleManager::ManifestName();
  std::string copy = storagePath + "/assetbundle.manifest";
  bool failed = false;
  if (WebRequestManager::IsNetwork() && !ContentState::IsOfflineMode()) {
    std::optional<std::string> signedUrl;
    assetbundleManager.RequestSignedURL(uri, [&signedUrl](std::string url) { signedUrl = std::move(url); });
    // The callback writes into this routine's own variable, so the routine waits here until it has
    // been called. An empty URL counts as an answer too; each attempt below then fails with "no
    // signed URL".
    co_await Engine::WaitUntil([&signedUrl] { return signedUrl.has_value(); });
    std::string lastError;
    bool done = false;
    // reTryCount is the total number of attempts, not the extra ones: 3 means three requests at
    // most, all with the same signed URL.
    for (int attempt = 1; attempt <= reTryCount && !done; ++attempt) {
      std::optional<Engine::WebRequest> request;
      if (!signedUrl->empty()) {
        request = Engine::WebRequest::Get(*signedUrl);
        request->SetUseHttpContinue(false);
        // With a limit of 0 redirects are not followed, so the data comes from the signed address
        // or not at all.
        request->SetRedirectLimit(0);
        co_await request->Send();
      }
      if (request && request->Result() == Engine::WebRequestResult::Success) {
        try {
          // The earlier copy stays whole until the new one is complete, so a write that fails does
          // not cost the last good manifest.
          Engine::Files::ReplaceAtomically(copy, request->Data());
          done = true;
        } catch (const std::exception& e) {
          lastError = e.what();
        }
      } else {
        lastError = request ? request->Error() : "no signed URL";
        bool transport = request && request->Result() == Engine::WebRequestResult::ConnectionError;
        bool http = request && request->Result() == Engine::WebRequestResult::ProtocolError;
        Debug::LogWarningFormat("isNetworkError : {0}, isHttpError : {1}, retry {2} : {3}", transport, http,
                                attempt, lastError);
        co_await Engine::WaitForSeconds(1.0f);
      }
    }
    if (!done) {
      errorMessage = lastError;
      Debug::LogErrorFormat("error download assetbundleManifest : {0}", errorMessage);
      failed = true;
    }
  }
  // After a failed download the earlier copy is not used, even if it exists: the caller gets the
  // error instead of an outdated manifest.
  if (!failed && Engine::Files::FileExists(copy)) {
    try {
      TakeManifest(Engine::AssetBundle::LoadFromFile(copy));
    } catch (const std::exception& e) {
      errorMessage = e.what();
      Debug::LogException(e);
    }
  }
  isDone = true;
}

// Asks the server for the bundle's size and lets CheckFileSize drop a stored file that is too
// short, after which IsDownloaded answers false and the bundle is fetched anew.
Engine::Routine StorageAssetbundleInfo::CheckAssetbundleSize(std::string name, Engine::Hash128 hash) {
  ResetResults();
  name = ContentNames::Lower(name);
  // Checked before any address is made from it.
  if (!ContentNames::IsSafeName(name)) {
    errorMessage = "invalid bundle name : [" + name + "]";
    Debug::LogError(errorMessage);
    isDone = true;
    co_return;
  }
  std::string url = AssetbundleManager::FindSignedURL(name);
  if (url.empty()) {
    errorMessage = "no signed URL for " + name;
    isDone = true;
    co_return;
  }
  auto request = HeadOnlyGet(url);
  auto operation = request.Send();
  // Polled each frame instead of awaited, to keep the progress up to date.
  while (!request.IsDone()) {
    progressValue = request.DownloadProgress();
    co_await Engine::NextFrame();
  }
  errorMessage = HeadOnlyError(request);
  Debug::LogFormat("request.error : {0}", errorMessage);
  if (errorMessage.empty()) {
    assetbundleSize = ContentLength(request);
    CheckFileSize(name, hash, assetbundleSize);
  }
  isDone = true;
}

void StorageAssetbundleInfo::CheckFileSize(const std::string& name, const Engine::Hash128& hash,
                                           int64_t size) {
  if (!ContentNames::IsSafeName(name)) return;
  std::string file = BundleFileOf(name);
  if (!Engine::Files::FileExists(file)) return;
  auto length = static_cast<int64_t>(Engine::Files::FileSize(file));
  // Only a shorter file is cleared: with 1000 bytes announced, a stored file of 900 goes and one
  // of 1000 or 1200 stays. A size of 0 or less clears nothing.
  if (length < size) {
    Debug::LogFormat("fileSize : {0} : {1}", length, size);
    ClearCachedVersion(name, hash);
  }
}

// Returns an empty text on success and otherwise the reason, which DownloadAssetbundle takes as
// its error and answers with another attempt. The file keeps its temporary name until the checks
// have passed, so a rejected one does not get the bundle's name.
std::string StorageAssetbundleInfo::Commit(const std::string& name, const std::string& temporary,
                                           int64_t announced, const Engine::Hash128& hash,
                                           const std::function<std::string()>& digest) {
  if (!Engine::Files::FileExists(temporary)) return "the download left no file";
  auto received = static_cast<int64_t>(Engine::Files::FileSize(temporary));
  // Without an announced length (0 or less) there is nothing to compare, and the hash checks below
  // decide.
  if (announced > 0 && received != announced)
    return "received " + std::to_string(received) + " of " + std::to_string(announced) + " bytes";
  const AssetbundleFileInfo* info = nullptr;
  if (const auto* files = AssetbundleManager::FileInfo()) info = files->GetFileInfo(name);
  if (info && IsMd5Text(info->hash)) {
    std::string expected;
    for (char c : info->hash) expected += Lowered(c);
    // The digest is passed as a function so that it is worked out only here, when the file list
    // has an MD5 to compare with.
    if (digest() != expected) return "the bundle's MD5 differs from the file list";
  } else if (hash.isValid()) {
    // The list gives no MD5: the manifest's content hash is the check left.
    try {
      auto bundle = Engine::AssetBundle::Open(temporary);
      Engine::Hash128 content = bundle->ContentHash();
      // The bundle was opened only for this check and is let go before the file is renamed.
      bundle->Unload(true);
      if (content != hash) return "the bundle's hash differs from the manifest";
    } catch (const std::exception& e) {
      return std::string("the bundle cannot be read: ") + e.what();
    }
  } else {
    Engine::Log::Write(
        Engine::LogType::Warning,
        "[" + name + "] the bundle is unchecked: neither the file list nor the manifest has its hash",
        /*force=*/true);
  }
  // The rights are narrowed before the rename, so the file does not appear under its final name
  // with wider ones.
  OwnerOnly(temporary, kOwnerFile);
  Engine::Files::Move(temporary, BundleFileOf(name), true);
  return "";
}

// A stored bundle of the right hash goes straight to loading; otherwise the old version is cleared
// and up to reTryCount attempts are made. A cancel is not an error: it clears the message and
// turns loading off, so the caller sees isDone with an empty error and has to ask IsCancel to tell
// it from success.
Engine::Routine StorageAssetbundleInfo::DownloadAssetbundle(std::string name, Engine::Hash128 hash) {
  ResetResults();
  speedValue = 0;
  bool load = true;
  name = ContentNames::Lower(name);
  if (!ContentNames::IsSafeName(name)) {
    errorMessage = "invalid bundle name : [" + name + "]";
    Debug::LogError(errorMessage);
    isDone = true;
    co_return;
  }
  if (IsDownloaded(name, hash)) {
    // What a killed hash-file write left behind.
    Engine::Files::Delete(HashFileOf(name) + ".tmp");
  } else {
    if (!Engine::Files::DirectoryExists(FolderOf(name))) {
      Engine::Files::CreateDirectory(FolderOf(name));
      OwnerOnly(FolderOf(name), kOwnerFolder);
    }
    // Empties the folder before the transfer, including a temporary file left by a killed run. If
    // all attempts fail, no version of the bundle remains.
    ClearCachedVersion(name, hash);
    std::string address = AssetbundleManager::FindSignedURL(name);
    std::string temporary = BundleFileOf(name) + ".download";
    for (int attempt = 1; attempt <= reTryCount; ++attempt) {
      if (address.empty()) {
        errorMessage = "no signed URL for " + name;
      } else {
        auto request = Engine::WebRequest::Get(address);
        request.SetUseHttpContinue(false);
        request.SetRedirectLimit(0);
        // Made anew for each attempt, so the hash starts from nothing. It stays null when the body
        // is kept in memory; the body is then written to the file after the transfer and hashed by
        // FileMd5.
        std::shared_ptr<HashingFileHandler> handler;
        if (isDownloadHandlerFile) {
          handler = std::make_shared<HashingFileHandler>(temporary);
          request.SetDownloadHandler(handler);
        }
        samples.Start(Engine::Time::realtimeSinceStartupAsDouble());
        auto operation = request.Send();
        bool cancelled = false;
        while (!request.IsDone()) {
          progressValue = request.DownloadProgress();
          samples.Sample(request.DownloadedBytes(), Engine::Time::realtimeSinceStartupAsDouble());
          if (AssetbundleManager::IsCancel()) {
            cancelled = true;
            request.Abort();
            break;
          }
          co_await Engine::NextFrame();
        }
        // Without a sample the earlier figure stays, which is 0 unless a previous attempt measured
        // one.
        if (!samples.Empty()) speedValue = samples.Mean();
        Debug::LogFormat("[{0}] TotalBytes : {1}", name, request.DownloadedBytes());
        Debug::LogFormat("[{0}] downloadSpeed : {1}kbps", name, speedValue);
        // Asked again because the request may end in the same frame as the cancel; even a complete
        // transfer is then thrown away.
        if (cancelled || AssetbundleManager::IsCancel()) {
          Engine::Files::Delete(temporary);
          errorMessage.clear();
          load = false;
          break;
        }
        if (request.Result() == Engine::WebRequestResult::Success) {
          try {
            assetbundleSize = ContentLength(request);
            if (!isDownloadHandlerFile) Engine::Files::WriteAllBytes(temporary, request.Data());
            errorMessage = Commit(name, temporary, assetbundleSize, hash, [&handler, &temporary] {
              return handler ? handler->Digest() : FileMd5(temporary);
            });
            // Must follow Commit: a hash recorded first would vouch for a bundle that may still be
            // rejected. If this write fails, IsDownloaded stays false and the bundle is fetched
            // again.
            if (errorMessage.empty() && !SaveHash(name, hash))
              errorMessage = "the hash file cannot be written";
          } catch (const std::exception& e) {
            errorMessage = e.what();
          }
          // Leaves the loop with an empty error, which is what keeps loading on further down.
          if (errorMessage.empty()) break;
        } else {
          errorMessage = request.Error();
        }
      }
      // The next attempt starts from the first byte; a partial file is not continued.
      Engine::Files::Delete(temporary);
      bool transport = errorMessage.find("HTTP/") == std::string::npos;
      Debug::LogWarningFormat("isNetworkError : {0}, isHttpError : {1}, retry {2} : {3}", transport,
                              !transport, attempt, errorMessage);
      co_await Engine::WaitForSeconds(1.0f);
      // A cancel during the pause ends the routine here, before another request is sent.
      if (AssetbundleManager::IsCancel()) {
        errorMessage.clear();
        load = false;
        break;
      }
    }
    if (!errorMessage.empty()) load = false;
  }
  if (load && isLoadAssetBundle) {
    // LoadAsset sets isDone itself once the bundle is open; setting it earlier would let the
    // caller read the results too soon.
    co_await LoadAsset(name, hash);
  } else {
    isDone = true;
  }
}

Engine::Routine StorageAssetbundleInfo::LoadAsset(std::string name, Engine::Hash128) {
  // Needs a lower-case name and a stored file, but does not compare the version: the hash
  // parameter is unused.
  if (!ContentNames::IsSafeName(name) || !Engine::Files::FileExists(BundleFileOf(name))) {
    errorMessage = "Failed to load Asset [" + name + "]";
    Debug::LogError(errorMessage);
    isDone = true;
    co_return;
  }
  auto request = Engine::AssetBundle::LoadFromFileAsync(BundleFileOf(name));
  while (!request.IsDone()) {
    progressValue = request.progress();
    co_await Engine::NextFrame();
  }
  assetBundle = request.assetBundle();
  isDone = true;
}

// Opens whatever version is stored and downloads nothing, so a caller that needs a certain version
// asks IsDownloaded first.
Engine::Routine StorageAssetbundleInfo::LoadAssetbundle(std::string name, Engine::Hash128 hash) {
  ResetResults();
  co_await LoadAsset(ContentNames::Lower(name), hash);
}

}  // namespace AssetBundleManager

#pragma once
// The back end that downloads the manifest and each bundle through signed URLs into
// "<persistent>/AssetData": the manifest copy "assetbundle.manifest" and one folder per bundle
// holding the bundle file and its hash file "<name>_hash" (the byte 0x20 and the manifest hash as
// 32 hex digits). A bundle counts as stored only when both files are there and the hash matches.
//
// A transfer goes to a temporary file in the bundle's folder; it is checked (length against
// Content-Length, the MD5 against the file list's hash where that gives one) and renamed into
// place, and only then is the hash file written, so a killed or broken download never leaves a
// bundle that counts as stored. Each transfer is tried up to `reTryCount` times, 1 second apart.
#include <functional>
#include <string>

#include "content/bundles/AssetbundleInfoBase.h"

namespace AssetBundleManager {

class StorageAssetbundleInfo : public AssetbundleInfoBase {
 public:
  explicit StorageAssetbundleInfo(AssetbundleManager& manager);

  bool IsLoadAssetBundle() const override { return isLoadAssetBundle; }
  void SetIsLoadAssetBundle(bool load) override { isLoadAssetBundle = load; }
  bool IsDownloadHandlerFile() const { return isDownloadHandlerFile; }
  void SetIsDownloadHandlerFile(bool stream) { isDownloadHandlerFile = stream; }
  const std::string& StoragePath() const { return storagePath; }

  void ClearCache() override;
  bool ClearCachedVersion(const std::string& name, const Engine::Hash128& hash) override;
  Engine::Routine DownloadAssetbundleManifest() override;
  Engine::Routine DownloadAssetbundle(std::string name, Engine::Hash128 hash) override;
  Engine::Routine CheckAssetbundleSize(std::string name, Engine::Hash128 hash) override;
  Engine::Routine LoadAssetbundle(std::string name, Engine::Hash128 hash) override;
  bool IsDownloaded(const std::string& name, const Engine::Hash128& hash) override;

  // The trimmed text of the hash file; empty when it cannot be read.
  std::string GetHash(const std::string& name);
  bool SaveHash(const std::string& name, const Engine::Hash128& hash);
  // Removes a stored bundle whose file is shorter than `size`.
  void CheckFileSize(const std::string& name, const Engine::Hash128& hash, int64_t size);
  // Deletes a folder tree inside the storage folder; false (logged) otherwise.
  bool RemoveDirectory(const std::string& path);
  // Makes every file below a folder of the storage folder, at any depth, a plain file its owner
  // may read and write again.
  void ChangeFileAttribute(const std::string& path);
  Engine::Routine LoadAsset(std::string name, Engine::Hash128 hash);

  // Attempts per transfer.
  int reTryCount = 10;

 private:
  std::string FolderOf(const std::string& name) const;
  std::string BundleFileOf(const std::string& name) const;
  std::string HashFileOf(const std::string& name) const;
  // Checks the received file and moves it into place; empty on success, else why not.
  // `digest` gives the MD5 of the received file when the file list asks for a check. Without an
  // MD5 in the file list the bundle's content is held to the manifest's `hash`; with neither, the
  // bundle is taken unchecked and the log says so.
  std::string Commit(const std::string& name, const std::string& temporary, int64_t announced,
                     const Engine::Hash128& hash, const std::function<std::string()>& digest);

  std::string storagePath;
  bool isLoadAssetBundle = true;
  bool isDownloadHandlerFile = true;
};

}  // namespace AssetBundleManager

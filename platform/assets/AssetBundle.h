#pragma once
// Content bundles: zip archives of asset files (read with libzip), imported as the built-in
// resources are. Assets are found by name in any case: the file name without extension
// ("pageend") or the path inside the bundle with or without extension
// ("BookPageCommon/Pages/PageEnd"). A set of bundles is described by a manifest bundle holding
// the entry "AssetBundleManifest": every bundle's name, 128-bit hash and dependencies.
#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/assets/Asset.h"

struct zip;

namespace Engine {

// A 128-bit content hash, written as 32 lower-case hex digits.
struct Hash128 {
  std::array<uint8_t, 16> bytes{};
  // FormatException unless exactly 32 hex digits.
  static Hash128 Parse(std::string_view hex);
  static Hash128 Compute(std::span<const uint8_t> data);
  std::string ToString() const;
  bool isValid() const;
  friend bool operator==(const Hash128&, const Hash128&) = default;
};

class AssetBundleManifest : public Asset {
 public:
  struct Entry {
    Hash128 hash;
    std::vector<std::string> dependencies;
  };
  AssetBundleManifest(std::string name, std::map<std::string, Entry> bundles)
      : Asset(std::move(name)), bundles_(std::move(bundles)) {}
  // {"bundles": {"<name>": {"hash": "<32 hex>", "dependencies": ["<name>", ...]}}}; FormatException when
  // broken.
  static std::shared_ptr<AssetBundleManifest> FromJson(const nlohmann::json& json, std::string name);
  nlohmann::json ToJson() const;
  AssetType Type() const override { return AssetType::AssetBundleManifest; }

  std::vector<std::string> GetAllAssetBundles() const;
  // An invalid (all-zero) hash for a bundle the manifest does not list.
  Hash128 GetAssetBundleHash(std::string_view bundle) const;
  std::vector<std::string> GetDirectDependencies(std::string_view bundle) const;
  // Dependencies of dependencies too, each once, nearest first.
  std::vector<std::string> GetAllDependencies(std::string_view bundle) const;

 private:
  std::map<std::string, Entry> bundles_;
};

class AssetBundle;

// A running or finished bundle open (LoadFromFileAsync). Copies share it.
class AssetBundleCreateRequest {
 public:
  bool IsDone() const;
  bool isDone() const { return IsDone(); }
  float progress() const;
  // The bundle, or nullptr when it could not be opened (the reason is logged); waits when running.
  std::shared_ptr<AssetBundle> assetBundle() const;

 private:
  friend class AssetBundle;
  std::shared_ptr<std::atomic<float>> progress_;
  std::shared_future<std::shared_ptr<AssetBundle>> result_;
};

// A running or finished asset load from a bundle. Copies share it.
class AssetBundleRequest {
 public:
  bool IsDone() const;
  bool isDone() const { return IsDone(); }
  float progress() const { return IsDone() ? 1.0f : 0.0f; }
  std::shared_ptr<Asset> asset() const;
  std::vector<std::shared_ptr<Asset>> allAssets() const;
  template <class T>
  std::shared_ptr<T> As() const {
    return AssetAs<T>(asset());
  }

 private:
  friend class AssetBundle;
  std::shared_future<std::vector<std::shared_ptr<Asset>>> result_;
};

class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
 public:
  ~AssetBundle();
  AssetBundle(const AssetBundle&) = delete;
  AssetBundle& operator=(const AssetBundle&) = delete;

  // InvalidDataException for a file that is no readable zip, IOException when it cannot be read,
  // InvalidOperationException when a bundle of the same name is loaded already.
  static std::shared_ptr<AssetBundle> Open(const std::filesystem::path& file);
  static std::shared_ptr<AssetBundle> OpenMemory(std::vector<uint8_t> bytes, std::string name);
  // The engine's forms: nullptr with the reason logged instead of an exception.
  static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& file);
  static std::shared_ptr<AssetBundle> LoadFromMemory(std::vector<uint8_t> bytes, std::string name);
  static AssetBundleCreateRequest LoadFromFileAsync(const std::filesystem::path& file);

  static std::vector<std::shared_ptr<AssetBundle>> GetAllLoadedAssetBundles();
  static void UnloadAllAssetBundles(bool unloadAllObjects);

  const std::string& name() const { return name_; }
  // Lower-case paths of every asset file in the bundle.
  std::vector<std::string> GetAllAssetNames() const;
  bool Contains(std::string_view assetName) const;

  // The first asset of the kind in the entry named `assetName`; nullptr (logged when the entry is
  // broken) otherwise, and always after Unload. An entry claiming more bytes than its compressed
  // data can give, or over 512 MiB, is broken.
  std::shared_ptr<Asset> LoadAsset(std::string_view assetName, AssetType type = AssetType::Any);
  template <class T>
  std::shared_ptr<T> LoadAsset(std::string_view assetName) {
    for (auto& a : LoadEntryAssets(assetName))
      if (auto t = AssetAs<T>(a)) return t;
    return nullptr;
  }
  AssetBundleRequest LoadAssetAsync(std::string_view assetName, AssetType type = AssetType::Any);
  std::vector<std::shared_ptr<Asset>> LoadAllAssets(AssetType type = AssetType::Any);
  template <class T>
  std::vector<std::shared_ptr<T>> LoadAllAssets() {
    std::vector<std::shared_ptr<T>> out;
    for (auto& a : LoadAllAssets())
      if (auto t = AssetAs<T>(a)) out.push_back(std::move(t));
    return out;
  }
  AssetBundleRequest LoadAllAssetsAsync(AssetType type = AssetType::Any);

  // The hash the bundle builder gives its files: MD5 over every file's name and bytes in name order,
  // the index left out; checks a bundle against its manifest. InvalidDataException for a broken
  // entry; the invalid hash once unloaded.
  Hash128 ContentHash();

  // Closes the archive; with `unloadAllLoadedObjects` the assets taken from it are destroyed too.
  void Unload(bool unloadAllLoadedObjects);
  bool isLoaded() const;

 private:
  AssetBundle() = default;
  static std::shared_ptr<AssetBundle> Adopt(zip* archive, std::string name, std::vector<uint8_t> memory,
                                            uint64_t archiveSize);
  static void RegisterLoaded(const std::shared_ptr<AssetBundle>& bundle);
  void ReadEntries();
  std::vector<std::shared_ptr<Asset>> LoadEntryAssets(std::string_view assetName);
  std::vector<std::shared_ptr<Asset>> ImportEntry(const std::string& entry);
  std::vector<uint8_t> ReadEntry(const std::string& entry);
  const std::string* FindEntry(std::string_view assetName) const;

  mutable std::mutex mutex_;
  zip* archive_ = nullptr;
  std::vector<uint8_t> memory_;
  uint64_t archiveSize_ = 0;  // bytes of the archive, the bound of what any entry may hold
  std::string name_;
  std::vector<std::string> entries_;  // asset files, as stored
  mutable std::map<std::string, const std::string*> index_;
  std::map<std::string, std::vector<std::shared_ptr<Asset>>> loaded_;
};

}  // namespace Engine

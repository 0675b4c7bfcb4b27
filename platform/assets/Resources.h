#pragma once
// The built-in resources: a folder tree (`resources/` of the repo, or the one installed beside
// the binary) whose files are loaded by path without extension ("Sounds/sound_button"). More
// folders may follow the first (the pictures and voices the build makes): a path is looked up in
// each in turn, so a file of an earlier folder hides one of the same name in a later one.
// Each file is imported once (AssetImporter) and its assets are shared until unloaded.
// Assets made by code (templates) are registered under a path and found before files.
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Asset.h"

namespace Engine {

// The running or finished load of LoadAsync. Copies share it; routines await it (IsDone).
class ResourceRequest {
 public:
  ResourceRequest() = default;
  bool IsDone() const;
  bool isDone() const { return IsDone(); }
  float progress() const { return IsDone() ? 1.0f : 0.0f; }
  // The asset, or nullptr when none was found; waits for the load when it is still running.
  std::shared_ptr<Asset> asset() const;
  template <class T>
  std::shared_ptr<T> As() const {
    return AssetAs<T>(asset());
  }
  // The path the request was made with.
  const std::string& path() const { return path_; }

 private:
  friend class Resources;
  std::string path_;
  std::shared_future<std::shared_ptr<Asset>> result_;
};

class Resources {
 public:
  // The first of the folders.
  static std::filesystem::path Root();
  // The folders, first to last.
  static std::vector<std::filesystem::path> Roots();
  // Also empties the cache of loaded files. SetRoot leaves that one folder alone.
  static void SetRoot(std::filesystem::path root);
  static void SetRoots(std::vector<std::filesystem::path> roots);

  // The first asset of the file at `path` of the kind asked; nullptr when there is none.
  // A path that leaves the root ("..") finds nothing. A broken file is logged and gives nullptr.
  static std::shared_ptr<Asset> Load(std::string_view path, AssetType type = AssetType::Any);
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path) {
    return AssetAs<T>(
        LoadMatching(path, [](const Asset& a) { return dynamic_cast<const T*>(&a) != nullptr; }));
  }

  // Every asset of the kind in the folder at `path` (and its subfolders, by path order), or the
  // assets of the file at `path` (a texture and its sprites).
  static std::vector<std::shared_ptr<Asset>> LoadAll(std::string_view path, AssetType type = AssetType::Any);
  template <class T>
  static std::vector<std::shared_ptr<T>> LoadAll(std::string_view path) {
    std::vector<std::shared_ptr<T>> out;
    for (auto& a : LoadAll(path))
      if (auto t = AssetAs<T>(a)) out.push_back(std::move(t));
    return out;
  }

  // Loads on a worker thread.
  static ResourceRequest LoadAsync(std::string_view path, AssetType type = AssetType::Any);

  static void Register(std::string_view path, std::shared_ptr<Asset> asset);
  static void Unregister(std::string_view path);

  // Forgets the file the asset came from and destroys the asset.
  static void UnloadAsset(const std::shared_ptr<Asset>& asset);
  // Forgets every loaded file whose assets nobody else holds and none of which is marked
  // DontUnloadUnusedAsset; returns how many.
  static int UnloadUnusedAssets();

  // "a\\b//c/" -> "a/b/c"; empty when the path climbs out ("..").
  static std::string NormalizePath(std::string_view path);

 private:
  using Predicate = bool (*)(const Asset&);
  static std::shared_ptr<Asset> LoadMatching(std::string_view path, Predicate match);
  static std::shared_ptr<Asset> LoadMatchingType(std::string_view path, AssetType type);
};

// Points the resources at another folder for a scope (tests).
class ScopedResourceRoot {
 public:
  explicit ScopedResourceRoot(std::filesystem::path root) : saved_(Resources::Roots()) {
    Resources::SetRoot(std::move(root));
  }
  ~ScopedResourceRoot() { Resources::SetRoots(saved_); }
  ScopedResourceRoot(const ScopedResourceRoot&) = delete;
  ScopedResourceRoot& operator=(const ScopedResourceRoot&) = delete;

 private:
  std::vector<std::filesystem::path> saved_;
};

}  // namespace Engine

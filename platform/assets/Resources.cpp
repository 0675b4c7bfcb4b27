/*
 * Finds assets by path, first among those registered by code, then in files below the resource
 * folders, and caches what it imports. Single loads normalise the path and go through Find;
 * LoadAll walks folders itself and adds the registered assets at the end. The folder list is
 * shared by the process while the caches belong to a world, and each has its own mutex. Importing
 * and making run with those mutexes released, so a maker can load other assets.
 */
#include "platform/assets/Resources.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <mutex>

#include "platform/assets/AssetImporter.h"
#include "platform/assets/LazyAssets.h"
#include "platform/assets/Texture2D.h"
#include "platform/device/Files.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/PerWorld.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

// The assets in the importer's order, which decides the first match in Find. The list is empty
// when the import failed.
struct LoadedFile {
  std::vector<std::shared_ptr<Asset>> assets;
};

// Where the built-in resources are belongs to the install, so to the process, like the install's
// folders: a test's resource root holds through the world resets it makes.
struct RootFolder {
  std::mutex mutex;
  std::vector<fs::path> roots;
  // False until the folders are given or first asked for; Roots then fills in the defaults.
  bool set = false;
};

RootFolder& TheRoot() {
  static RootFolder root;
  return root;
}

// The mutex guards the three maps. A path is in `registered` or in `lazy`, never both: each
// function that adds to one erases it from the other under the same lock.
struct State {
  std::mutex mutex;
  // Key: the file's path below the root, with its extension.
  std::map<std::string, std::shared_ptr<LoadedFile>> files;
  std::map<std::string, std::shared_ptr<Asset>> registered;
  // Made on their first load, then registered.
  struct Lazy {
    // Held while the maker runs, and guards `asset` and `made`. A maker must not load its own
    // path, since the same thread would lock this mutex twice.
    std::mutex making;
    std::function<std::shared_ptr<Asset>()> make;
    std::shared_ptr<Asset> asset;
    // Separate from `asset` because a maker may give nullptr, which still counts as made.
    bool made = false;
  };
  std::map<std::string, std::shared_ptr<Lazy>> lazy;
};

// Makes a lazily registered asset (once, outside the state's lock, since makers load too) and
// registers it unless the path was registered or dropped meanwhile.
std::shared_ptr<Asset> Make(State& s, const std::string& path, const std::shared_ptr<State::Lazy>& lazy) {
  std::shared_ptr<Asset> asset;
  {
    std::lock_guard making(lazy->making);
    // A thread that waited for the mutex finds the work done and takes the same asset.
    if (!lazy->made) {
      try {
        lazy->asset = lazy->make();
        lazy->made = true;
      } catch (const std::exception& e) {
        Log::Exception(e, "Resources", true);
        return nullptr;
      }
    }
    asset = lazy->asset;
  }
  std::lock_guard lock(s.mutex);
  auto it = s.lazy.find(path);
  // Compares the pointer, not just the path: if the path got a new maker while this one ran, the
  // new one must stay. The caller still receives the asset made here.
  if (it != s.lazy.end() && it->second == lazy) {
    s.lazy.erase(it);
    s.registered[path] = asset;
  }
  return asset;
}

// What one world loaded and registered; loads on pool threads hold the state while they use it.
PerWorld<State> resources;

// Callers keep the returned pointer for as long as they use the reference taken from it, so the
// state outlives a world reset in the middle of a load.
std::shared_ptr<State> S() { return resources.Share(); }

// The committed resources, then what the build generated beside them (pictures, voices).
std::vector<fs::path> DefaultRoots() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    fs::path beside = exe.parent_path() / "resources";
    // The second folder is not checked for existence; lookups in a missing folder simply find no
    // files.
    if (fs::is_directory(beside, ec)) return {beside, exe.parent_path() / "generated-resources"};
  }
#ifdef LUMENO_GENERATED_RESOURCES_DIR
  return {fs::path(LUMENO_RESOURCES_DIR), fs::path(LUMENO_GENERATED_RESOURCES_DIR)};
#else
  return {fs::path(LUMENO_RESOURCES_DIR)};
#endif
}

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// The name of a file without its last extension, and that extension.
std::pair<std::string, std::string> SplitName(const std::string& fileName) {
  size_t dot = fileName.rfind('.');
  // A leading dot does not start an extension: ".png" gives {".png", ""}, while "a.b.png" gives
  // {"a.b", ".png"}.
  if (dot == std::string::npos || dot == 0) return {fileName, ""};
  return {fileName.substr(0, dot), fileName.substr(dot)};
}

std::vector<uint8_t> ReadFile(const fs::path& path) {
  try {
    return Files::ReadAllBytes(path);
  } catch (const IOException&) {
    // Rethrown with the path, so that the line LoadFile logs tells which file failed.
    throw IOException("Cannot open " + path.string());
  }
}

// Files below `dir` whose name without extension is `stem` (exact case first, then any case).
std::vector<fs::path> FilesNamed(const fs::path& dir, const std::string& stem) {
  std::vector<fs::path> exact, anyCase;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return {};
  std::string lowerStem = Lower(stem);
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    if (!entry.is_regular_file(ec)) continue;
    std::string name = entry.path().filename().string();
    if (AssetImporter::IsMetaFile(name)) continue;
    std::string fileStem = SplitName(name).first;
    if (fileStem == stem)
      exact.push_back(entry.path());
    else if (Lower(fileStem) == lowerStem)
      anyCase.push_back(entry.path());
  }
  // Directory order is unspecified; sorting makes "a.jpg" come before "a.png" on each run.
  std::sort(exact.begin(), exact.end());
  std::sort(anyCase.begin(), anyCase.end());
  exact.insert(exact.end(), anyCase.begin(), anyCase.end());
  return exact;
}

// `layer` is the root's place among the roots: files of later roots are kept apart in the cache.
std::shared_ptr<LoadedFile> LoadFile(const fs::path& root, const fs::path& file, size_t layer = 0) {
  std::string key = fs::relative(file, root).generic_string();
  // Keys are relative to their root, so equal paths in two roots would collide: "Sounds/a.ogg" in
  // the second root becomes "1:Sounds/a.ogg".
  if (layer > 0) key = std::to_string(layer) + ":" + key;
  auto held = S();
  State& s = *held;
  {
    std::lock_guard lock(s.mutex);
    auto it = s.files.find(key);
    if (it != s.files.end()) return it->second;
  }
  // Imports without the lock, so a slow file does not block other loads; the price is that two
  // threads may import the same file at once.
  auto loaded = std::make_shared<LoadedFile>();
  try {
    nlohmann::json meta;
    fs::path metaPath = file;
    // Appended to the full name, so files that differ just in extension have separate settings.
    metaPath += AssetImporter::kMetaSuffix;
    std::error_code ec;
    bool hasMeta = fs::exists(metaPath, ec);
    if (hasMeta) {
      auto bytes = ReadFile(metaPath);
      // Parsing with exceptions off gives a discarded value on bad JSON, which becomes an error
      // naming the file.
      meta = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
      if (meta.is_discarded())
        throw FormatException("The import settings " + metaPath.string() + " are not JSON.");
    }
    auto [stem, extension] = SplitName(file.filename().string());
    loaded->assets = AssetImporter::Import(stem, extension, ReadFile(file), hasMeta ? &meta : nullptr);
  } catch (const std::exception& e) {
    // The empty result is cached below like a good one, so a broken file is logged once and not
    // read again until the cache drops it.
    Log::Error("Resources: cannot load " + key + ": " + e.what());
  }
  std::lock_guard lock(s.mutex);
  // Another thread may have loaded it meanwhile; the first one stays.
  auto [it, inserted] = s.files.emplace(key, loaded);
  return it->second;
}

// The folder at `relative` below `root`, matching each segment in any case when the exact one is missing.
fs::path ResolveFolder(const fs::path& root, const fs::path& relative) {
  fs::path at = root;
  std::error_code ec;
  for (const auto& segment : relative) {
    // The exact name is tried first, which avoids listing the folder and settles the choice when
    // two names differ just in case.
    if (fs::is_directory(at / segment, ec)) {
      at /= segment;
      continue;
    }
    std::string wanted = Lower(segment.string());
    fs::path found;
    for (const auto& entry : fs::directory_iterator(at, ec))
      if (entry.is_directory(ec) && Lower(entry.path().filename().string()) == wanted) {
        found = entry.path();
        break;
      }
    // The result need not exist; callers test it with is_directory before listing it.
    if (found.empty()) return at / segment;
    at = found;
  }
  return at;
}

// Returns the first asset that `match` accepts. Files sharing a stem are tried in turn, and a file
// without a matching asset does not end the search, so a later root can still supply one.
template <class Match>
std::shared_ptr<Asset> Find(const std::string& path, Match match) {
  auto held = S();
  State& s = *held;
  std::shared_ptr<State::Lazy> lazyOne;
  {
    std::lock_guard lock(s.mutex);
    auto it = s.registered.find(path);
    // A registered path settles the search even when its asset is null or of another kind: files
    // of that name are not tried.
    if (it != s.registered.end()) return it->second && match(*it->second) ? it->second : nullptr;
    if (auto lazy = s.lazy.find(path); lazy != s.lazy.end()) lazyOne = lazy->second;
  }
  if (lazyOne) {
    // Called after the lock above is released, because Make takes the same mutex itself.
    auto asset = Make(s, path, lazyOne);
    return asset && match(*asset) ? asset : nullptr;
  }
  if (path.empty()) return nullptr;
  fs::path relative(path);
  auto roots = Resources::Roots();
  for (size_t layer = 0; layer < roots.size(); ++layer) {
    const fs::path& root = roots[layer];
    fs::path folder = ResolveFolder(root, relative.parent_path());
    for (const auto& file : FilesNamed(folder, relative.filename().string()))
      for (const auto& asset : LoadFile(root, file, layer)->assets)
        if (match(*asset)) return asset;
  }
  return nullptr;
}

}  // namespace

bool ResourceRequest::IsDone() const {
  // A request without a load counts as done, so waiting on a default-constructed one ends at once.
  // The zero timeout polls without blocking.
  return !result_.valid() || result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::shared_ptr<Asset> ResourceRequest::asset() const { return result_.valid() ? result_.get() : nullptr; }

std::vector<fs::path> Resources::Roots() {
  RootFolder& r = TheRoot();
  std::lock_guard lock(r.mutex);
  // The defaults are worked out once, under the lock. Callers get a copy that a later SetRoots
  // cannot change under them.
  if (!r.set) {
    r.roots = DefaultRoots();
    r.set = true;
  }
  return r.roots;
}

fs::path Resources::Root() { return Roots().front(); }

void Resources::SetRoot(fs::path root) { SetRoots({std::move(root)}); }

void Resources::SetRoots(std::vector<fs::path> roots) {
  // Root() takes the first entry, so the list must never be empty.
  if (roots.empty()) throw ArgumentException("At least one folder is needed.", "roots");
  {
    RootFolder& r = TheRoot();
    std::lock_guard lock(r.mutex);
    r.roots = std::move(roots);
    r.set = true;
  }
  auto held = S();
  std::lock_guard lock(held->mutex);
  // Cached keys do not name their root, so an old entry would answer for a file of the new
  // folders. Registered and lazy assets stay.
  held->files.clear();
}

std::string Resources::NormalizePath(std::string_view path) {
  std::string out;
  size_t i = 0;
  // The index may equal the size for one last empty segment; end + 1 then passes it and stops the
  // loop. "./a//b" gives "a/b".
  while (i <= path.size()) {
    size_t end = path.find_first_of("/\\", i);
    if (end == std::string_view::npos) end = path.size();
    std::string_view segment = path.substr(i, end - i);
    // Only a whole segment counts, so "a..b" is kept; "a/../b" is refused although it would stay
    // inside.
    if (segment == "..") return {};
    if (!segment.empty() && segment != ".") {
      if (!out.empty()) out += '/';
      out += segment;
    }
    i = end + 1;
  }
  return out;
}

std::shared_ptr<Asset> Resources::LoadMatching(std::string_view path, Predicate match) {
  Root();
  return Find(NormalizePath(path), match);
}

std::shared_ptr<Asset> Resources::LoadMatchingType(std::string_view path, AssetType type) {
  Root();
  return Find(NormalizePath(path), [type](const Asset& a) { return a.IsA(type); });
}

std::shared_ptr<Asset> Resources::Load(std::string_view path, AssetType type) {
  return LoadMatchingType(path, type);
}

std::vector<std::shared_ptr<Asset>> Resources::LoadAll(std::string_view rawPath, AssetType type) {
  std::string path = NormalizePath(rawPath);
  std::vector<std::shared_ptr<Asset>> out;
  // An empty result can mean the whole tree or a refused path; ".." in the raw text tells them
  // apart.
  if (path.empty() && !rawPath.empty() && rawPath.find("..") != std::string_view::npos) return out;
  auto roots = Roots();
  // Below the folder, the lower-case path without extension of each file an earlier root gave.
  std::vector<std::string> taken;
  for (size_t layer = 0; layer < roots.size(); ++layer) {
    const fs::path& root = roots[layer];
    fs::path full = ResolveFolder(root, path);
    std::error_code ec;
    std::vector<fs::path> files;
    // A folder takes precedence over a file of the same name within this root.
    if (fs::is_directory(full, ec)) {
      for (auto it = fs::recursive_directory_iterator(full, ec);
           !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec) && !AssetImporter::IsMetaFile(it->path().filename().string()))
          files.push_back(it->path());
      std::sort(files.begin(), files.end());
    } else if (!path.empty()) {
      fs::path relative(path);
      files = FilesNamed(ResolveFolder(root, relative.parent_path()), relative.filename().string());
    }
    std::vector<std::string> mine;
    for (const auto& file : files) {
      fs::path stem = fs::relative(file, full.parent_path(), ec);
      stem.replace_extension();
      std::string name = Lower(stem.generic_string());
      if (std::find(taken.begin(), taken.end(), name) != taken.end()) continue;
      // Kept apart from `taken` until the root is finished, so files of one root that share a
      // stem, such as "a.json" and "a.png", do not hide each other.
      mine.push_back(name);
      for (const auto& asset : LoadFile(root, file, layer)->assets)
        if (asset->IsA(type)) out.push_back(asset);
    }
    taken.insert(taken.end(), mine.begin(), mine.end());
  }
  {
    auto held = S();
    State& s = *held;
    // The slash keeps "Sounds" from matching "Sounds2/a"; an empty prefix matches all keys.
    std::string prefix = path.empty() ? "" : path + "/";
    std::vector<std::pair<std::string, std::shared_ptr<State::Lazy>>> toMake;
    {
      std::lock_guard lock(s.mutex);
      for (const auto& [key, lazy] : s.lazy)
        if (key == path || key.starts_with(prefix)) toMake.emplace_back(key, lazy);
    }
    // Runs on a copied list, because Make locks the mutex and erases from the map being scanned.
    // The assets made then turn up in the scan of `registered`.
    for (const auto& [key, lazy] : toMake) Make(s, key, lazy);
    std::lock_guard lock(s.mutex);
    for (const auto& [key, asset] : s.registered)
      if (asset && asset->IsA(type) && (key == path || key.starts_with(prefix))) out.push_back(asset);
  }
  return out;
}

ResourceRequest Resources::LoadAsync(std::string_view path, AssetType type) {
  ResourceRequest request;
  request.path_ = std::string(path);
  // Settles the default folders on the calling thread before the worker starts.
  Root();
  request.result_ =
      std::async(std::launch::async, [p = request.path_, type] { return Load(p, type); }).share();
  return request;
}

void Resources::Register(std::string_view path, std::shared_ptr<Asset> asset) {
  auto held = S();
  State& s = *held;
  std::lock_guard lock(s.mutex);
  std::string key = NormalizePath(path);
  // Without this, a maker still waiting here could later replace the asset; one already running
  // finds its entry gone and leaves this one alone.
  s.lazy.erase(key);
  s.registered[key] = std::move(asset);
}

void RegisterLazyAsset(std::string_view path, std::function<std::shared_ptr<Asset>()> make) {
  auto held = S();
  State& s = *held;
  auto lazy = std::make_shared<State::Lazy>();
  lazy->make = std::move(make);
  std::lock_guard lock(s.mutex);
  std::string key = Resources::NormalizePath(path);
  // Find looks at registered assets first, so an old one would keep the maker from ever running.
  s.registered.erase(key);
  s.lazy[key] = std::move(lazy);
}

void Resources::Unregister(std::string_view path) {
  auto held = S();
  State& s = *held;
  std::lock_guard lock(s.mutex);
  s.lazy.erase(NormalizePath(path));
  s.registered.erase(NormalizePath(path));
}

void Resources::UnloadAsset(const std::shared_ptr<Asset>& asset) {
  if (!asset) return;
  auto held = S();
  State& s = *held;
  {
    std::lock_guard lock(s.mutex);
    for (auto it = s.files.begin(); it != s.files.end(); ++it)
      if (std::find(it->second->assets.begin(), it->second->assets.end(), asset) !=
          it->second->assets.end()) {
        // Drops the whole file with its other assets, so the next load imports it afresh.
        s.files.erase(it);
        break;
      }
  }
  asset->Destroy();
}

int Resources::UnloadUnusedAssets() {
  auto held = S();
  State& s = *held;
  std::lock_guard lock(s.mutex);
  int removed = 0;
  for (auto it = s.files.begin(); it != s.files.end();) {
    // Sprites hold their texture: count holders beyond the file and its own sprites.
    bool used = false;
    for (const auto& a : it->second->assets) {
      // One holder is the file's own list. A texture with 3 sprites in its file has 4 holders of
      // its own; a count of 5 means somebody outside uses it.
      long own = 1;
      for (const auto& b : it->second->assets)
        if (auto sprite = AssetAs<Sprite>(b); sprite && sprite->texture() == a) ++own;
      // One used asset keeps the whole file. The sprite pointers from the loop above are gone by
      // now and do not add to the count.
      if (a.use_count() > own || HasFlags(a->hideFlags(), HideFlags::DontUnloadUnusedAsset)) used = true;
    }
    if (used) {
      ++it;
    } else {
      // Files with an empty asset list, such as failed imports, also go and are counted, so they
      // can be tried again.
      it = s.files.erase(it);
      ++removed;
    }
  }
  return removed;
}

}  // namespace Engine

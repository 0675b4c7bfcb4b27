/*
 * Answers asset loads from per-world tables of bundles, pending requests, loaded assets and
 * reference counts. A synchronous load tries the loaded table, then the bundles in the order
 * added, then the link's resource path; the asynchronous form also joins a request already running
 * for the same path. A pending request moves to the loaded table through a done callback that
 * SaveLoadRequest adds. Loading by itself counts no reference: RegisterReferencedAsset and
 * UnloadAsset keep that tally and have to be called in pairs.
 */
#include "books/reader/AssetLoader.h"

#include <algorithm>

#include "books/reader/AssetLink.h"
#include "books/reader/BookLaunchState.h"
#include "engine/debug/Debug.h"
#include "engine/resources/Resources.h"
#include "platform/assets/Resources.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/PerWorld.h"
#include "platform/runtime/Text.h"

namespace VeskBook2::Assets {

namespace {

struct State {
  std::vector<std::shared_ptr<Engine::AssetBundle>> assetBundles;
  std::map<std::string, AssetLoadRequestPtr> loadingAssets;
  std::vector<std::pair<std::string, std::shared_ptr<Engine::Asset>>> loadedAssets;
  // Keyed by instance id. A record exists only while its count is above zero: the first
  // registration creates it and the UnloadAsset that reaches zero erases it.
  std::map<int, ReferencedAsset> referencedAssets;
};
Engine::PerWorld<State> state;

// A shared pointer can outlive the asset's content, so a destroyed asset counts as absent even
// while someone still holds it.
bool Exists(const std::shared_ptr<Engine::Asset>& asset) { return asset && !asset->IsDestroyed(); }

// The path must match exactly, case included. An entry whose asset was destroyed reads as not
// loaded, which lets the next load fetch it again and overwrite the entry.
std::shared_ptr<Engine::Asset> Loaded(const std::string& path) {
  for (auto& [key, asset] : state->loadedAssets)
    if (key == path) return Exists(asset) ? asset : nullptr;
  return nullptr;
}

// Keeps one entry per path. Loaded stops at the first match, so a second entry for the same path
// would never be seen.
void EnterLoaded(const std::string& path, std::shared_ptr<Engine::Asset> asset) {
  for (auto& entry : state->loadedAssets)
    if (entry.first == path) {
      entry.second = std::move(asset);
      return;
    }
  state->loadedAssets.emplace_back(path, std::move(asset));
}

// Frees the asset's content. Content made by code and marked to stay (the built-in sample book)
// has nothing to read it back from, so it is kept.
void UnloadFromMemory(const std::shared_ptr<Engine::Asset>& asset) {
  if (Engine::HasFlags(asset->hideFlags(), Engine::HideFlags::DontUnloadUnusedAsset)) return;
  Engine::Resources::UnloadAsset(asset);
}

bool RefusedLink(const IAssetLink& link) {
  if (!link.IsRefused()) return false;
  Debug::LogError(Engine::Format("Unable to load the asset from resources: {0}", link.AssetPath()));
  return true;
}

}  // namespace

void AssetLoader::AddAssetBundle(std::shared_ptr<Engine::AssetBundle> bundle) {
  state->assetBundles.push_back(std::move(bundle));
}

// Drops only the list's hold on the bundles. Loaded assets, pending requests and reference counts
// stay as they are.
void AssetLoader::ClearAssetBundle() { state->assetBundles.clear(); }

const std::vector<std::shared_ptr<Engine::AssetBundle>>& AssetLoader::AssetBundles() {
  return state->assetBundles;
}

std::shared_ptr<Engine::Asset> AssetLoader::LoadAsset(const IAssetLink& link, Engine::AssetType type) {
  if (RefusedLink(link)) return nullptr;
  // An asset of another kind under this path ends the load with none; it is not loaded a second
  // time as the kind asked for.
  if (auto loaded = Loaded(link.AssetPath())) return loaded->IsA(type) ? loaded : nullptr;
  for (auto& bundle : state->assetBundles) {
    if (!bundle || !bundle->Contains(link.AssetPath())) continue;
    // The first bundle that contains the path decides, even when it yields none: later bundles and
    // the resources are not tried.
    return bundle->LoadAsset(link.AssetPath(), type);
  }
  if (!link.ResourcePath()) {
    Debug::LogError(Engine::Format("Unable to load the asset from resources: {0}", link.AssetPath()));
    return nullptr;
  }
  // The book filter applies to asynchronous loads only, so a synchronous load can reach any book's
  // resources.
  auto result = ::Resources::Load(*link.ResourcePath(), type);
  if (!Exists(result)) return nullptr;
  EnterLoaded(link.AssetPath(), result);
  return result;
}

AssetLoadRequestPtr AssetLoader::LoadAssetAsync(const IAssetLink& link, Engine::AssetType type) {
  if (RefusedLink(link)) return nullptr;
  // None here means either that nothing is known of the path or that the loaded asset is of
  // another kind; both go on to start a new load.
  if (auto found = FindAssetLoadRequest(link, type)) return found;
  auto lowerPath = Engine::Strings::ToLower(link.AssetPath());
  for (auto& bundle : state->assetBundles) {
    // A bundle is chosen by finding its name in the path, ignoring case, not by asking what it
    // contains. A bundle named "book7" takes ".../Book7/Pages/p1.bytes" and is then asked for the
    // bare asset name, "p1".
    if (!bundle || lowerPath.find(Engine::Strings::ToLower(bundle->name())) == std::string::npos) continue;
    auto operation = bundle->LoadAssetAsync(link.AssetName(), type);
    auto request = std::make_shared<AssetLoadRequest>(std::move(operation), type);
    SaveLoadRequest(link, request);
    return request;
  }
  if (!link.ResourcePath()) {
    Debug::LogError(Engine::Format("Unable to load the asset from resources: {0}", link.AssetPath()));
    return nullptr;
  }
  const auto& resourcePath = *link.ResourcePath();
  auto operation = ::Resources::LoadAsync(resourcePath, type);
  // A path outside the current book gives none without a log line, so callers must expect none
  // here as an ordinary answer.
  if (!PassesBookFilter(resourcePath)) return nullptr;
  auto request = std::make_shared<AssetLoadRequest>(std::move(operation), type);
  SaveLoadRequest(link, request);
  return request;
}

// Passes a path that contains the current book's name or its page source's, ignoring case: for
// "book13", "book501/x.txt" passes, for "book12" it does not. Empty names are skipped because an
// empty string is found in every path. The shared folder name is compared with case.
bool AssetLoader::PassesBookFilter(const std::string& resourcePath) {
  auto lower = Engine::Strings::ToLower(resourcePath);
  const auto& book = Books::BookLaunchState::Current().bookName;
  // Book 13 reads the pages of another book: its page source passes too.
  for (const auto& name : {book, Books::PageSourceName(book)})
    if (!name.empty() && lower.find(Engine::Strings::ToLower(name)) != std::string::npos) return true;
  return resourcePath.find("BookPageCommon") != std::string::npos;
}

std::shared_ptr<Engine::Asset> AssetLoader::FindLoadedAsset(const IAssetLink& link) {
  return Loaded(link.AssetPath());
}

AssetLoadRequestPtr AssetLoader::FindAssetLoadRequest(const IAssetLink& link, Engine::AssetType type) {
  if (auto loaded = Loaded(link.AssetPath())) {
    if (!loaded->IsA(type)) return nullptr;
    return std::make_shared<AssetLoadRequest>(loaded, type);
  }
  auto it = state->loadingAssets.find(link.AssetPath());
  if (it == state->loadingAssets.end()) return nullptr;
  if (it->second->Type() == type) return it->second;
  // The wrapper has no conversion and is not saved: the table keeps the original request, and each
  // caller wanting another kind gets a wrapper of its own.
  return std::make_shared<AssetLoadRequest>(it->second, nullptr, type);
}

void AssetLoader::SaveLoadRequest(const IAssetLink& link, const AssetLoadRequestPtr& request) {
  const std::string path = link.AssetPath();
  // IsDone runs the completion check, so a request that is already finished goes straight to the
  // loaded table and never shows up as loading.
  if (request->IsDone()) {
    if (auto asset = request->Asset()) EnterLoaded(path, asset);
    return;
  }
  state->loadingAssets[path] = request;
  // The request owns its callbacks, so capturing it by shared pointer would make it keep itself
  // alive. The path is copied because the link may be gone by the time the load ends.
  request->AddDoneCallback([path, weak = std::weak_ptr<AssetLoadRequest>(request)] {
    auto it = state->loadingAssets.find(path);
    auto held = weak.lock();
    // Removes the entry only if it is still this request, as a newer one may have taken the path.
    // The local `held` keeps the request alive once the table lets go of it.
    if (it != state->loadingAssets.end() && it->second == held) state->loadingAssets.erase(it);
    if (held)
      if (auto asset = held->Asset()) EnterLoaded(path, asset);
  });
}

void AssetLoader::RegisterReferencedAsset(const std::shared_ptr<Engine::Asset>& asset) {
  if (!asset) return;
  ++state->referencedAssets[asset->GetInstanceID()].referenceCount;
}

// With two links on an asset, the first call lowers the count from 2 to 1 and stops. The second
// reaches 0, erases the record and the loaded entry, and only then frees the content, so no lookup
// can return the freed asset. An asset that UnloadFromMemory keeps still loses both entries.
void AssetLoader::UnloadAsset(const std::shared_ptr<Engine::Asset>& asset) {
  if (!asset) return;
  auto it = state->referencedAssets.find(asset->GetInstanceID());
  if (it == state->referencedAssets.end()) {
    Debug::LogError(Engine::Format(
        "Attempted to unload an asset that was not referenced in the first place: {0}", asset->name()));
    return;
  }
  if (--it->second.referenceCount > 0) return;
  state->referencedAssets.erase(it);
  auto& loaded = state->loadedAssets;
  auto entry = std::find_if(loaded.begin(), loaded.end(), [&](auto& e) { return e.second == asset; });
  if (entry != loaded.end()) loaded.erase(entry);
  UnloadFromMemory(asset);
}

// Unlike UnloadAsset this logs nothing and leaves the loaded table alone; Loaded skips a destroyed
// asset there. True means the asset had no references, even when its flags made UnloadFromMemory
// keep it.
bool AssetLoader::UnloadAssetWithoutReferences(const std::shared_ptr<Engine::Asset>& asset) {
  if (!asset || state->referencedAssets.count(asset->GetInstanceID())) return false;
  UnloadFromMemory(asset);
  return true;
}

int AssetLoader::ReferenceCount(const std::shared_ptr<Engine::Asset>& asset) {
  if (!asset) return 0;
  auto it = state->referencedAssets.find(asset->GetInstanceID());
  return it == state->referencedAssets.end() ? 0 : it->second.referenceCount;
}

bool AssetLoader::IsLoading(const std::string& assetPath) {
  return state->loadingAssets.count(assetPath) > 0;
}

}  // namespace VeskBook2::Assets

/*
 * Turns packed text assets into textures and shares them by path, with a reference count that
 * decides when a texture is destroyed. A TextureAssetLink asks TextureManager for a texture, which
 * finds a loaded one, joins a running load or converts the text, and the link then registers one
 * reference. Unloading the link gives that reference back, and the last one destroys the texture.
 * The tables are kept per world and shared by the links in it, so registering and unloading must
 * stay in balance.
 */
#include "books/reader/TextureManager.h"

#include <algorithm>
#include <map>
#include <vector>

#include "books/reader/CompressedTexture.h"
#include "engine/debug/Debug.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/PerWorld.h"

namespace VeskBook2::Assets {

namespace {

// Loads and textures are keyed by path, references by the texture's instance ID. A texture may be
// loaded and have no references yet, between its conversion and the link's registration.
struct State {
  std::map<std::string, AssetLoadRequestPtr> loadingTextures;
  std::vector<std::pair<std::string, std::shared_ptr<Engine::Texture2D>>> loadedTextures;
  std::map<int, int> referencedTextures;
};
Engine::PerWorld<State> state;

std::shared_ptr<Engine::Texture2D> Loaded(const std::string& path) {
  // A destroyed texture can still have an entry, since UnloadTextureWithoutReferences leaves it in
  // place. It counts as not loaded, and EnterLoaded replaces it on the next conversion.
  for (auto& [key, texture] : state->loadedTextures)
    if (key == path) return texture && !texture->IsDestroyed() ? texture : nullptr;
  return nullptr;
}

void EnterLoaded(const std::string& path, std::shared_ptr<Engine::Texture2D> texture) {
  for (auto& entry : state->loadedTextures)
    if (entry.first == path) {
      entry.second = std::move(texture);
      return;
    }
  state->loadedTextures.emplace_back(path, std::move(texture));
}

}  // namespace

// A load aborted by one link may yield a texture that another link already uses, so it is
// destroyed only when nobody has registered it.
void TextureLoadRequest::UnloadAbortedAsset(const std::shared_ptr<Engine::Asset>& asset) {
  if (auto texture = Engine::AssetAs<Engine::Texture2D>(asset))
    TextureManager::UnloadTextureWithoutReferences(texture);
}

std::shared_ptr<Engine::Texture2D> TextureManager::LoadTexture(const IAssetLink& link) {
  // Returns the shared texture without counting a reference; the caller registers it. Null means
  // that the text was missing or its image could not be decoded.
  if (auto found = FindLoadedTexture(link)) return found;
  auto text = Engine::AssetAs<Engine::TextAsset>(AssetLoader::LoadAsset(link, Engine::AssetType::TextAsset));
  if (!text) return nullptr;
  return ConvertTexture(link, text);
}

AssetLoadRequestPtr TextureManager::LoadTextureAsync(const IAssetLink& link) {
  if (auto found = FindLoadRequest(link)) return found;
  auto inner = AssetLoader::LoadAssetAsync(link, Engine::AssetType::TextAsset);
  if (!inner) return nullptr;
  return ConvertTexture(link, inner);
}

AssetLoadRequestPtr TextureManager::ConvertTexture(const IAssetLink& link,
                                                   const AssetLoadRequestPtr& pending) {
  std::string path = link.AssetPath();
  // The link may be gone when the text arrives: the conversion keeps only what it needs.
  struct PathLink : AssetLinkBase {
    explicit PathLink(const std::string& p) : AssetLinkBase(p.c_str(), {}) {}
  };
  auto request = std::make_shared<TextureLoadRequest>(
      pending,
      [path](std::shared_ptr<Engine::Asset> source) -> std::shared_ptr<Engine::Asset> {
        // The entry goes before the conversion, so a failed one leaves no finished request behind
        // for later loads to join.
        state->loadingTextures.erase(path);
        auto text = Engine::AssetAs<Engine::TextAsset>(source);
        if (!text) return nullptr;
        return ConvertTexture(PathLink(path), text);
      },
      Engine::AssetType::Texture2D);
  state->loadingTextures[path] = request;
  return request;
}

std::shared_ptr<Engine::Texture2D> TextureManager::ConvertTexture(
    const IAssetLink& link, const std::shared_ptr<Engine::TextAsset>& text) {
  CompressedTexture container(std::span<const uint8_t>(text->bytes()));
  auto flags = container.Flags();
  auto format =
      HasFlag(flags, TextureFlags::HasAlpha) ? Engine::TextureFormat::ARGB32 : Engine::TextureFormat::RGB24;
  // The 2 x 2 size is a placeholder, as LoadImage resizes the texture to the decoded picture. Page
  // two's flags, for example, give ARGB32 with mipmaps and repeat wrapping.
  auto texture = Engine::Texture2D::Create(2, 2, format, HasFlag(flags, TextureFlags::UseMipmaps), false);
  texture->filterMode = Engine::FilterMode::Bilinear;
  texture->wrapMode = HasFlag(flags, TextureFlags::WrapRepeat) ? Engine::TextureWrapMode::Repeat
                                                               : Engine::TextureWrapMode::Clamp;
  // The texture stays readable whatever the container asks: pages hit-test their pixels.
  if (!texture->LoadImage(container.TextureData(), false)) {
    // A failed texture is destroyed before it is entered, so the path stays free for another try.
    texture->Destroy();
    return nullptr;
  }
  texture->SetName(text->name());
  EnterLoaded(link.AssetPath(), texture);
  return texture;
}

void TextureManager::RegisterReferencedTexture(const std::shared_ptr<Engine::Texture2D>& texture) {
  // A texture not seen before starts at zero in the map and becomes 1.
  if (texture) ++state->referencedTextures[texture->GetInstanceID()];
}

void TextureManager::UnloadTexture(const std::shared_ptr<Engine::Texture2D>& texture) {
  if (!texture) return;
  auto it = state->referencedTextures.find(texture->GetInstanceID());
  if (it == state->referencedTextures.end()) {
    Debug::LogError(Engine::Format(
        "Attempted to unload a texture that was not referenced in the first place: {0}", texture->name()));
    return;
  }
  // With two links on one texture the count is 2: the first unload leaves 1 and returns here, the
  // second goes on to destroy it.
  if (--it->second > 0) return;
  state->referencedTextures.erase(it);
  auto& loaded = state->loadedTextures;
  // The entry is removed before the texture is destroyed. The search is by texture because the
  // path isn't known here.
  auto entry = std::find_if(loaded.begin(), loaded.end(), [&](auto& e) { return e.second == texture; });
  if (entry != loaded.end()) loaded.erase(entry);
  texture->Destroy();
}

bool TextureManager::UnloadTextureWithoutReferences(const std::shared_ptr<Engine::Texture2D>& texture) {
  // Even one reference blocks the destruction, and the result tells the caller whether it took
  // place.
  if (!texture || state->referencedTextures.count(texture->GetInstanceID())) return false;
  texture->Destroy();
  return true;
}

std::shared_ptr<Engine::Texture2D> TextureManager::FindLoadedTexture(const IAssetLink& link) {
  return Loaded(link.AssetPath());
}

AssetLoadRequestPtr TextureManager::FindLoadRequest(const IAssetLink& link) {
  // A loaded texture is wrapped in a request, so asynchronous callers handle both cases the same
  // way.
  if (auto loaded = Loaded(link.AssetPath()))
    return std::make_shared<TextureLoadRequest>(loaded, Engine::AssetType::Texture2D);
  auto it = state->loadingTextures.find(link.AssetPath());
  if (it == state->loadingTextures.end()) return nullptr;
  // An aborted load keeps its entry until its text arrives; a new load must not share it.
  if (it->second->IsAborted()) {
    state->loadingTextures.erase(it);
    return nullptr;
  }
  return it->second;
}

int TextureManager::ReferenceCount(const std::shared_ptr<Engine::Texture2D>& texture) {
  if (!texture) return 0;
  auto it = state->referencedTextures.find(texture->GetInstanceID());
  return it == state->referencedTextures.end() ? 0 : it->second;
}

std::shared_ptr<Engine::Texture2D> TextureAssetLink::Load() {
  if (!IsCompressed()) {
    Debug::LogWarning(Engine::Format("Loading uncompressed texture: {0}", AssetPath()));
    return AssetLink::Load();
  }
  // A link counts as one reference however often it is loaded: later calls return here before
  // registering again.
  if (texture_) return texture_;
  auto texture = TextureManager::LoadTexture(*this);
  if (texture) {
    texture_ = texture;
    TextureManager::RegisterReferencedTexture(texture);
  }
  return texture;
}

AssetLoadRequestPtr TextureAssetLink::LoadAsync() {
  if (!IsCompressed()) {
    Debug::LogWarning(Engine::Format("Loading uncompressed texture: {0}", AssetPath()));
    return AssetLink::LoadAsync();
  }
  if (texture_) return std::make_shared<TextureLoadRequest>(texture_, Engine::AssetType::Texture2D);
  if (textureRequest_) return textureRequest_;
  auto request = TextureManager::LoadTextureAsync(*this);
  if (!request) return nullptr;
  textureRequest_ = request;
  // A request made from a loaded texture may already be done, so it is completed at once instead
  // of waiting for a callback.
  if (request->IsDone())
    Complete(request);
  else
    request->AddDoneCallback(
        [this, alive = std::weak_ptr<int>(alive_), weak = std::weak_ptr<AssetLoadRequest>(request)] {
          // `this` may only be touched while the link lives, which alive_ tells. The request is
          // held weakly so that its own callback doesn't keep it alive, and the comparison ignores
          // a load that was unloaded or replaced meanwhile.
          if (alive.expired()) return;
          if (auto r = weak.lock(); r && r == textureRequest_) Complete(r);
        });
  return request;
}

void TextureAssetLink::Complete(const AssetLoadRequestPtr& request) {
  // Cleared on failure too, so the link is left without request or texture and a later load tries
  // again.
  textureRequest_ = nullptr;
  if (auto texture = request->AssetAs<Engine::Texture2D>()) {
    texture_ = texture;
    TextureManager::RegisterReferencedTexture(texture);
  }
}

void TextureAssetLink::Unload() {
  if (textureRequest_) {
    // The field is emptied before the abort, so a callback that runs during it no longer matches
    // and can't register the texture.
    auto request = std::move(textureRequest_);
    textureRequest_ = nullptr;
    request->Abort();
  }
  if (IsCompressed() && texture_) {
    // Gives back the single reference this link took; clearing texture_ keeps a second Unload from
    // giving back another.
    TextureManager::UnloadTexture(texture_);
    texture_ = nullptr;
  }
  AssetLink::Unload();
}

}  // namespace VeskBook2::Assets

#pragma once
// Base of every loadable asset (textures, sprites, clips, text, data, fonts, templates).
// Assets are shared: a loader hands out std::shared_ptr and keeps one copy per source entry.
// Destroying an asset releases its content; holders then see IsDestroyed() and an empty asset.
#include <atomic>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/HideFlags.h"

namespace Engine {

// What kind of asset a loader is asked for. `Any` accepts every kind.
enum class AssetType {
  Any = 0,
  TextAsset,
  Texture2D,
  Sprite,
  AudioClip,
  VideoClip,
  Font,
  DataAsset,
  Template,
  RenderTexture,
  AssetBundleManifest,
  SpriteAtlas,
  AnimatorController,
};

std::string_view AssetTypeName(AssetType type);

class Asset : public std::enable_shared_from_this<Asset> {
 public:
  virtual ~Asset() = default;
  Asset(const Asset&) = delete;
  Asset& operator=(const Asset&) = delete;

  virtual AssetType Type() const = 0;
  // True when this asset can stand for `wanted` (a texture is not a sprite, but Any is everything).
  bool IsA(AssetType wanted) const { return wanted == AssetType::Any || wanted == Type(); }

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  int GetInstanceID() const { return instanceId_; }

  // DontUnloadUnusedAsset keeps the asset's file loaded through Resources::UnloadUnusedAssets.
  HideFlags hideFlags() const { return hideFlags_; }
  void SetHideFlags(HideFlags flags) { hideFlags_ = flags; }

  // Frees the content (pixels, samples, bytes); the object stays valid and reports it.
  void Destroy();
  bool IsDestroyed() const { return destroyed_; }

 protected:
  explicit Asset(std::string name);
  virtual void ReleaseContent() {}

 private:
  std::string name_;
  int instanceId_;
  bool destroyed_ = false;
  HideFlags hideFlags_ = HideFlags::None;
};

// The asset as T, or nullptr when it is absent or of another kind.
template <class T>
std::shared_ptr<T> AssetAs(const std::shared_ptr<Asset>& asset) {
  return std::dynamic_pointer_cast<T>(asset);
}

}  // namespace Engine

/*
 * Gives each new asset its name and id, and makes the one-way step to destroyed, in which a
 * subclass's ReleaseContent frees what it holds.
 */
#include "platform/assets/Asset.h"

namespace Engine {

namespace {
// fetch_sub returns the value from before the step, so the first asset gets -1 and the next -2,
// whichever thread builds them.
std::atomic<int> nextAssetId{-1};
}

std::string_view AssetTypeName(AssetType type) {
  switch (type) {
    case AssetType::Any:
      return "Object";
    case AssetType::TextAsset:
      return "TextAsset";
    case AssetType::Texture2D:
      return "Texture2D";
    case AssetType::Sprite:
      return "Sprite";
    case AssetType::AudioClip:
      return "AudioClip";
    case AssetType::VideoClip:
      return "VideoClip";
    case AssetType::Font:
      return "Font";
    case AssetType::DataAsset:
      return "DataAsset";
    case AssetType::Template:
      return "GameObject";
    case AssetType::RenderTexture:
      return "RenderTexture";
    case AssetType::AssetBundleManifest:
      return "AssetBundleManifest";
    case AssetType::SpriteAtlas:
      return "SpriteAtlas";
    case AssetType::AnimatorController:
      return "AnimatorController";
  }
  return "Object";
}

// Negative ids, as the engine gives assets, so they never meet scene-object ids.
Asset::Asset(std::string name) : name_(std::move(name)), instanceId_(nextAssetId.fetch_sub(1)) {}

void Asset::Destroy() {
  if (destroyed_) return;
  // Set first, so that a Destroy reached again from ReleaseContent returns at once.
  destroyed_ = true;
  ReleaseContent();
}

}  // namespace Engine

#pragma once
// A sprite atlas: named sprites packed for drawing together, and the engine's two atlas events.
// A sprite whose atlas is not part of the build asks for it with a tag (`atlasRequested`); whoever
// answers loads the atlas and hands it to the callback, which registers it (`atlasRegistered`).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/assets/Texture2D.h"
#include "platform/scene/Signal.h"

namespace Engine {

class SpriteAtlas : public Asset {
 public:
  static std::shared_ptr<SpriteAtlas> Create(std::string name, std::vector<std::shared_ptr<Sprite>> sprites);
  AssetType Type() const override { return AssetType::SpriteAtlas; }

  int spriteCount() const { return static_cast<int>(sprites_.size()); }
  // The sprite of that name (the engine's "(Clone)" suffix is accepted), or nullptr.
  std::shared_ptr<Sprite> GetSprite(std::string_view name) const;
  const std::vector<std::shared_ptr<Sprite>>& GetSprites() const { return sprites_; }
  bool CanBindTo(const std::shared_ptr<Sprite>& sprite) const;

 protected:
  void ReleaseContent() override { sprites_.clear(); }

 private:
  explicit SpriteAtlas(std::string name) : Asset(std::move(name)) {}
  std::vector<std::shared_ptr<Sprite>> sprites_;
};

class SpriteAtlasManager {
 public:
  using AtlasCallback = std::function<void(std::shared_ptr<SpriteAtlas>)>;

  static Signal<std::string, AtlasCallback>& atlasRequested();
  static Signal<std::shared_ptr<SpriteAtlas>>& atlasRegistered();

  // What the engine does when a sprite needs an atlas it does not hold: asks with the tag, and
  // registers an atlas handed back. False when nobody listens.
  static bool Request(const std::string& tag);
  // The atlas registered under that name, or nullptr.
  static std::shared_ptr<SpriteAtlas> Registered(std::string_view name);
};

}  // namespace Engine

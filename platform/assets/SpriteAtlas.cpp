/*
 * Builds sprite atlases, finds their sprites, and runs the exchange by which a missing atlas is
 * asked for and registered. The two signals and the table of registered atlases live together in
 * one per-world object. Request raises the first signal with a callback; a listener that calls it
 * with an atlas fills the table and raises the second signal.
 */
#include "platform/assets/SpriteAtlas.h"

#include <map>

#include "platform/runtime/PerWorld.h"

namespace Engine {

namespace {

struct AtlasEvents {
  Signal<std::string, SpriteAtlasManager::AtlasCallback> requested;
  Signal<std::shared_ptr<SpriteAtlas>> registered;
  std::map<std::string, std::shared_ptr<SpriteAtlas>, std::less<>> atlases;
};
PerWorld<AtlasEvents> events;

}  // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::Create(std::string name, std::vector<std::shared_ptr<Sprite>> sprites) {
  std::shared_ptr<SpriteAtlas> atlas(new SpriteAtlas(std::move(name)));
  // Null entries are dropped here so that GetSprite can dereference each stored sprite without a
  // check.
  for (auto& sprite : sprites)
    if (sprite) atlas->sprites_.push_back(std::move(sprite));
  return atlas;
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
  constexpr std::string_view kClone = "(Clone)";
  // "cat(Clone)" is looked up as "cat". A name that is just "(Clone)" is left whole, and only one
  // suffix is removed.
  if (name.size() > kClone.size() && name.substr(name.size() - kClone.size()) == kClone)
    name.remove_suffix(kClone.size());
  for (const auto& sprite : sprites_)
    if (sprite->name() == name) return sprite;
  return nullptr;
}

// Compares the objects, not their names, so an equally named sprite from elsewhere does not match.
bool SpriteAtlas::CanBindTo(const std::shared_ptr<Sprite>& sprite) const {
  for (const auto& s : sprites_)
    if (s == sprite) return true;
  return false;
}

Signal<std::string, SpriteAtlasManager::AtlasCallback>& SpriteAtlasManager::atlasRequested() {
  return events->requested;
}

Signal<std::shared_ptr<SpriteAtlas>>& SpriteAtlasManager::atlasRegistered() { return events->registered; }

bool SpriteAtlasManager::Request(const std::string& tag) {
  if (events->requested.empty()) return false;
  events->requested.Invoke(tag, [](std::shared_ptr<SpriteAtlas> atlas) {
    if (!atlas) return;
    // Stored before the event is raised, so listeners can already find the atlas through
    // Registered. An atlas of the same name is replaced.
    events->atlases[atlas->name()] = atlas;
    events->registered.Invoke(atlas);
  });
  // True means that someone was asked, not that an atlas came back: a listener may hand over null
  // or not call back.
  return true;
}

std::shared_ptr<SpriteAtlas> SpriteAtlasManager::Registered(std::string_view name) {
  auto it = events->atlases.find(name);
  return it == events->atlases.end() ? nullptr : it->second;
}

}  // namespace Engine

/*
 * Joins the engine's two sprite-atlas events on construction and leaves them in Release. A request
 * loads the atlas from the loader's own path and hands it to the engine's callback; a registration
 * is only logged.
 */
#include "content/loaders/AtlasLoader.h"

#include "engine/debug/Debug.h"
#include "platform/assets/Resources.h"
#include "platform/runtime/PerWorld.h"

namespace VeskMedia {

AtlasLoader::AtlasLoader(std::string resourcePath)
    : resourcePath_(std::move(resourcePath)), world_(Engine::PerWorldSlot::Generation()) {
  // The handlers capture this, so they have to be disconnected before the loader goes away; the
  // destructor does it through Release.
  requested_ = Engine::SpriteAtlasManager::atlasRequested().Connect(
      [this](std::string tag, Engine::SpriteAtlasManager::AtlasCallback callback) { RequestAtlas(tag, callback); });
  registered_ = Engine::SpriteAtlasManager::atlasRegistered().Connect(
      [this](std::shared_ptr<Engine::SpriteAtlas> atlas) { AtlasRegistered(atlas); });
}

void AtlasLoader::RequestAtlas(const std::string& tag,
                               const Engine::SpriteAtlasManager::AtlasCallback& callback) const {
  Debug::Log("Atlas " + tag + " is requested.");
  std::string path = resourcePath_ + "/" + resourcePath_ + atlasPathPostfix;
  auto atlas = Engine::Resources::Load<Engine::SpriteAtlas>(path);
  if (!atlas) {
    Debug::LogError("Couldn't loaded atlas : " + path);
    // The callback is left uncalled on a miss, so the requester receives no atlas, not a null one.
    return;
  }
  if (callback) callback(atlas);
}

void AtlasLoader::AtlasRegistered(const std::shared_ptr<Engine::SpriteAtlas>& atlas) const {
  Debug::LogFormat("Registered {0}.", atlas ? atlas->name() : std::string());
}

void AtlasLoader::Release() {
  // The events of a world that has ended went with it.
  if (world_ != Engine::PerWorldSlot::Generation()) requested_ = registered_ = 0;
  // Zero means not connected, which lets Release run twice or after a world change without
  // disconnecting anything.
  if (requested_) Engine::SpriteAtlasManager::atlasRequested().Disconnect(requested_);
  if (registered_) Engine::SpriteAtlasManager::atlasRegistered().Disconnect(registered_);
  requested_ = registered_ = 0;
}

}  // namespace VeskMedia

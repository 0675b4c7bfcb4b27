#pragma once
// Answers the engine's requests for sprite atlases from the resources: the atlas of a loader made
// with "Book" is "Book/Book_atlas" (the request's tag does not enter the path).
#include <string>

#include "platform/assets/SpriteAtlas.h"

namespace VeskMedia {

class AtlasLoader {
 public:
  explicit AtlasLoader(std::string resourcePath);
  ~AtlasLoader() { Release(); }
  AtlasLoader(const AtlasLoader&) = delete;
  AtlasLoader& operator=(const AtlasLoader&) = delete;

  void RequestAtlas(const std::string& tag, const Engine::SpriteAtlasManager::AtlasCallback& callback) const;
  void AtlasRegistered(const std::shared_ptr<Engine::SpriteAtlas>& atlas) const;
  // Stops answering; also on destruction.
  void Release();

  const std::string& resourcePath() const { return resourcePath_; }
  const std::string atlasPathPostfix = "_atlas";

 private:
  std::string resourcePath_;
  int requested_ = 0;
  int registered_ = 0;
  unsigned world_ = 0;  // the world whose events it joined
};

}  // namespace VeskMedia

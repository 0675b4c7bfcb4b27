#pragma once
// Puts web pictures into materials when its object is created: each entry's full address, in
// order, through the web image cache. A failed load leaves its material as it was.
#include <memory>
#include <string>
#include <vector>

#include "content/loaders/CommonLoadWebInfo.h"
#include "platform/anim/Material.h"

namespace VeskMedia {

struct LoadMaterialWebTextureInfo {
  std::shared_ptr<Engine::Material> material;
  std::string url;
  bool useSignedURL = true;
  int retryCount = 10;
};

class LoadMaterialWebTexture : public CommonLoadWebInfo {
 public:
  std::vector<LoadMaterialWebTextureInfo> loadMaterialWebTextureInfos;

 protected:
  void Awake() override;
};

}  // namespace VeskMedia

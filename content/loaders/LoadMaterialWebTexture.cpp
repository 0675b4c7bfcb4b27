/*
 * Starts one load per entry at creation, whatever the run type, then calls the base hook, whose
 * inherited OnAction does nothing here.
 */
#include "content/loaders/LoadMaterialWebTexture.h"

#include "content/loaders/WebTextureManager.h"

namespace VeskMedia {

void LoadMaterialWebTexture::Awake() {
  for (const auto& info : loadMaterialWebTextureInfos)
    if (info.material)
      WebTextureManager::LoadTexture(info.material, *this, info.url, info.useSignedURL, info.retryCount);
  CommonLoadWebInfo::Awake();
}

}  // namespace VeskMedia

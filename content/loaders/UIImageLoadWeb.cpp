/*
 * Builds a picture's address beside the content folder and passes it to the sprite loader, doing
 * nothing on an object without an image.
 */
#include "content/loaders/UIImageLoadWeb.h"

#include "content/bundles/AssetbundleManager.h"
#include "content/loaders/WebTextureManager.h"
#include "platform/ui/Image.h"

namespace VeskMedia {

std::string UIImageLoadWeb::PictureAddress(const std::string& assetBundleUri, const std::string& url) {
  std::string base = assetBundleUri;
  bool valid = base.find_first_not_of(" \t\r\n") != std::string::npos;
  if (!valid) {
    base.clear();
  } else if (auto slash = base.rfind('/'); slash != std::string::npos) {
    base = base.substr(0, slash);
  }
  return base + "/" + url;
}

void UIImageLoadWeb::OnAction() {
  auto* image = GetComponent<Engine::Image>();
  if (!image) return;
  WebTextureManager::LoadSprite(*image, *this,
                                PictureAddress(AssetBundleManager::AssetbundleManager::AssetBundleUri(), url),
                                useSignedURL, retryCount);
}

}  // namespace VeskMedia

#pragma once
// Puts a web picture into the UI image on its own object: "<content address without its last
// segment>/<url>", through the web image cache.
#include "content/loaders/CommonLoadWebInfo.h"

namespace VeskMedia {

class UIImageLoadWeb : public CommonLoadWebInfo {
 public:
  // The picture's address for a content address (AssetBundleUri) and a relative url.
  static std::string PictureAddress(const std::string& assetBundleUri, const std::string& url);

 protected:
  void OnAction() override;
};

}  // namespace VeskMedia

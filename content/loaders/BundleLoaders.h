#pragma once
// Placeholders that fill themselves from content bundles by a resource path ("<bundle>/<item>/...",
// in `url`): a UI image that receives a sprite, an object that receives an instance of a template,
// and a skeletal character that receives its animated instance, optionally faded in. The bundle is
// fetched or loaded first when needed. `isFinishLoad` turns true when the asset has arrived (a
// missing asset counts as arrived) and is never reset.
#include <functional>

#include "content/loaders/CommonLoadWebInfo.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/assets/FontAsset.h"
#include "platform/assets/Texture2D.h"
#include "platform/ui/Image.h"

namespace VeskMedia {

// One fade step towards alpha 1: the colour moves by `factor` (clamped to 1) of the way there.
Engine::Color FadeTowardsOpaque(Engine::Color color, float factor);

class GameObjectLoadAssetBundle : public CommonLoadWebInfo {
 public:
  bool isFinishLoad = false;

 protected:
  void OnAction() override;
};

class UIImageLoadAssetBundle : public CommonLoadWebInfo {
 public:
  bool isFinishLoad = false;
  bool useEnableWithoutAlpha = false;
  bool useFadeIn = true;
  bool hideOnLoad = false;
  float fadeSpeed = 3;
  Engine::Ref<Engine::Image> image;

 protected:
  void Awake() override;
  void OnAction() override;

 private:
  void OnLoaded(std::shared_ptr<Engine::Sprite> sprite);
  Engine::Routine FadeIn();
};

class SpineObjectLoadAssetBundle : public CommonLoadWebInfo {
 public:
  bool isFinishLoad = false;
  bool useFadeIn = true;
  float fadeSpeed = 3;
  float scale = 1;
  Engine::Ref<Engine::SkeletonGraphic> spine;
  std::function<void()> onLoadFinish;

 protected:
  void OnAction() override;

 private:
  void OnLoaded(std::shared_ptr<Engine::TemplateAsset> asset);
  Engine::Routine FadeIn();
};

}  // namespace VeskMedia

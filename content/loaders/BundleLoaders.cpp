/*
 * Starts a bundle load from each placeholder's OnAction and applies the result in a callback that
 * may come frames later. The callbacks hold a weak reference to their component and do nothing
 * once it is gone. The image and the skeletal character then share one fade routine, which works
 * on a graphic and moves its alpha towards 1 frame by frame.
 */
#include "content/loaders/BundleLoaders.h"

#include <algorithm>

#include "content/bundles/AssetbundleExtension.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

namespace VeskMedia {

namespace {

using AssetBundleManager::AssetbundleExtension;

// Fades the graphic to alpha 1, one step a frame.
Engine::Routine FadeGraphic(Engine::Ref<Engine::Graphic> graphic, float fadeSpeed) {
  // The reference is looked up anew each frame, so the fade ends quietly when the graphic is
  // destroyed during it.
  while (auto* live = graphic.Get()) {
    Engine::Color color = live->color();
    if (color.a >= 1) break;
    // With fadeSpeed 3 and frames of 0.02 s the factor is 0.06: alpha goes 0, 0.06, 0.1164 and so
    // on, fast at first and slower towards the end.
    Engine::Color next = FadeTowardsOpaque(color, Engine::Time::deltaTime() * fadeSpeed);
    // Each step covers a share of the distance left, so alpha 1 is never reached by itself: within
    // one colour step of it, the fade is done.
    if (1 - next.a < 1.0f / 255) next.a = 1;
    live->SetColor(next);
    co_await Engine::NextFrame();
  }
}

}  // namespace

Engine::Color FadeTowardsOpaque(Engine::Color color, float factor) {
  Engine::Color opaque = color;
  opaque.a = 1;
  // Both ends share red, green and blue, so only alpha moves. A long frame of 0.5 s at speed 3
  // gives 1.5, which the clamp turns into a full step to alpha 1.
  return Engine::Color::Lerp(color, opaque, std::clamp(factor, 0.0f, 1.0f));
}

void GameObjectLoadAssetBundle::OnAction() {
  Engine::Ref<GameObjectLoadAssetBundle> self(this);
  AssetbundleExtension::LoadResouces<Engine::TemplateAsset>(
      *this, url, [self](std::shared_ptr<Engine::TemplateAsset> asset) {
        auto* live = self.Get();
        if (!live) return;
        live->isFinishLoad = true;
        if (asset) asset->Instantiate(live->transform());
      });
}

void UIImageLoadAssetBundle::Awake() {
  image = GetComponent<Engine::Image>();
  if (auto* live = image.Get()) {
    if (useEnableWithoutAlpha) live->SetEnabled(false);
    // The product keeps the colour and sets alpha to 0. This comes before the base Awake, so a
    // load started there would find the image already resolved and transparent.
    live->SetColor(live->color() * Engine::Color(1, 1, 1, 0));
  }
  CommonLoadWebInfo::Awake();
}

void UIImageLoadAssetBundle::OnAction() {
  Engine::Ref<UIImageLoadAssetBundle> self(this);
  AssetbundleExtension::LoadResouces<Engine::Sprite>(*this, url,
                                                     [self](std::shared_ptr<Engine::Sprite> sprite) {
                                                       if (auto* live = self.Get())
                                                         live->OnLoaded(std::move(sprite));
                                                     });
}

void UIImageLoadAssetBundle::OnLoaded(std::shared_ptr<Engine::Sprite> sprite) {
  // Set before the image is looked up, so code waiting on this flag goes on even if the image is
  // gone.
  isFinishLoad = true;
  auto* live = image.Get();
  if (!live) return;
  live->SetSprite(std::move(sprite));
  if (useEnableWithoutAlpha) live->SetEnabled(true);
  // Comes after the enabling above, so hideOnLoad wins when both options are set.
  if (hideOnLoad) live->SetEnabled(false);
  if (useFadeIn)
    StartRoutine(FadeIn());
  else
    live->SetColor(live->color() + Engine::Color(0, 0, 0, 1));
}

Engine::Routine UIImageLoadAssetBundle::FadeIn() {
  return FadeGraphic(Engine::Ref<Engine::Graphic>(image.Get()), fadeSpeed);
}

void SpineObjectLoadAssetBundle::OnAction() {
  Engine::Ref<SpineObjectLoadAssetBundle> self(this);
  AssetbundleExtension::LoadResouces<Engine::TemplateAsset>(
      *this, url, [self](std::shared_ptr<Engine::TemplateAsset> asset) {
        if (auto* live = self.Get()) live->OnLoaded(std::move(asset));
      });
}

void SpineObjectLoadAssetBundle::OnLoaded(std::shared_ptr<Engine::TemplateAsset> asset) {
  isFinishLoad = true;
  // A missing template counts as finished but does not reach onLoadFinish.
  if (!asset) return;
  auto* instance = asset->Instantiate(transform());
  if (!instance) return;
  instance->transform()->SetLocalScale(Engine::Vector3(scale, scale, scale));
  instance->transform()->SetAsFirstSibling();
  if (useFadeIn) {
    spine = instance->GetComponentInChildren<Engine::SkeletonGraphic>(true);
    if (auto* live = spine.Get()) {
      live->SetColor(Engine::Color(1, 1, 1, 0));
      StartRoutine(FadeIn());
    }
  }
  // Called on a copy, so the callback may replace or clear onLoadFinish while it runs. The fade
  // has only been started by then, not completed.
  if (auto finish = onLoadFinish) finish();
}

Engine::Routine SpineObjectLoadAssetBundle::FadeIn() {
  return FadeGraphic(Engine::Ref<Engine::Graphic>(spine.Get()), fadeSpeed);
}

}  // namespace VeskMedia

/*
 * Loads the three stills of a book and runs one endless routine over them, either switching or
 * cross-fading. A start goes through EffectState, which launches the routine if the object is
 * active and otherwise leaves a mark in isStopByFastClicked. OnDisable leaves the same mark once
 * an animation has started, and OnEnable clears it and calls EffectState again, from the first
 * picture.
 */
#include "app/thumbnails/ThumbnailBookAnimation.h"

#include "engine/debug/Debug.h"
#include "platform/anim/Tween.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/runtime/Format.h"
#include "platform/scene/GameObject.h"

void ThumbnailBookAnimation::BookThumbnailGifEffectStart(const std::string& path) {
  sliceImage = path;
  targetImage = gameObject()->GetComponent<Engine::Image>();
  if (path.empty()) {
    Debug::LogErrorFormat("Sprite load path is null // [{0}]", path);
    return;
  }
  for (int i = 0; i < 3; ++i)
    spriteImageList[i] = Engine::Resources::Load<Engine::Sprite>(Engine::Format("{0}_GIFAnims_{1}", path, i));
  EffectState(effectType);
}

void ThumbnailBookAnimation::EffectState(ThumbnailEffectType type) {
  if (!gameObject()->activeInHierarchy()) {
    isStopByFastClicked = true;
    return;
  }
  // A second start would otherwise leave two routines setting pictures on the same images.
  StopAllRoutines();
  started_ = true;
  if (type == ThumbnailEffectType::FADEINOUT)
    StartRoutine(FadeAnimation());
  else
    StartRoutine(SwitchAnimation());
}

void ThumbnailBookAnimation::OnEnable() {
  if (!isStopByFastClicked) return;
  isStopByFastClicked = false;
  EffectState(effectType);
}

void ThumbnailBookAnimation::OnDisable() {
  // The animation stops with the object; it starts again when the object is shown.
  if (started_) isStopByFastClicked = true;
  // The fades belong to the images and not to the routine, so they are ended separately.
  for (auto* image : {targetImage.Get(), targetImage_forAlphaEffect.Get()})
    if (image) Engine::Tweens::Kill(image);
}

Engine::Routine ThumbnailBookAnimation::SwitchAnimation() {
  int k = 0;
  while (true) {
    co_await Engine::WaitForSeconds(gapTime);
    if (targetImage) targetImage->SetSprite(spriteImageList[k]);
    k = (k + 1) % 3;
  }
}

// Picture and image advance independently: picture 0 fades in on the top image, 1 on the bottom, 2
// on the top, then 0 on the bottom, so the full pattern repeats after six rounds.
Engine::Routine ThumbnailBookAnimation::FadeAnimation() {
  int k = 0;
  int phase = 0;
  while (true) {
    Engine::Image* top = targetImage_forAlphaEffect.Get();
    Engine::Image* bottom = targetImage.Get();
    // The two images take turns: the one fading in shows the next picture.
    Engine::Image* fadingOut = phase == 0 ? bottom : top;
    Engine::Image* fadingIn = phase == 0 ? top : bottom;
    if (fadingIn) fadingIn->SetSprite(spriteImageList[k]);
    if (fadingOut) Engine::TweenFade(fadingOut, 0, gapTime);
    if (fadingIn) Engine::TweenFade(fadingIn, 1, gapTime);
    phase = 1 - phase;
    k = (k + 1) % 3;
    co_await Engine::WaitForSeconds(gapTime);
    // Brings both images to their final alpha even if a fade has not quite ended when the wait
    // does, so the next round starts from exactly 0 and 1.
    for (auto* image : {top, bottom})
      if (image) Engine::Tweens::Complete(image);
    co_await Engine::NextFrame();
  }
}
